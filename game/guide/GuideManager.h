#pragma once
// The tutorial of the current level: its ordered steps, the pointing hand and
// the tip label.
//
// A level takes part when its LevelMessage has a guideCount above 0 and that
// many of its plugs carry a step. Once every step has registered, the hand
// goes to the lowest stepIndex 0.2 s later; plugging that plug moves it on,
// plugging another one first drops that one's step. Once the level is won
// the hand has nothing left to show: it hides at once rather than bobbing
// through the win sequence. Nothing is stored.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/SingletonManager.h"

namespace engine {
class Text;
}

namespace game {

class GuideHand;
class GuideStep;

class GuideManager : public SingletonManager<GuideManager> {
  COMPONENT_TYPE(GuideManager)

 public:
  engine::Ref<GuideHand> guidHand;
  std::vector<engine::Ref<GuideStep>> guidSteps;
  std::int32_t stepIndex = 0;
  engine::Ref<engine::Text> tips;

  /// Forgets the level's steps; hides the hand and the tip.
  void Init();
  /// Registers a step of the current level.
  void AddStep(GuideStep* step);
  /// Advances past `guideStep` (null shows the first step).
  void NextStep(GuideStep* guideStep);
  /// Shows or hides the hand and the tip together, while steps remain.
  void SetGuidHandActive(bool value);
  /// Writes the tip label's text.
  void SetTips(const std::string& text);
  /// Hides the hand as soon as the level is won.
  void Update() override;

 private:
  void ShowTips(bool visible);

  /// The 0.2-second start delay of the current level, while it runs.
  engine::TweenHandle pendingStart_;
};

}  // namespace game
