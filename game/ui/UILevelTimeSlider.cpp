/*
 * Counts the remaining time down each frame and turns it into a fraction that drives both the
 * slider and the faces. Init puts time, bar and faces back to the start together, at creation and
 * at each showing. At zero a level in play is failed through a LevelState event and the panel
 * hides itself.
 */
#include "game/ui/UILevelTimeSlider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/LevelState.h"

namespace game {

void UILevelTimeSlider::Awake() {
  BaseUIManager::Awake();
  timeSlider = GetNode().GetComponent<engine::Slider>();
  if (!timeSlider)
    engine::Log::Error("UILevelTimeSlider on \"" + GetNode().Path() +
                       "\": no Slider on its node; the countdown runs without a bar");
  Init();
  InstallRemainTimeProvider();
}

void UILevelTimeSlider::LShow() {
  Init();
  BaseUIManager::LShow();
}

// Index 0 with all faces off lets the next SetEmoji light the full face, as the bar stands at 1.0.
void UILevelTimeSlider::Init() {
  shownFraction_ = 1.0f;
  if (timeSlider) timeSlider->SetNormalizedValue(1.0f);
  emojiIndex = 0;
  currentValue = totalValue;
  for (const auto& face : emojis)
    if (face) face->SetActive(false);
}

void UILevelTimeSlider::Update() {
  currentValue -= OwnEngine().time.DeltaTime();
  if (currentValue <= 0.0f) {
    currentValue = 0.0f;
    if (GameManager::gameState == GameState::Playing) {
      // The state changes before the event goes out, so listeners already find Fail and a further
      // update at zero doesn't send it again.
      GameManager::gameState = GameState::Fail;
      LevelState timeOut(std::string("Time Out!"));
      engine::EventBus::Of(*this).Send(timeOut);
    }
    Hide();
  }
  // 30 of 100 seconds gives 0.3; a total of zero gives an empty bar instead of a division by zero.
  shownFraction_ = totalValue > 0.0f ? currentValue / totalValue : 0.0f;
  if (timeSlider) timeSlider->SetNormalizedValue(shownFraction_);
  SetEmoji();
}

float UILevelTimeSlider::SliderValue() const {
  return timeSlider ? timeSlider->NormalizedValue() : shownFraction_;
}

void UILevelTimeSlider::SetFace(std::size_t index, bool active) {
  if (index < emojis.size() && emojis[index]) {
    emojis[index]->SetActive(active);
    return;
  }
  // Only switching a missing face on is reported; switching it off needs nothing.
  if (active)
    engine::Log::Error("UILevelTimeSlider on \"" + GetNode().Path() + "\": face " +
                       std::to_string(index) + " is missing; configure three emojis");
}

// A sudden drop from 0.8 to 0.2 takes two calls: the middle face first, then the low one.
void UILevelTimeSlider::SetEmoji() {
  const float v = SliderValue();
  if (v > 0.7f && emojiIndex == 0) {
    SetFace(0, true);
    emojiIndex = 1;
  } else if (v <= 0.7f && emojiIndex == 1) {
    SetFace(0, false);
    SetFace(1, true);
    emojiIndex = 2;
  } else if (v <= 0.3f && emojiIndex == 2) {
    SetFace(1, false);
    SetFace(2, true);
    emojiIndex = 3;
  }
}

void UILevelTimeSlider::InstallRemainTimeProvider() {
  engine::Ref<UILevelTimeSlider> self(this);
  // The provider may outlive the panel, so it holds a Ref and reports 0 once the panel is gone.
  LevelEndInfo::SetRemainTimeProvider([self] { return self ? self->RemainTime() : 0.0f; });
}

float UILevelTimeSlider::RemainTime() const {
  return IsAwake() ? currentValue : totalValue;
}

}  // namespace game
