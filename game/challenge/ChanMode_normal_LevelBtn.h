#pragma once
// The button of one easy challenge level: easy states, easy table, easy loader.

#include "game/challenge/ChanModeLevelBtn.h"

namespace game {

class ChanMode_normal_LevelBtn : public ChanModeLevelBtn {
  COMPONENT_TYPE(ChanMode_normal_LevelBtn)

 public:
  void RefreshUI() override;
  void OnCanLockBtnClick() override;
  void PlayGame() override;
  /// Refreshes every easy button beside this one.
  void RefreshAll();
};

}  // namespace game
