#pragma once
// The HUD over the level: restart and settings buttons of normal levels, the
// exit button of challenge and boss levels, the challenge entry, the move bar
// and the props. It finds its widgets by fixed child paths at creation and
// keeps the props in step with the coin balance and the game state: props are
// pressable only while a level is being played. The level manager, the level
// message and the end panels drive its public fields directly. The assist
// buttons (the undo prop and the hint) show only while the player's assists
// switch is on. The move bar turns red and pulses while one move is left.

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameState.h"
#include "game/core/LevelHudChange.h"
#include "game/core/LevelTypeEvent.h"
#include "game/core/SingletonManager.h"
#include "game/core/UnlockNewChallengeLevel.h"
#include "game/core/UpdateMoney.h"
#include "game/ui/PropModel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILevelPanel : public SingletonManager<UILevelPanel> {
  COMPONENT_TYPE(UILevelPanel)

 public:
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> challengeBtn;
  engine::Ref<engine::Node> challengeBtnRedPoint;
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Node> propPanel;
  PropModel addModel;
  PropModel undoModel;
  PropModel nextLevelModel;
  /// The hint, an assist priced like the props; kept beside the props' list.
  PropModel hintModel;
  engine::Ref<engine::Text> stepNumText;
  // Found or built at creation, so a copy starts without them (the prop list
  // points at this panel's own models).
  engine::ResetOnCopy<std::vector<engine::Ref<engine::Node>>> normalLevelBtns;
  engine::ResetOnCopy<std::vector<engine::Ref<engine::Node>>> challengeLevelBtns;
  engine::ResetOnCopy<std::vector<PropModel*>> propModels;

  void Awake() override;
  /// Re-checks the props when the game state has changed since the last frame.
  void Update() override;

  /// Refreshes the prop buttons for a new balance.
  void UpdatePropBtn(UpdateMoney& money);
  /// Switches between the normal and the challenge button sets.
  void ChangeLevelBtns(LevelTypeEvent& levelTypeEvent);
  /// Shows or hides the buttons of normal levels.
  void SetNormalLevelBtns(bool value);
  /// Shows or hides the buttons of challenge and boss levels.
  void SetChallengeLevelBtns(bool value);
  /// Shows the challenge button's red point.
  void UnlockNewChallengeLevel(game::UnlockNewChallengeLevel& challengeLevel);

  /// Restart button: the current level again.
  void OnRestartClick();
  /// Exit button: reports the level as left and goes back where it came from.
  void OnExitClick();
  /// Skip prop: wins the level once paid, if it is still being played.
  void OnSkipClick();
  /// Undo prop: cancels the last move once paid.
  void OnUndoClick();
  /// Add-moves prop: paid, with no effect on the level yet.
  void OnAddClick();
  /// Hint: shows the next optimal move once paid; a position with no win left, or a
  /// press while a hint shows, is told so and charges nothing.
  void OnHintClick();

  /// Shows what a level load or restart means for the HUD (the level manager tells it).
  void ShowLevelStage(LevelHudStage stage);
  /// Shows every assist button when the assists switch is on, hides them when off.
  void ShowAssistBtns();
  /// Brings the props' pressable state in step with balance, game state and last move.
  void RefreshProps();
  /// Marks the move bar while the level's last move is left (red, pulsing) or clears the mark.
  void WarnLastMove(bool lastMove);

 private:
  void WireProp(PropModel& model, const char* path, std::function<bool()> condition);
  void UseProp(PropModel& model, std::function<void()> action);
  void RefreshProp(PropModel& model, bool playing, bool advertMode);

  engine::ResetOnCopy<float> lastBalance_;
  engine::ResetOnCopy<GameState> seenState_;  // Ready
  engine::ResetOnCopy<bool> warning_;
  engine::Color barColor_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ResetOnCopy<engine::TweenHandle> pulse_;
};

}  // namespace game
