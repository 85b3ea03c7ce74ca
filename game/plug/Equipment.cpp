#include "game/plug/Equipment.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void Equipment::Awake() {
  initScale = GetNode().LocalScale();
}

void Equipment::SwitchOn(float value) {
  plugState = PlugState::On;
  // A new bounce always starts from rest, never on top of a running one.
  tween.Kill();
  GetNode().SetLocalScale(initScale);
  engine::Ref<Equipment> self(this);
  tween = engine::TweenEngine::Of(*this)
              .PunchScale(GetNode(), engine::Vec3(0.2f), value, 10, 1.0f)
              .OnComplete([self] {
                if (Equipment* device = self.Get())
                  device->GetNode().SetLocalScale(device->initScale);
              });
}

void Equipment::SwitchOff() {
  plugState = PlugState::Off;
}

}  // namespace game
