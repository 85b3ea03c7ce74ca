#include "game/ui/UILevelPanel.h"

namespace game {

UILevelPanel::UILevelPanel(const UILevelPanel& other) = default;
void UILevelPanel::Awake() {}
void UILevelPanel::UpdatePropBtn(UpdateMoney& /*money*/) {}
void UILevelPanel::ChangeLevelBtns(LevelTypeEvent& /*levelTypeEvent*/) {}
void UILevelPanel::SetNormalLevelBtns(bool /*value*/) {}
void UILevelPanel::SetChallengeLevelBtns(bool /*value*/) {}
void UILevelPanel::UnlockNewChallengeLevel(game::UnlockNewChallengeLevel& /*challengeLevel*/) {}

}  // namespace game
