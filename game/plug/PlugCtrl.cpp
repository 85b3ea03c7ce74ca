#include "game/plug/PlugCtrl.h"

namespace game {

void PlugCtrl::Start() {}
void PlugCtrl::OnMouseDown() {}
void PlugCtrl::OnMouseDrag() {}
void PlugCtrl::OnMouseUp() {}
void PlugCtrl::Init() {}
void PlugCtrl::InitState() {}
bool PlugCtrl::CheckMovable() const {
  return {};
}
void PlugCtrl::Unplug() {}
void PlugCtrl::MoveUp() {}
void PlugCtrl::FollowMouse() {}
void PlugCtrl::ClickRotation() {}
void PlugCtrl::ReturnInitPosition() {}
void PlugCtrl::NormalColor() {}
void PlugCtrl::PressColor() {}
void PlugCtrl::MatchColor() {}
void PlugCtrl::PlugInColor() {}
void PlugCtrl::ErrorColor() {}
void PlugCtrl::WinColor(float /*duration*/) {}

}  // namespace game
