#pragma once
// One level's button in the challenge panel's grid. It carries five views,
// one per stored state of its level (locked with the condition that opens
// it, the price to buy it, play for free, play again, the records of a win),
// and shows the one that fits whenever it becomes visible. The buy view
// follows the coin balance; a purchase refreshes every button of its group.
// The two variants (easy and hard) say which table, which stored states and
// which level loader they use.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/challenge/ChallengeResultType.h"
#include "game/core/UpdateMoney.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ChanModeLevelBtn : public engine::Component {
 public:
  std::int32_t LevelID = 0;
  engine::Ref<engine::Button> LockBtn;
  engine::Ref<engine::Text> UnlockCondition;
  engine::Ref<engine::Button> CanLockBtn;
  engine::Ref<engine::Text> CanLockID;
  engine::Ref<engine::Text> UnlockPrice;
  engine::Ref<engine::Button> Unlock_noRecordBtn;
  engine::Ref<engine::Text> Unlock_noRecordID;
  engine::Ref<engine::Text> noRecordBtnRewardText;
  engine::Ref<engine::Button> Unlock_RecordBtn_Fail;
  engine::Ref<engine::Text> Unlock_RecordBtn_FailID;
  engine::Ref<engine::Text> FailRewardText;
  engine::Ref<engine::Button> Unlock_RecordBtn_suc;
  engine::Ref<engine::Text> Unlock_RecordBtn_sucID;
  engine::Ref<engine::Text> RecordText;
  std::int32_t Price = 0;
  std::int32_t Reward = 100;
  /// The nodes of the five views, in state order.
  std::vector<engine::Ref<engine::Node>> allPanel;

  /// Set-up: finds the five views and their labels.
  void Awake() override;
  /// Shows the view of the level's state.
  void OnEnable() override;
  /// Binds the clicks and follows the coin balance.
  void Start() override;

  /// Shows the view of the level's state.
  virtual void RefreshUI() {}
  /// Buys the level.
  virtual void OnCanLockBtnClick() {}
  /// Starts the level.
  virtual void PlayGame() {}
  /// Starts an already played level for one life, or asks for a life when none is left.
  void OnPlayGameClick();
  /// The buy view is pressable exactly when the balance covers the price.
  void UpdateCanLockBtn(UpdateMoney& money);

 protected:
  ChanModeLevelBtn() = default;
  ChanModeLevelBtn(const ChanModeLevelBtn&) = default;

  /// Shows the view of `state`, with this level's number, price and reward.
  void ShowState(ChallengeResultType state, const std::string& condition, float tableReward);
  /// Pays the price and marks the level bought, when the balance covers it.
  bool Buy(void (*raiseState)(std::int32_t, std::int32_t));
};

}  // namespace game
