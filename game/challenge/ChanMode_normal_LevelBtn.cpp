/*
 * Gives the shared level button its easy variant, with the easy states, reward table and loader.
 * RefreshUI leaves the choice of view to the base class and adds the moves record of a won level;
 * a purchase refreshes the group.
 */
#include "game/challenge/ChanMode_normal_LevelBtn.h"

#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/challenge/GameDataStatic.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace game {

// The condition counts in tens of levels: button 3 asks for level 30.
void ChanMode_normal_LevelBtn::RefreshUI() {
  const ChallengeResultType state = ChallengeManager::GetChanNomalLevelState(LevelID);
  ShowState(state,
            engine::TextFormat::Fill("Reach\nLevel {n}", {{"n", std::to_string(LevelID * 10)}}),
            GameDataStatic::GetEasyDataByID(LevelID).Reward);
  if (state == ChallengeResultType::Pass && RecordText)
    RecordText->text = engine::TextFormat::Fill(
        "{n} moves left", {{"n", std::to_string(ChallengeManager::EasyHighestStep(LevelID))}});
}

void ChanMode_normal_LevelBtn::OnCanLockBtnClick() {
  if (Buy(&ChallengeManager::SetChanNomalLevelState)) RefreshAll();
}

void ChanMode_normal_LevelBtn::PlayGame() {
  UIManager::HidePanel<ChallengePanel>();
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadChallengeLevel(LevelID);
}

// Only active siblings with the easy component are refreshed, this button among them; hidden ones
// catch up in OnEnable.
void ChanMode_normal_LevelBtn::RefreshAll() {
  const engine::Node* parent = GetNode().Parent();
  if (!parent) {
    RefreshUI();
    return;
  }
  for (const auto& child : parent->Children())
    if (auto* button = child->GetComponent<ChanMode_normal_LevelBtn>())
      if (child->ActiveInHierarchy()) button->RefreshUI();
}

}  // namespace game
