#include "game/ui/BaseUIManager.h"

namespace game {

void BaseUIManager::Awake() {}
void BaseUIManager::Show() {}
void BaseUIManager::Hide() {}
void BaseUIManager::LShow() {}
void BaseUIManager::LHide() {}
void BaseUIManager::Adapt() {}
void BaseUIManager::UIToScale(const engine::Vec3& /*scale*/, const std::string& /*except*/) {}
void BaseUIManager::UIToScaleTween(const engine::Vec3& /*scale*/, float /*timer*/,
                                   const std::string& /*except*/,
                                   std::function<void()> /*complete*/) {}
void BaseUIManager::UIToColor(const engine::Color& /*color*/, const std::string& /*except*/) {}
void BaseUIManager::UIToColorTween(const engine::Color& /*color*/, float /*timer*/,
                                   const std::string& /*except*/,
                                   std::function<void()> /*complete*/) {}

}  // namespace game
