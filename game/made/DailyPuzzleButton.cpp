/*
 * Plays the made level of a calendar day and books its first win in stored integers. Play
 * remembers the code and day it started; MadeLevelWon compares a won level's code with that, lets
 * DailyPuzzle::Win decide on the reward, then saves the record, pays and redraws the streak. The
 * streak label is always rebuilt from storage, so saving has to come before ShowStreak.
 */
#include "game/made/DailyPuzzleButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/common/DataStorage.h"
#include "game/made/LevelCodePlayer.h"
#include "game/ui/UILevelPanel.h"

namespace game {
namespace {

constexpr const char* kLastWonDay = "DailyLastWonDay";
constexpr const char* kStreak = "DailyStreak";
constexpr const char* kLatestDay = "DailyLatestDay";
constexpr const char* kMovesPrefix = "DailyMoves";
// Day numbers held to a span no clock reaches (1970 to about 2243).
constexpr int kMostDay = 100'000;

}  // namespace

void DailyPuzzleButton::Awake() {
  SingletonManager<DailyPuzzleButton>::Awake();
  // The day is worked out at the press, so a game left open past midnight plays the new day's
  // level.
  if (engine::Button* b = button.Get())
    b->onClick.AddListener(*this, [this] { Play(DailyPuzzle::Today()); });
  ShowStreak(DailyPuzzle::DayNumber(DailyPuzzle::Today()));
}

// Copies the challenge button's own active flag each update, and calls SetActive just when the two
// differ. If either button is missing, nothing changes.
void DailyPuzzleButton::Update() {
  engine::Button* b = button.Get();
  const UILevelPanel* hud = UILevelPanel::Instance();
  const engine::Button* challenge = hud ? hud->challengeBtn.Get() : nullptr;
  if (!b || !challenge) return;
  const bool wanted = challenge->GetNode().ActiveSelf();
  if (b->GetNode().ActiveSelf() != wanted) b->GetNode().SetActive(wanted);
}

DailyRecord DailyPuzzleButton::Stored() {
  DailyRecord record;
  record.lastWonDay = DataStorage::GetIntInRange(kLastWonDay, 0, 0, kMostDay);
  record.streak = DataStorage::GetIntInRange(kStreak, 0, 0, kMostDay);
  record.latestDay = DataStorage::GetIntInRange(kLatestDay, 0, 0, kMostDay);
  return record;
}

int DailyPuzzleButton::StoredMoves(const CalendarDay& day) {
  return DataStorage::GetIntInRange(kMovesPrefix + DailyPuzzle::Key(day), 0, 0, 1000);
}

void DailyPuzzleButton::Play(const CalendarDay& day) {
  DailyRecord record = Stored();
  DailyPuzzle::Seen(record, DailyPuzzle::DayNumber(day));
  // Saved before the level is tried, so the day counts as seen even if its level cannot be played.
  DataStorage::SaveInt(kLatestDay, record.latestDay);
  const std::string code = LevelCode::Write(DailyPuzzle::LevelOf(day));
  engine::Engine* running = GetNode().GetEngine();
  std::string problem;
  if (!running || !LevelCodePlayer::Play(*running, code, problem)) {
    engine::Log::Error("DailyPuzzleButton: the daily level " + code +
                       " cannot be played: " + problem + "; the level in play stays");
    return;
  }
  // Set after success alone: when a level is refused, an earlier daily level still in play keeps
  // its code and can still be won.
  playingCode_ = code;
  playingDay_ = day;
}

void DailyPuzzleButton::MadeLevelWon(const std::string& code, int movesUsed) {
  if (code.empty() || code != playingCode_) return;
  // The day the level belongs to, not the clock's: a puzzle started before midnight and won after
  // it counts for the day it was started.
  const int today = DailyPuzzle::DayNumber(playingDay_);
  DailyRecord record = Stored();
  const DailyWin win = DailyPuzzle::Win(record, today);
  // Leaves before anything is saved, so a repeat win keeps the move count of the first.
  if (!win.rewarded) {
    engine::Log::Info("DailyPuzzleButton: the daily level of " + DailyPuzzle::Key(playingDay_) +
                      " was won again; its reward was paid already");
    return;
  }
  DataStorage::SaveInt(kMovesPrefix + DailyPuzzle::Key(playingDay_), movesUsed);
  DataStorage::SaveInt(kLastWonDay, record.lastWonDay);
  DataStorage::SaveInt(kStreak, record.streak);
  DataStorage::SaveInt(kLatestDay, record.latestDay);
  if (CoinManager* wallet = CoinManager::Instance()) {
    wallet->AddCoin(static_cast<float>(DailyPuzzle::kReward));
  } else {
    engine::Log::Error("DailyPuzzleButton: no CoinManager is live; the daily reward of " +
                       std::to_string(DailyPuzzle::kReward) + " coins could not be paid");
  }
  ShowStreak(today);
}

void DailyPuzzleButton::ShowStreak(int today) {
  engine::Text* text = streakText.Get();
  if (!text) return;
  const int streak = DailyPuzzle::StreakOn(Stored(), today);
  const std::string line = streak > 0 ? std::to_string(streak) : std::string();
  if (text->text != line) text->text = line;
  engine::Node& node = text->GetNode();
  // True when the node's state is wrong: shown with an empty line, or hidden with a streak to
  // show. A streak of 3 on a hidden node compares false with false and switches it on.
  if (node.ActiveSelf() == line.empty()) node.SetActive(!line.empty());
}

}  // namespace game
