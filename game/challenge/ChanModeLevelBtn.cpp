/*
 * Drives one level button of the challenge grid: it finds the button's five views, shows the one
 * that fits a state, and handles buying and starting. Becoming visible calls the variant's
 * RefreshUI, which hands its stored state and table reward to ShowState. A purchase runs through
 * Buy, for which the variant names the setter of its own states, and a replay runs through
 * OnPlayGameClick before the variant's PlayGame. Awake has to come first, because it fills the
 * references and the view list that the other methods use.
 */
#include "game/challenge/ChanModeLevelBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/coins/CoinManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Looks the path up relative to the button's own node. A missing node and a missing component both
// give null and one error line, so users of the result test it before use.
template <class T>
T* FindWidget(const engine::Node& root, const char* path) {
  engine::Node* node = root.Find(path);
  T* widget = node ? node->GetComponent<T>() : nullptr;
  if (!widget)
    engine::Log::Error("ChanModeLevelBtn on \"" + root.Path() + "\": no " +
                       std::string(T::StaticTypeName()) + " at \"" + path +
                       "\"; that view stays blank, add it to the button template");
  return widget;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Without a wallet the balance reads 0, which keeps the buy view unpressable for any price above
// 0.
float Balance() {
  const CoinManager* wallet = CoinManager::Instance();
  return wallet ? wallet->Coin() : 0.0f;
}

}  // namespace

void ChanModeLevelBtn::Awake() {
  const engine::Node& root = GetNode();
  LockBtn = FindWidget<engine::Button>(root, "Lock");
  UnlockCondition = FindWidget<engine::Text>(root, "Lock/Condition");
  CanLockBtn = FindWidget<engine::Button>(root, "CanLock");
  CanLockID = FindWidget<engine::Text>(root, "CanLock/LevelID");
  UnlockPrice = FindWidget<engine::Text>(root, "CanLock/UnlockPrice");
  Unlock_noRecordBtn = FindWidget<engine::Button>(root, "Unlock_Norecord");
  Unlock_noRecordID = FindWidget<engine::Text>(root, "Unlock_Norecord/LevelID");
  noRecordBtnRewardText = FindWidget<engine::Text>(root, "Unlock_Norecord/RewardText");
  Unlock_RecordBtn_Fail = FindWidget<engine::Button>(root, "Unlock_record_Fail");
  Unlock_RecordBtn_FailID = FindWidget<engine::Text>(root, "Unlock_record_Fail/LevelID");
  FailRewardText = FindWidget<engine::Text>(root, "Unlock_record_Fail/RewardText");
  Unlock_RecordBtn_suc = FindWidget<engine::Button>(root, "Unlock_record_Suc");
  Unlock_RecordBtn_sucID = FindWidget<engine::Text>(root, "Unlock_record_Suc/LevelID");
  RecordText = FindWidget<engine::Text>(root, "Unlock_record_Suc/Record");
  allPanel.clear();
  // ShowState picks views by position, so a missing view still takes its place as a null entry. If
  // a missing CanLock were left out instead, index 3 would open the win view rather than the one
  // for a lost level.
  for (const engine::Ref<engine::Button>* view :
       {&LockBtn, &CanLockBtn, &Unlock_noRecordBtn, &Unlock_RecordBtn_Fail, &Unlock_RecordBtn_suc})
    allPanel.emplace_back(*view ? &(*view)->GetNode() : nullptr);
}

// The state is read again on each show, so a change stored while the button was hidden appears
// here.
void ChanModeLevelBtn::OnEnable() {
  RefreshUI();
}

void ChanModeLevelBtn::Start() {
  if (CanLockBtn) CanLockBtn->onClick.AddListener(*this, [this] { OnCanLockBtnClick(); });
  // The first play calls PlayGame directly and costs no life; the two replay views below go
  // through OnPlayGameClick, which takes one. LockBtn gets no listener here.
  if (Unlock_noRecordBtn) Unlock_noRecordBtn->onClick.AddListener(*this, [this] { PlayGame(); });
  if (Unlock_RecordBtn_Fail)
    Unlock_RecordBtn_Fail->onClick.AddListener(*this, [this] { OnPlayGameClick(); });
  if (Unlock_RecordBtn_suc)
    Unlock_RecordBtn_suc->onClick.AddListener(*this, [this] { OnPlayGameClick(); });
  engine::EventBus::Of(*this).Register<UpdateMoney>(
      [this](UpdateMoney& money) { UpdateCanLockBtn(money); }, *this);
}

void ChanModeLevelBtn::UpdateCanLockBtn(UpdateMoney& money) {
  if (CanLockBtn) CanLockBtn->SetInteractable(money.count >= static_cast<float>(Price));
}

void ChanModeLevelBtn::ShowState(ChallengeResultType state, const std::string& condition,
                                 float tableReward) {
  // All views are hidden first, so at most one is visible however often the state changes.
  for (const auto& view : allPanel)
    if (view) view->SetActive(false);
  const std::string id = std::to_string(LevelID);
  auto show = [this](std::size_t view) {
    if (view < allPanel.size() && allPanel[view]) allPanel[view]->SetActive(true);
  };
  switch (state) {
    case ChallengeResultType::Lock:
      show(1);
      SetLabel(CanLockID, id);
      SetLabel(UnlockPrice, std::to_string(Price));
      if (CanLockBtn) CanLockBtn->SetInteractable(Balance() >= static_cast<float>(Price));
      break;
    case ChallengeResultType::UnLock:
      show(2);
      SetLabel(Unlock_noRecordID, id);
      // The cast drops any fraction, and the label is written from the whole number, so text and
      // Reward agree.
      Reward = static_cast<std::int32_t>(tableReward);
      SetLabel(noRecordBtnRewardText, std::to_string(Reward));
      break;
    case ChallengeResultType::UnPass:
      show(3);
      SetLabel(Unlock_RecordBtn_FailID, id);
      Reward = static_cast<std::int32_t>(tableReward);
      SetLabel(FailRewardText, std::to_string(Reward));
      break;
    case ChallengeResultType::Pass:
      show(4);
      SetLabel(Unlock_RecordBtn_sucID, id);
      break;
    default:  // UnReach, and a stored value no state has: locked
      show(0);
      SetLabel(UnlockCondition, condition);
      break;
  }
}

// The setter comes in as a function pointer so that easy and hard levels share the payment but
// keep separate states. A true result tells the caller to refresh its group. With a price of 200,
// a balance of 150 changes nothing and returns false, while 200 exactly is enough.
bool ChanModeLevelBtn::Buy(void (*raiseState)(std::int32_t, std::int32_t)) {
  CoinManager* wallet = CoinManager::Instance();
  // The buy view is only pressable with enough coins; a press that arrives
  // anyway (a balance spent in the same frame) must not leave a debt.
  if (!wallet || wallet->Coin() < static_cast<float>(Price)) {
    engine::Log::Info("ChanModeLevelBtn: level " + std::to_string(LevelID) + " costs " +
                      std::to_string(Price) + " coins, more than the balance; not bought");
    if (CanLockBtn) CanLockBtn->SetInteractable(false);
    return false;
  }
  wallet->AddCoin(-static_cast<float>(Price));
  raiseState(LevelID, static_cast<std::int32_t>(ChallengeResultType::UnLock));
  return true;
}

// The life is taken before the level starts: with 3 left, the replay begins with 2. At 0 the
// add-life window opens instead and no level is loaded.
void ChanModeLevelBtn::OnPlayGameClick() {
  if (ChallengeManager::Life() <= 0) {
    if (ChallengePanel* panel = UIManager::GetPanel<ChallengePanel>()) panel->ShowLifePanel();
    return;
  }
  ChallengeManager::Life(ChallengeManager::Life() - 1);
  PlayGame();
}

}  // namespace game
