/*
 * Gives the shared level button its hard variant: the hard states, the hard reward table and the
 * hard level loader. RefreshUI lets the base class choose the view and then fills the two record
 * labels, which only a won level shows. A purchase refreshes the whole group through RefreshAll.
 */
#include "game/challenge/ChanMode_Hard_LevelBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/challenge/GameDataStatic.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace game {

// The base set-up has to run as well, since it fills the view list that ShowState uses.
void ChanMode_Hard_LevelBtn::Awake() {
  ChanModeLevelBtn::Awake();
  engine::Node* node = GetNode().Find("Unlock_record_Suc/RemainTime");
  RemainTxt = node ? node->GetComponent<engine::Text>() : nullptr;
  if (!RemainTxt)
    engine::Log::Error("ChanMode_Hard_LevelBtn on \"" + GetNode().Path() +
                       "\": no Text at \"Unlock_record_Suc/RemainTime\"; the best time is not "
                       "shown, add it to the button template");
}

// The condition names the easy level with the same number, so hard level 4 reads "Reach Easy",
// then "Level 4" on the next line.
void ChanMode_Hard_LevelBtn::RefreshUI() {
  const ChallengeResultType state = ChallengeManager::GetChanHardLevelState(LevelID);
  ShowState(state,
            engine::TextFormat::Fill("Reach Easy\nLevel {n}", {{"n", std::to_string(LevelID)}}),
            GameDataStatic::GetHardDataByID(LevelID).Reward);
  // Both record labels sit in the win view, so the other states have nothing more to fill.
  if (state != ChallengeResultType::Pass) return;
  // No time record (a level without a clock) shows no time rather than "00:00 left".
  if (RemainTxt) {
    // A best time of 75 seconds reads "01:15 left" in the panel's mm:ss form.
    const float best = ChallengeManager::HardLeastTime(LevelID);
    RemainTxt->text = best > 0.0f ? engine::TextFormat::Fill(
                                        "{time} left", {{"time", ChallengePanel::FormatTime(best)}})
                                  : "";
  }
  if (RecordText)
    RecordText->text = engine::TextFormat::Fill(
        "{n} moves left", {{"n", std::to_string(ChallengeManager::HardHighestStep(LevelID))}});
}

void ChanMode_Hard_LevelBtn::OnCanLockBtnClick() {
  if (Buy(&ChallengeManager::SetChanHardLevelState)) RefreshAll();
}

void ChanMode_Hard_LevelBtn::PlayGame() {
  UIManager::HidePanel<ChallengePanel>();
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadChallengeHardLevel(LevelID);
}

// Walks the parent's children, this button included, and passes over those without the hard
// component. Inactive buttons are skipped because OnEnable refreshes them when they are next
// shown. Without a parent there is no group, so the button refreshes only itself.
void ChanMode_Hard_LevelBtn::RefreshAll() {
  const engine::Node* parent = GetNode().Parent();
  if (!parent) {
    RefreshUI();
    return;
  }
  for (const auto& child : parent->Children())
    if (auto* button = child->GetComponent<ChanMode_Hard_LevelBtn>())
      if (child->ActiveInHierarchy()) button->RefreshUI();
}

}  // namespace game
