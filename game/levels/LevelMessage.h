#pragma once
// The component on every level template's root: the level's configuration,
// the camera framing made from its markers, the move count against its limit,
// the skip offer after the tips time and the guide's progress. Its handlers and
// delays are tied to the level copy, so a replaced level stops counting.
//
// It also keeps the player's moves, newest last, so that the undo prop can put
// them back one by one while the level is being played: the plug back where it
// rested with its turn, its sockets and power as they were, the move given
// back. Once the level is decided (the winning plug is in) nothing is undone.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Routine.h"
#include "game/core/LevelStep.h"
#include "game/levels/LevelData.h"
#include "game/levels/MoveRecord.h"

namespace game {

class PlugCtrl;
class GuideStep;

class LevelMessage : public engine::Component {
  COMPONENT_TYPE(LevelMessage)

 public:
  LevelData levelData;
  /// Coins earned inside the level; the success panel adds them to its reward.
  std::int32_t currentLevelMoney = 0;
  /// Guide steps placed in this level; 0 without a guide.
  std::int32_t guideCount = 0;
  /// Shift of the camera target along world z.
  float cameraOffsetZ = 0.0f;
  /// The guide's tip text for this level.
  std::string tips;
  /// Seconds after the start at which the skip prop is offered.
  float tipsTime = 30.0f;
  /// The plug of the last move, for the undo prop; null while there is none.
  engine::Ref<PlugCtrl> lastMove;
  /// The level's number, set by every load.
  std::int32_t levelIndex = 0;
  /// World position of the camera target made for this level.
  engine::Vec3 screenMidPoint{0.0f};

  /// Creation: the undo prop off, the level's parts gathered, the camera framed.
  void Awake() override;
  /// Start: move and coin handlers, the move bar, the skip offer's delay.
  void Start() override;

  /// Frames the main camera on the markers below SetCarmerRange.
  void SetLevelCarmeraTarget();

  /// The LevelStep handler: counts moves against a Step limit.
  void SetLevelStep(LevelStep& levelStep);
  /// A guided plug was switched on.
  void NextGuide(GuideStep* guideStep);
  /// Fails the level two seconds from now, if it is still being played.
  void DelayFail(const std::string& msg);
  /// A counted move of one of this level's plugs; it becomes the last move.
  void RecordMove(MoveRecord move);
  /// Puts the last move back and gives its move back, while the level is played.
  void CancelMove();
  /// The moves that can still be put back, oldest first.
  const std::vector<MoveRecord>& Moves() const { return moves_; }
  /// Moves made in this copy so far, whatever the limit, less those an undo gave back.
  int MovesMade() const { return movesMade_; }
  /// No behaviour.
  void SetLastMoveCar();
  /// Steps the camera to the level's next part.
  void NextPart();
  /// Same as NextPart(); the index is not used.
  void NextPart(int index);

 private:
  engine::Routine OfferSkipAfterTips();
  engine::Routine FailLater(std::string msg);
  int PlugsStillOff() const;
  /// lastMove follows the newest move; the HUD's undo prop follows it.
  void AnnounceLastMove();

  std::vector<MoveRecord> moves_;
  int movesMade_ = 0;
};

}  // namespace game
