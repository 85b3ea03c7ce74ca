/*
 * Runs the challenge panel: an easy and a hard page of level buttons, the life bar, and a window
 * where a life is bought. Waking finds the widgets by path and binds the clicks, and the start
 * copies the two button templates once per level. Each frame the refill step checks
 * ChallengeManager's countdown and redraws the labels. A refilled life and a life paid for with
 * coins or a video all go through AddLife, which keeps to the maximum. A widget that is not found
 * is logged at wake, and the helpers skip it afterwards.
 */
#include "game/challenge/ChallengePanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChanMode_Hard_LevelBtn.h"
#include "game/challenge/ChanMode_normal_LevelBtn.h"
#include "game/challenge/GameDataStatic.h"
#include "game/coins/CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

engine::Node* FindNode(const engine::Node& root, const char* path) {
  engine::Node* node = root.Find(path);
  if (!node)
    engine::Log::Error("ChallengePanel on \"" + root.Path() + "\": no child \"" + path +
                       "\"; the panel works without it, add it to the panel's tree");
  return node;
}

// A missing child is reported by FindNode and a child without the component is reported here, so
// the log tells the two cases apart.
template <class T>
T* FindWidget(const engine::Node& root, const char* path) {
  engine::Node* node = FindNode(root, path);
  if (!node) return nullptr;
  T* widget = node->GetComponent<T>();
  if (!widget)
    engine::Log::Error("ChallengePanel on \"" + root.Path() + "\": child \"" + path + "\" has no " +
                       std::string(T::StaticTypeName()));
  return widget;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Bind(const engine::Ref<engine::Button>& button, engine::Component& owner,
          std::function<void()> action) {
  if (button) button->onClick.AddListener(owner, std::move(action));
}

std::string TwoDigits(int value) {
  // Appended rather than `"0" + std::to_string(...)`: GCC 12 at -O2 warns falsely about the
  // copy inside that operator (-Wstringop-overflow).
  std::string text = value <= 9 ? "0" : "";
  return text.append(std::to_string(value));
}

ADInterface* Ads() {
  return SDKManager::Instance().adModule.get();
}

// A std::exception from the ad module counts as no video. This is asked on every redraw, which
// happens each frame while lives are missing, so the exception must not escape into the panel's
// update.
bool RewardedReady() {
  ADInterface* ads = Ads();
  if (!ads) return false;
  try {
    return ads->IsRewardedAdReady();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ChallengePanel: asking for a rewarded video failed: ") +
                       e.what());
    return false;
  }
}

float Balance() {
  const CoinManager* wallet = CoinManager::Instance();
  return wallet ? wallet->Coin() : 0.0f;
}

// One button per template: named BtnN, numbered from 1, priced from the table.
template <class Button>
void SpawnButtons(const engine::Ref<engine::Node>& original,
                  const engine::Ref<engine::Node>& parent, std::int32_t count,
                  const ChanllengeLevelData& (*row)(std::int32_t)) {
  // `original` is empty when its template was not found at wake; the list then stays empty.
  engine::Engine* running = original ? original->GetEngine() : nullptr;
  if (!running || !parent) return;
  for (std::int32_t n = 1; n <= count; ++n) {
    engine::Node* copy = running->Instantiate(*original, parent.Get());
    if (!copy) {
      engine::Log::Error("ChallengePanel: the level button \"" + original->Name() +
                         "\" could not be copied for level " + std::to_string(n) +
                         " (the copy removed itself as it was made, or the list is going away); "
                         "that level has no button");
      // Numbers come from the loop and not from the copies made, so a failure at 3 leaves 1, 2 and
      // 4 with their own names and table rows.
      continue;
    }
    copy->SetName("Btn" + std::to_string(n));
    if (auto* button = copy->GetComponent<Button>()) {
      button->LevelID = n;
      button->Price = static_cast<std::int32_t>(row(n).Price);
      button->Reward = static_cast<std::int32_t>(row(n).Reward);
    } else {
      engine::Log::Error("ChallengePanel: the button template \"" + original->Path() +
                         "\" carries no " + std::string(Button::StaticTypeName()) +
                         "; its copies show nothing");
    }
    // The template was switched off at wake. The copy is switched on only here, once its level
    // number, price and reward are in place.
    copy->SetActive(true);
  }
}

}  // namespace

void ChallengePanel::Awake() {
  BaseUIManager::Awake();
  const engine::Node& root = GetNode();
  BackBtn = FindWidget<engine::Button>(root, "Top/BackBtn");
  NormalBtn = FindWidget<engine::Button>(root, "Top/NormalBtn");
  HardBtn = FindWidget<engine::Button>(root, "Top/HardBtn");
  AddLifeBtn = FindWidget<engine::Button>(root, "Top/LifeBar/AddLifeBtn");
  LifeCountText = FindWidget<engine::Text>(root, "Top/LifeBar/LifeCountTxt");
  LifeCountDownText = FindWidget<engine::Text>(root, "Top/LifeBar/CountDownTxt");
  HardLockProgressSlider =
      FindWidget<engine::Image>(root, "Body_Hard/Hard_Lock/Bj/HardLockProgressSlider");
  HardLockProgressTxt = FindWidget<engine::Text>(root, "Body_Hard/Hard_Lock/Bj/ProgressTxt");
  NormalBig = FindNode(root, "Top/NormalBtn/NormalBig");
  NormalSmall = FindNode(root, "Top/NormalBtn/NormalSmall");
  HardBig = FindNode(root, "Top/HardBtn/HardBig");
  HardSmall = FindNode(root, "Top/HardBtn/HardSmall");
  Body_Normal = FindNode(root, "Body_Normal");
  Body_Hard = FindNode(root, "Body_Hard");
  Hard_Lock = FindNode(root, "Body_Hard/Hard_Lock");
  EasyBtnTemplate = FindNode(root, "Nomal1_Btn");
  HardBtnTemplate = FindNode(root, "Hard1_Btn");
  EasyParent = FindNode(root, "Body_Normal/Viewport/Content");
  HardParent = FindNode(root, "Body_Hard/Viewport/Content");
  AddLifePanel = FindNode(root, "AddLifePanel");
  windowLifeCountText = FindWidget<engine::Text>(root, "AddLifePanel/BG/LifeBar/LifeCountTxt");
  windowLifeCountDownText = FindWidget<engine::Text>(root, "AddLifePanel/BG/LifeBar/CountDownTxt");
  AddLifeCloseBtn = FindWidget<engine::Button>(root, "AddLifePanel/BG/Close");
  AddLifeAdBtn = FindWidget<engine::Button>(root, "AddLifePanel/BG/AddLifeBtn");

  // The templates only serve as originals: they carry level 0, which no table has.
  SetActive(EasyBtnTemplate, false);
  SetActive(HardBtnTemplate, false);

  // Read once, so the level manager must hold its easy levels by now. A count of 0 makes the
  // hard-lock target 0, which CheckHardLock treats as unlocked.
  UnlockHardLevelMaxLevel = ChallengeManager::EasyLevelCount();
  UnlockHardLevelMaxLevelValue = static_cast<float>(UnlockHardLevelMaxLevel);

  Bind(NormalBtn, *this, [this] { OnNormalModeClick(); });
  Bind(HardBtn, *this, [this] { OnHardModeClick(); });
  Bind(BackBtn, *this, [this] { OnBackBtnPress(); });
  Bind(AddLifeBtn, *this, [this] { ShowLifePanel(); });
  Bind(AddLifeCloseBtn, *this, [this] { CloseAddLifePanel(); });
  Bind(AddLifeAdBtn, *this, [this] { AddLifeAd(); });
  // Starts on the easy page, whichever page nodes were left active in the scene.
  OnNormalModeClick();
}

void ChallengePanel::OnEnable() {
  // A purchase window that was open when the panel was hidden does not come back with it.
  CloseAddLifePanel();
  UpdateUI();
}

void ChallengePanel::Start() {
  UpdateUI();
  // The easy list has to come first: the hard one sets `spawned_`, after which both methods return
  // at once.
  SpawnEasyLevelBtn();
  SpawnHardLevelBtn();
}

void ChallengePanel::Update() {
  CountDownTime();
  if (OwnEngine().input.GetKeyDown(engine::KeyCode::L)) {
    // Key L takes a life away for testing; the setter's clamp keeps the count from going below 0.
    ChallengeManager::Life(ChallengeManager::Life() - 1);
    UpdateUI();
  }
}

// Decides how a life is paid for: by a rewarded video when an ad SDK is selected, and with coins
// when none is or there is no GameManager.
bool ChallengePanel::AdvertMode() const {
  const GameManager* game = GameManager::Instance();
  return game && game->AD != ADSDK::None;
}

bool ChallengePanel::LivesFull() const {
  return ChallengeManager::Life() >= ChallengeManager::MaxLife;
}

void ChallengePanel::RefreshAddLifeButtons() {
  const bool full = LivesFull();
  // The window can be opened even by a player who cannot pay; only the pay button inside it also
  // depends on coins or a ready video.
  if (AddLifeBtn) AddLifeBtn->SetInteractable(!full);
  if (!AddLifeAdBtn) return;
  const bool canPay = AdvertMode() ? RewardedReady() : Balance() >= LifePrice;
  AddLifeAdBtn->SetInteractable(!full && canPay);
}

void ChallengePanel::ShowLifePanel() {
  SetActive(AddLifePanel, true);
  RefreshAddLifeButtons();
}

void ChallengePanel::CloseAddLifePanel() {
  SetActive(AddLifePanel, false);
}

void ChallengePanel::AddLifeAd() {
  // The free refill can fill the lives while the window is open, and a payment would then buy
  // nothing because AddLife stops at the maximum.
  if (LivesFull()) {
    engine::Log::Info("ChallengePanel: lives are full; no life is bought");
    RefreshAddLifeButtons();
    return;
  }
  if (AdvertMode()) {
    ADInterface* ads = Ads();
    if (!ads || !RewardedReady()) {
      engine::Log::Info("ChallengePanel: no rewarded video is ready; no life is added");
      RefreshAddLifeButtons();
      return;
    }
    // The callback may run after the panel is gone, so it captures a Ref that it can test in place
    // of a bare `this`. The life is added in the callback, not when the video is asked for.
    engine::Ref<ChallengePanel> self(this);
    try {
      ads->ShowRewardVideo_CallBack([self] {
        if (!self) return;
        self->AddLife();
        self->CloseAddLifePanel();
      });
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("ChallengePanel: the rewarded video failed to start: ") +
                         e.what());
    }
    return;
  }
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet || wallet->Coin() < LifePrice) return;
  // Off during the purchase; the redraw at the end of AddLife sets it again from the new balance
  // and life count.
  if (AddLifeAdBtn) AddLifeAdBtn->SetInteractable(false);
  wallet->Coin(wallet->Coin() - LifePrice);
  AddLife();
  CloseAddLifePanel();
}

void ChallengePanel::AddLife() {
  // Checked here as well because lives may have filled up while a video was playing; at 5 the
  // count stays 5.
  if (ChallengeManager::Life() < ChallengeManager::MaxLife)
    ChallengeManager::Life(ChallengeManager::Life() + 1);
  UpdateUI();
}

void ChallengePanel::UpdateUI() {
  const std::int32_t life = ChallengeManager::Life();
  SetLabel(LifeCountText, std::to_string(life));
  SetLabel(windowLifeCountText, std::to_string(life));
  const std::string countdown =
      life < ChallengeManager::MaxLife ? FormatTime(ChallengeManager::Countdown) : "Full";
  SetLabel(LifeCountDownText, countdown);
  SetLabel(windowLifeCountDownText, countdown);
  // Coins and video readiness can change while the life count does not, so the buttons are checked
  // again with every redraw.
  RefreshAddLifeButtons();
}

void ChallengePanel::CountDownTime() {
  // Returning without a redraw is enough, since the AddLife call that reached the maximum has
  // already written "Full".
  if (ChallengeManager::Life() == ChallengeManager::MaxLife) return;
  if (ChallengeManager::Countdown <= 0.0f) {
    // Reset before the life is added, so the redraw inside AddLife shows 15:00 and not 00:00 if
    // lives are still missing. Time below 0 is not carried over: -2 also restarts at 900.
    ChallengeManager::Countdown = ChallengeManager::WaitTime;
    AddLife();
  }
  UpdateUI();
}

void ChallengePanel::OnBackBtnPress() {
  Hide();
  LevelManager* levels = LevelManager::Instance();
  // A normal level behind the panel is left as it is; only leaving with a challenge level loaded
  // calls for a restart.
  if (levels && levels->levelType != LevelType::NormaLevel) levels->ReStartLevel();
}

void ChallengePanel::OnNormalModeClick() {
  SetActive(NormalBig, true);
  SetActive(NormalSmall, false);
  SetActive(HardBig, false);
  SetActive(HardSmall, true);
  SetActive(Body_Normal, true);
  SetActive(Body_Hard, false);
}

void ChallengePanel::OnHardModeClick() {
  SetActive(NormalBig, false);
  SetActive(NormalSmall, true);
  SetActive(HardBig, true);
  SetActive(HardSmall, false);
  SetActive(Body_Hard, true);
  SetActive(Body_Normal, false);
  // Checked at each switch to this page, because easy wins may have opened hard levels since the
  // last one.
  CheckHardLock();
}

std::int32_t ChallengePanel::HardLockTarget() const {
  // Hard levels open one per easy win and never beyond the number of the easy level won, so
  // progress cannot pass the smaller count: 30 easy and 20 hard levels give a target of 20.
  return std::min(UnlockHardLevelMaxLevel, ChallengeManager::HardLevelCount());
}

void ChallengePanel::CheckHardLock() {
  const std::int32_t index = ChallengeManager::Chan_Hard_Unlock1Index();
  const std::int32_t target = HardLockTarget();
  if (index >= target) {
    SetActive(Hard_Lock, false);
    return;
  }
  SetActive(Hard_Lock, true);
  // The early return leaves only targets above the index, so with a count of 0 or more the
  // division never meets 0. With 5 of 20 the bar fills to 0.25 and the label reads 5/20.
  if (HardLockProgressSlider)
    HardLockProgressSlider->SetFillAmount(static_cast<float>(index) / static_cast<float>(target));
  SetLabel(HardLockProgressTxt, std::to_string(index) + "/" + std::to_string(target));
}

void ChallengePanel::SpawnEasyLevelBtn() {
  if (spawned_) return;
  SpawnButtons<ChanMode_normal_LevelBtn>(EasyBtnTemplate, EasyParent,
                                         ChallengeManager::EasyLevelCount(),
                                         &GameDataStatic::GetEasyDataByID);
}

void ChallengePanel::SpawnHardLevelBtn() {
  if (spawned_) return;
  // Set before the copying starts, so a further call to either method cannot add a second set of
  // buttons.
  spawned_ = true;
  SpawnButtons<ChanMode_Hard_LevelBtn>(HardBtnTemplate, HardParent,
                                       ChallengeManager::HardLevelCount(),
                                       &GameDataStatic::GetHardDataByID);
}

std::string ChallengePanel::FormatTime(float time) {
  // NaN, infinity and negative times all show as 00:00. Fractions are cut, not rounded: 899.5
  // gives 14 minutes and 59 seconds, shown as 14:59.
  const float t = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
  const int minutes = static_cast<int>(t / 60.0f);
  const int seconds = static_cast<int>(std::fmod(t, 60.0f));
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool ChallengePanel::Back() {
  // The purchase window lies on top, so the first back press closes only that and the next one
  // goes to the panel's own back button.
  if (AddLifePanel && AddLifePanel->ActiveInHierarchy()) {
    CloseAddLifePanel();
    return true;
  }
  return PressForBack(BackBtn.Get());
}

}  // namespace game
