#include "game/ui/UIManager.h"

namespace game {

void UIManager::Awake() {}
void UIManager::Start() {}
engine::Vec3 UIManager::WorldToScreen(const engine::Vec3& /*worldPos*/) {
  return {};
}
engine::Vec2 UIManager::ScreenToRectPos(const engine::Vec3& /*screenPos*/) {
  return {};
}
engine::Vec2 UIManager::WorldToRect(const engine::Vec3& /*worldPos*/) {
  return {};
}
BaseUIManager* UIManager::FindPanel(std::string_view /*className*/) {
  return {};
}

}  // namespace game
