#pragma once
// The guide step every guided plug carries: on its first frame it registers
// with the guide manager, and when its turn comes it puts the hand on its
// plug, dragging along `stickGuideDir`.

#include "game/guide/BallGuideDir.h"
#include "game/guide/GuideStep.h"

namespace game {

class CarGuideStep : public GuideStep {
  COMPONENT_TYPE(CarGuideStep)

 public:
  BallGuideDir stickGuideDir = BallGuideDir::Forward;

  /// Takes the hand, registers its pointer handlers and joins the level's steps.
  void Start() override;
  /// Shows the hand and places it on this step's plug.
  void SetHandPos() override;
};

}  // namespace game
