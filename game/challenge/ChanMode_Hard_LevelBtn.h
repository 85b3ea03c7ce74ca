#pragma once
// The button of one hard challenge level: hard states, hard table, hard loader;
// its win view also shows the best time left.

#include "game/challenge/ChanModeLevelBtn.h"

namespace game {

class ChanMode_Hard_LevelBtn : public ChanModeLevelBtn {
  COMPONENT_TYPE(ChanMode_Hard_LevelBtn)

 public:
  engine::Ref<engine::Text> RemainTxt;

  /// Set-up: the five views, then the time label of the win view.
  void Awake() override;
  void RefreshUI() override;
  void OnCanLockBtnClick() override;
  void PlayGame() override;
  /// Refreshes every hard button beside this one.
  void RefreshAll();
};

}  // namespace game
