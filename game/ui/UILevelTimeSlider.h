#pragma once
// The level's countdown bar: a slider that empties as time runs out and a row
// of faces that change at 70 % and 30 %; at zero it fails a level still being
// played with "Time Out!". Hidden at start-up and at every level end, and
// nothing in the game shows it, so its remaining time, which level results
// report, normally stays full.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Slider;
}

namespace game {

class UILevelTimeSlider : public BaseUIManager {
  COMPONENT_TYPE(UILevelTimeSlider)

 public:
  /// Former name of totalValue; not read.
  float maxValue = 60.0f;
  /// Remaining time, in seconds.
  float currentValue = 100.0f;
  /// The slider on the panel's own node, found at creation.
  engine::Ref<engine::Slider> timeSlider;
  /// Full countdown, in seconds.
  float totalValue = 100.0f;
  /// Face pictures in the order full, middle, low.
  std::vector<engine::Ref<engine::Node>> emojis;
  /// How many faces have been switched so far (0 to 3).
  std::int32_t emojiIndex = 0;

  void Awake() override;
  void LShow() override;
  void Update() override;

  /// Fills the bar, resets the faces and the remaining time.
  void Init();
  /// Moves the faces on by at most one step for the bar's value.
  void SetEmoji();
  /// Makes level results read this panel's remaining time.
  void InstallRemainTimeProvider();
  /// Remaining time as results report it: full until the panel has been created.
  float RemainTime() const;

 private:
  float SliderValue() const;
  void SetFace(std::size_t index, bool active);
  float shownFraction_ = 1.0f;
};

}  // namespace game
