#pragma once
// The tutorial of the current level: its ordered steps, the pointing hand and
// the tip label.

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
  void SetGuidHandActive(bool value);
  void SetTips(const std::string& text);
};

}  // namespace game
