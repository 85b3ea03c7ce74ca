/*
 * Runs a won level's panel from showing to leaving. LShow settles stars and pay, sends the result
 * and leaves the panel waiting for a press. The plain button pays at once, while the advert button
 * pays double from the reward callback; both routes set leaving_, note the level manager's load
 * count and meet in CoinsLanded, which hands over to LeaveLevel after a delay. The callbacks hold
 * a Ref to the panel and test it first, so they do nothing once the panel is gone.
 */
#include "game/ui/UILevelSuccess.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/common/ExtendTools.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelEndInfo.h"
#include "game/made/DailyPuzzleButton.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugManager.h"
#include "game/records/LevelRecords.h"
#include "game/records/StarRule.h"
#include "game/sdk/SDKManager.h"
#include "game/sdk/StoreReviewManager.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelModelError.h"
#include "game/solver/LevelSolver.h"
#include "game/ui/Star.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UiSounds.h"

namespace game {

void UILevelSuccess::Awake() {
  BaseUIManager::Awake();
  if (nextLevelBtn) nextLevelBtn->onClick.AddListener(*this, [this] { NextLevel(); });
  if (nextLevelADBtn) nextLevelADBtn->onClick.AddListener(*this, [this] { NextLevelAD(); });
}

// An exception from the advert module counts as "not ready", so showing the panel or switching its
// buttons can't fail because of adverts.
bool UILevelSuccess::RewardedAdReady() {
  ADInterface* ads = SDKManager::Instance().adModule.get();
  if (!ads) return false;
  try {
    return ads->IsRewardedAdReady();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UILevelSuccess: asking for a rewarded video failed: ") +
                       e.what());
    return false;
  }
}

void UILevelSuccess::SetButtons(bool interactable) {
  if (nextLevelBtn) nextLevelBtn->SetInteractable(interactable);
  if (nextLevelADBtn) nextLevelADBtn->SetInteractable(interactable && RewardedAdReady());
}

// Raising showing_ cuts off rewards asked for in an earlier showing: a callback that carries 3 is
// dropped once the count is 4. The leaving and waiting flags are cleared here because the same
// panel object can be shown again.
void UILevelSuccess::ShowBase() {
  BaseUIManager::LShow();
  ++showing_;
  leaving_ = false;
  awaitingReward_ = false;
  if (nextLevelBtn) nextLevelBtn->SetInteractable(true);
  if (UILevelPanel* hud = UILevelPanel::Instance(); hud && hud->propPanel)
    hud->propPanel->SetActive(false);
  if (nextLevelADBtn) nextLevelADBtn->SetInteractable(RewardedAdReady());
}

// ShowBase has to come first, because it may light the advert button that RecordStars then turns
// off for an unpaid replay.
void UILevelSuccess::LShow() {
  ShowBase();
  LevelManager* levels = LevelManager::Instance();
  const std::int32_t levelNum = levels ? levels->levelNum : 0;
  const bool made = levels && !levels->MadeLevelCode().empty();
  if (levelTitleText)
    levelTitleText->text =
        made ? std::string("LEVEL CLEAR!")
             : engine::TextFormat::Fill("LEVEL {n} CLEAR!", {{"n", std::to_string(levelNum)}});
  UiSounds::Play(AudioClipType::VictoryCompleted, 0.2f);

  const LevelMessage* message = levels ? levels->levelMessage.Get() : nullptr;
  const std::int32_t earned = message ? message->currentLevelMoney : 0;
  // Adds a random 4 to 7 coins to what the level earned, so 10 earned pays 14 to 17. The sum must
  // stand before RecordStars, which may set it to zero, and the text is written after both so that
  // it shows what will be paid.
  levelMoney = earned + OwnEngine().random.RangeInclusive(4, 7);
  if (levels) RecordStars(*levels);
  if (earnMoneyText) earnMoneyText->text = std::to_string(levelMoney);

  const std::int32_t step = message ? message->levelData.step : 0;
  LevelEndInfo info(levels ? levels->levelType : LevelType::NormaLevel, levelNum, true, step,
                    LevelEndInfo::CurrentRemainTime(), step, 1.0f, 0);
  engine::EventBus::Of(*this).Send(info);

  // Made levels leave the level count alone; their win goes to the daily puzzle instead.
  if (levels && !made) levels->SetMaxLevelCount(3);
  if (made) RecordMadeLevelWin(*levels, step);
  // A failing review prompt is only logged, whatever it throws, so the win stays on show and the
  // player can still go on.
  try {
    if (StoreReviewManager* review = StoreReviewManager::Instance()) review->OpenReview();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UILevelSuccess: the review prompt failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("UILevelSuccess: the review prompt failed");
  }
}

// Results are cached by the template's address, so a template must stay alive and unchanged while
// the panel uses it. A template solved in 5 moves with a limit of 8 gives {5, 8}, and without a
// limit {5, 0}.
std::pair<int, int> UILevelSuccess::MeasureOf(const engine::Node& levelTemplate) {
  if (auto found = measures_.find(&levelTemplate); found != measures_.end()) return found->second;
  std::pair<int, int> measure{0, 0};
  try {
    const LevelModel model = LevelModel::FromTemplate(levelTemplate);
    const SolverResult result = LevelSolver::Solve(model);
    if (result.solvable)
      measure = {result.fewestMoves, model.hasLimit ? model.movesLeft : 0};
    else
      engine::Log::Error("UILevelSuccess: the solver finds no win for \"" + levelTemplate.Name() +
                         "\"; its wins earn one star");
  } catch (const LevelModelError& e) {
    engine::Log::Error(std::string("UILevelSuccess: stars cannot be measured: ") + e.what());
  }
  // Failures are stored too, as {0, 0}, so an unsolvable or unreadable template is not solved and
  // logged again at its next win.
  measures_[&levelTemplate] = measure;
  return measure;
}

// Stars need a normal level, a live level message and a template index from 1 to the number of
// templates; otherwise they stay at 0. The index is 1-based, hence the -1 at each access.
void UILevelSuccess::RecordStars(LevelManager& levels) {
  stars = 0;
  bool raised = false;
  const LevelMessage* message = levels.levelMessage.Get();
  const int count = static_cast<int>(levels.levels.size());
  const int index = levels.saveLevelIndex;
  if (levels.levelType == LevelType::NormaLevel && message && index >= 1 && index <= count &&
      levels.levels[static_cast<std::size_t>(index - 1)]) {
    // Won by play means every plug is on; the skip prop ends a level with plugs still off.
    const PlugManager* plugs = message->levelData.plugManager.Get();
    // A plug reference that is still alive means a plug not yet on. An empty list passes as all
    // on, but a missing plug manager does not.
    const bool allOn = plugs && std::none_of(plugs->allPlugs.begin(), plugs->allPlugs.end(),
                                             [](const auto& plug) { return plug.IsAlive(); });
    if (allOn) {
      const auto [fewest, limit] = MeasureOf(*levels.levels[static_cast<std::size_t>(index - 1)]);
      stars = StarRule::Stars(message->MovesMade(), fewest, limit);
      raised = LevelRecords::RaiseStars(levels.levelNum, stars);
      // Beyond the last template the level number can't serve as a template index, so the index
      // played is stored with it: for level 53 with 50 templates, say, index 12. This happens only
      // when the stars went up.
      if (raised && levels.levelNum > count) LevelRecords::KeepTemplate(levels.levelNum, index);
    }
  }
  // A replay that earns 2 stars against a stored best of 2 raises nothing and pays 0. A skipped
  // replay also ends here, since raised stays false.
  const bool unpaidReplay = levels.Replaying() && !raised;
  if (unpaidReplay) levelMoney = 0;
  if (starRow) {
    starRow->Init();
    starRow->ShowStar(stars);
  }
  if (perfectText) perfectText->GetNode().SetActive(stars == StarRule::kMostStars);
  if (replayText) replayText->GetNode().SetActive(unpaidReplay);
  // Twice nothing is nothing: no advert for a replay that pays nothing.
  if (unpaidReplay && nextLevelADBtn) nextLevelADBtn->SetInteractable(false);
}

void UILevelSuccess::RecordMadeLevelWin(const LevelManager& levels, int stepsLeft) {
  DailyPuzzleButton* daily = DailyPuzzleButton::Instance();
  const engine::Node* original = levels.MadeLevelTemplate();
  const LevelMessage* start = original ? original->GetComponent<LevelMessage>() : nullptr;
  if (!daily || !start) return;
  // Moves used are the template's starting steps minus those left: 12 at the start and 5 left
  // report 7. The start is read from the template because the played copy's count has gone down.
  daily->MadeLevelWon(levels.MadeLevelCode(), start->levelData.step - stepsLeft);
}

void UILevelSuccess::FlyCoins(int coins, std::function<void()> landed) {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) {
    engine::Log::Error("UILevelSuccess: no CoinManager is live, " + std::to_string(coins) +
                       " coins could not be paid; place the coin manager in the scene");
    // The callback runs even though nothing was paid, so the leave sequence goes on instead of
    // stopping with dead buttons.
    if (landed) landed();
    return;
  }
  wallet->ShowCoins(coins, std::move(landed));
}

// Only leaving_ bars this route, not a pending advert: taking the plain coins gives up the reward,
// which RewardArrived then ignores.
void UILevelSuccess::NextLevel() {
  if (leaving_) return;
  leaving_ = true;
  if (const LevelManager* levels = LevelManager::Instance()) leavingLoad_ = levels->LoadCount();
  awaitingReward_ = false;
  SetButtons(false);
  UiSounds::Click();
  engine::Ref<UILevelSuccess> self(this);
  FlyCoins(levelMoney, [self] {
    if (self) self->CoinsLanded();
  });
}

// leaving_ stays false until the reward arrives, because the video may close without one and the
// player must then be able to choose again.
void UILevelSuccess::NextLevelAD() {
  if (leaving_ || awaitingReward_) return;
  SetButtons(false);
  UiSounds::Click();
  ADInterface* ads = SDKManager::Instance().adModule.get();
  // Asked again at the press, as the advert may have gone since the button was lit.
  if (!ads || !RewardedAdReady()) {
    engine::Log::Info("UILevelSuccess: no rewarded video is ready; the buttons stay live");
    GiveButtonsBack();
    return;
  }
  // The wait is set up before the call, so a callback that runs inside it can end the wait and not
  // have it switched on again afterwards.
  awaitingReward_ = true;
  paused_ = false;
  waited_ = 0.0f;
  engine::Ref<UILevelSuccess> self(this);
  const std::uint32_t showing = showing_;
  try {
    ads->ShowRewardVideo_CallBack([self, showing] {
      if (self) self->RewardArrived(showing);
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UILevelSuccess: the rewarded video failed to start: ") +
                       e.what());
    GiveButtonsBack();
  }
}

// awaitingReward_ is not tested, so a reward that comes after the wait ran out still pays double
// if the player has not moved on in this showing.
void UILevelSuccess::RewardArrived(std::uint32_t showing) {
  if (showing != showing_ || leaving_ || !ShowIng) {
    engine::Log::Info("UILevelSuccess: a reward came after the player went on; ignored");
    return;
  }
  leaving_ = true;
  if (const LevelManager* levels = LevelManager::Instance()) leavingLoad_ = levels->LoadCount();
  awaitingReward_ = false;
  SetButtons(false);
  engine::Ref<UILevelSuccess> self(this);
  FlyCoins(2 * levelMoney, [self] {
    if (self) self->CoinsLanded();
  });
}

void UILevelSuccess::GiveButtonsBack() {
  awaitingReward_ = false;
  // Once a way on was chosen the buttons stay dead, even if the wait or the advert call ends
  // later.
  if (!leaving_) SetButtons(true);
}

void UILevelSuccess::Update() {
  if (!awaitingReward_ || paused_) return;
  // Unscaled time keeps the wait running even if the game's time scale is zero.
  waited_ += OwnEngine().time.UnscaledDeltaTime();
  if (waited_ < rewardWaitTime) return;
  engine::Log::Info(
      "UILevelSuccess: the rewarded video closed without a reward; the buttons "
      "are live again");
  GiveButtonsBack();
}

void UILevelSuccess::OnApplicationPause(bool paused) {
  // An advert covers the game while it plays; the wait counts from its close.
  paused_ = paused;
  // Two seconds counted before the advert covered the game are dropped, so the reward gets the
  // full rewardWaitTime after the return.
  if (!paused) waited_ = 0.0f;
}

void UILevelSuccess::CoinsLanded() {
  UiSounds::Play(AudioClipType::CoinFly, 0.3f);
  engine::Ref<UILevelSuccess> self(this);
  ExtendTools::TweenForDelay(OwnEngine(), 0.65f, 1, [self] {
    if (self) self->LeaveLevel();
  });
}

void UILevelSuccess::LeaveLevel() {
  LevelManager* levels = LevelManager::Instance();
  // With 7 noted at the press and 8 now, a level was loaded in between.
  if (levels && levels->LoadCount() != leavingLoad_) {
    // Another level came in while the coins flew; going on would skip it under the player,
    // and the panel, its buttons spent, would cover it.
    engine::Log::Info("UILevelSuccess: another level was loaded while the reward flew; it stays");
    Hide();
    return;
  }
  GameManager* game = GameManager::Instance();
  ADInterface* ads = SDKManager::Instance().adModule.get();
  // Levels 1 to 5 show no interstitial here. gameTime restarts only after one was started, and an
  // advert failure still lets the next level load.
  if (game && game->CheckPlayAd() && levels && levels->levelNum > 5 && ads) {
    try {
      if (ads->IsInterstitialReady()) {
        ads->ShowInterstit();
        game->gameTime = 0.0f;
      }
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("UILevelSuccess: the interstitial failed: ") + e.what());
    }
  }
  if (levels)
    levels->NextLevel();
  else
    engine::Log::Error("UILevelSuccess: no LevelManager is live; the next level cannot load");
}

bool UILevelSuccess::Back() {
  return PressForBack(nextLevelBtn.Get());
}

}  // namespace game
