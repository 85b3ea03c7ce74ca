/*
 * Show and Hide both go through RunTo, which tweens the effect's factor from its present value to
 * 1 or 0 and calls back on completion. Awake looks the effect up once for all later runs. Without
 * an effect RunTo skips the animation and calls back at once, so a caller waiting on the callback
 * still goes on.
 */
#include "game/demo/TransitionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/TransitionEffect.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void TransitionPanel::Awake() {
  BaseUIManager::Awake();
  transitionEffect = GetNode().GetComponent<engine::TransitionEffect>();
  if (!transitionEffect)
    engine::Log::Error("TransitionPanel on \"" + GetNode().Path() +
                       "\": no TransitionEffect on its node; Show and Hide only call back");
}

void TransitionPanel::Start() {
  if (transitionEffect) transitionEffect->factor = 0.0f;
}

void TransitionPanel::Show(float showTime, std::function<void()> callBack) {
  RunTo(1.0f, showTime, true, std::move(callBack));
}

void TransitionPanel::Hide(float showTime, std::function<void()> callBack) {
  RunTo(0.0f, showTime, false, std::move(callBack));
}

void TransitionPanel::RunTo(float factor, float seconds, bool easeOut,
                            std::function<void()> callBack) {
  engine::TransitionEffect* effect = transitionEffect.Get();
  if (!effect) {
    if (callBack) callBack();
    return;
  }
  // The tween lives on the effect's node: a running one is replaced, not fought.
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  // Cleared before the new tween is made, so that two runs never write factor against each other.
  tweens.KillAll(effect->GetNode());
  engine::Ref<engine::TransitionEffect> target(effect);
  // The start value comes from the getter, not from a constant: a Hide called at factor 0.4 runs
  // from 0.4 to 0, still over the full time.
  tweens
      .To<float>([target] { return target ? target->factor : 0.0f; },
                 [target](float value) {
                   if (target) target->factor = value;
                 },
                 factor, seconds, engine::Ref<engine::Node>(&effect->GetNode()))
      .SetEase(easeOut ? engine::Ease::OutCubic : engine::Ease::InCubic)
      .OnComplete([callBack = std::move(callBack)] {
        if (callBack) callBack();
      });
}

}  // namespace game
