/*
 * Runs a charge display in which the bar's fill amount is itself the stored charge. SwitchOn and
 * SwitchOff set the state, colours and icon at once; Update then moves the fill towards the end
 * that belongs to the state and shows the caption there. The blink loops begin in Update and are
 * ended by SwitchOn.
 */
#include "game/plug/Phone.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

void Phone::Start() {
  SwitchOff();
}

void Phone::SwitchOn(float value) {
  Equipment::SwitchOn(value);
  if (engine::Image* bar = slider.Get()) bar->SetColor(fullPower);
  if (engine::Image* icon = power.Get()) {
    icon->sprite = fullPowerIcon;
    icon->SetColor(fullPower);
  }
  HideTips();
  // Each loop stops on its own: a phone without a caption must not blink on.
  powerSeq.Kill();
  tipsSeq.Kill();
  powerSeq = {};
  tipsSeq = {};
}

void Phone::SwitchOff() {
  // Only the state of the base: a phone shows power going away on its own.
  plugState = PlugState::Off;
  if (engine::Image* bar = slider.Get()) bar->SetColor(lowPower);
  if (engine::Image* icon = power.Get()) {
    icon->sprite = lowPowerIcon;
    icon->SetColor(lowPower);
  }
  HideTips();
}

void Phone::Update() {
  engine::Image* bar = slider.Get();
  if (!bar) return;
  float fill = bar->FillAmount();
  const float delta = OwnEngine().time.DeltaTime();
  if (plugState == PlugState::On) {
    if (fill >= 1.0f) {
      ShowTips("FULL", fullPower);
      return;
    }
    fill += delta * speed;
  } else {
    if (fill <= minPower) {
      ShowTips("EMPTY", lowPower);
      // Update comes here every frame while empty; an active loop shows that blinking has begun,
      // so no second pair is started on top.
      if (powerSeq.IsActive() || tipsSeq.IsActive()) return;
      StartBlinking();
      return;
    }
    // At speed 1 and minPower 0.3, a fill of 0.5 drains for about 0.2 s. The last step may land
    // slightly below minPower, which the <= test above accepts.
    fill -= delta * speed;
  }
  bar->SetFillAmount(fill);
}

void Phone::ShowTips(const char* text, const engine::Color& color) {
  engine::Text* caption = tips.Get();
  if (!caption) return;
  caption->text = text;
  caption->SetColor(color);
  caption->GetNode().SetActive(true);
}

void Phone::HideTips() {
  if (engine::Text* caption = tips.Get()) caption->GetNode().SetActive(false);
}

void Phone::StartBlinking() {
  auto& tweens = engine::TweenEngine::Of(*this);
  const auto blink = [&tweens](engine::Graphic& graphic) {
    // A loop count of -1 has no end, so each sequence runs until its handle is killed.
    return tweens.Sequence()
        .Append(engine::WidgetTweens::Fade(graphic, 0.3f, 0.5f))
        .Append(engine::WidgetTweens::Fade(graphic, 1.0f, 1.0f))
        .SetLoops(-1);
  };
  if (engine::Image* icon = power.Get()) powerSeq = blink(*icon);
  if (engine::Text* caption = tips.Get()) tipsSeq = blink(*caption);
}

}  // namespace game
