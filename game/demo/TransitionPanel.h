#pragma once
// Drives the full-screen transition effect on its node: Show runs the effect
// in (factor to 1), Hide runs it out (factor to 0), each calling back when
// done. A new Show or Hide takes over from the one running, from where the
// effect stands.

#include <functional>

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class TransitionEffect;
}

namespace game {

class TransitionPanel : public BaseUIManager {
  COMPONENT_TYPE(TransitionPanel)

 public:
  /// The effect on the panel's own node, found at creation.
  engine::Ref<engine::TransitionEffect> transitionEffect;

  void Awake() override;
  void Start() override;

  /// Runs the effect in over `showTime` seconds, then calls `callBack` if set.
  void Show(float showTime, std::function<void()> callBack);
  /// Runs the effect out over `showTime` seconds, then calls `callBack` if set.
  void Hide(float showTime, std::function<void()> callBack);

 private:
  void RunTo(float factor, float seconds, bool easeOut, std::function<void()> callBack);
};

}  // namespace game
