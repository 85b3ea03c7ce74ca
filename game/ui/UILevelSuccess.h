#pragma once
// The panel that closes a won normal level: names it, pays its coins (twice
// after a rewarded advert) with a coin flight, reports the result, gives the
// review prompt its chance, may show an interstitial and loads the next level.
//
// Its buttons go dead on the first press so that a second press cannot start
// a second flight or load. A rewarded advert that cannot be shown, or that
// closes without its reward, gives them back: the advert button is only
// pressable while an advert is ready, and when no reward has arrived after
// `rewardWaitTime` seconds of running (not paused) time, both buttons return.
// A reward that comes after the player has gone on another way is ignored.
//
// A normal level won by play earns stars (StarRule: the moves made against the
// solver's fewest for its template and its limit), lit on the star row, with
// "Perfect!" at three; the best per level is stored (LevelRecords). A level
// won by the skip prop earns none. A replay from the level map pays coins only
// when it raises the level's stars.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class LevelManager;
class Star;

class UILevelSuccess : public BaseUIManager {
  COMPONENT_TYPE(UILevelSuccess)

 public:
  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<engine::Button> nextLevelADBtn;
  engine::Ref<engine::Text> levelTitleText;
  engine::Ref<engine::Text> earnMoneyText;
  /// Coins earned in this level, computed when the panel shows.
  std::int32_t levelMoney = 0;
  /// Running seconds without a reward after which the buttons come back.
  float rewardWaitTime = 3.0f;
  /// The row of three stars lit for the win; none on panels without one.
  engine::Ref<Star> starRow;
  /// Shows "Perfect!" at three stars.
  engine::Ref<engine::Text> perfectText;
  /// Says why a replay paid nothing.
  engine::Ref<engine::Text> replayText;
  /// Stars of the win on show (0 for a skipped level or another kind of level).
  int stars = 0;

  void Awake() override;
  void LShow() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  /// Takes the coins and goes on.
  virtual void NextLevel();
  /// Escape takes the panel's way on, as its button would.
  bool Back() override;
  /// Watches a rewarded video for twice the coins and goes on.
  void NextLevelAD();
  /// The coin flight has landed: its sound, then the leave step a moment later.
  void CoinsLanded();
  /// Shows an interstitial when one is due, then loads the next level.
  virtual void LeaveLevel();
  /// Whether a rewarded video was asked for and its reward has not come yet.
  bool AwaitingReward() const { return awaitingReward_; }

 protected:
  /// Both buttons pressable or not; the advert one only with an advert ready.
  void SetButtons(bool interactable);
  /// Makes the panel visible with its buttons live and the HUD's props hidden.
  void ShowBase();
  /// Flies `coins` into the balance; `landed` runs when the flight completes.
  void FlyCoins(int coins, std::function<void()> landed);
  /// Whether the advert module has a rewarded video ready.
  static bool RewardedAdReady();
  /// Set once a way on was chosen; later presses and rewards are ignored.
  bool leaving_ = false;

 private:
  // A won made level goes to the daily puzzle, which keeps it when it is the day's.
  static void RecordMadeLevelWin(const LevelManager& levels, int stepsLeft);
  void RewardArrived(std::uint32_t showing);
  /// Stars of the normal level just won, stored when they beat its best; may zero the coins.
  void RecordStars(LevelManager& levels);
  /// The fewest moves and the limit (0: none) of a level template, solved once each.
  std::pair<int, int> MeasureOf(const engine::Node& levelTemplate);
  std::unordered_map<const engine::Node*, std::pair<int, int>> measures_;
  void GiveButtonsBack();

  bool awaitingReward_ = false;
  bool paused_ = false;
  float waited_ = 0.0f;
  std::uint32_t showing_ = 0;      // counts the panel's showings; a reward belongs to one
  std::uint32_t leavingLoad_ = 0;  // the level copy the leave sequence was started for
};

}  // namespace game
