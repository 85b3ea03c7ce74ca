#pragma once
// The HUD's daily puzzle button: a press plays today's made level (the
// player's local calendar day, from the system clock), and the level's first
// win of the day is recorded (moves used, per day), counted into the streak
// and paid once. The streak shows on the button's label. What is kept lives
// under keys of its own ("DailyLastWonDay", "DailyStreak", "DailyLatestDay",
// "DailyMoves<yyyymmdd>"), written as each win lands, so a restart or a kill
// keeps it; the record is written before the coins, so a kill between them
// can lose a reward but never pays one twice. The button stands under the
// challenge button and shows whenever that one does (this component sits on
// a holder node above it, so it keeps running while the button is hidden).

#include <string>

#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"
#include "game/levelmaker/DailyPuzzle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DailyPuzzleButton : public SingletonManager<DailyPuzzleButton> {
  COMPONENT_TYPE(DailyPuzzleButton)

 public:
  engine::Ref<engine::Button> button;
  /// Shows the streak ("3"); its node is hidden while there is none.
  engine::Ref<engine::Text> streakText;

  /// Listens to the button and shows the streak.
  void Awake() override;
  /// Shows the button while the challenge button shows.
  void Update() override;
  /// Plays the level of `day` (a press plays today's).
  void Play(const CalendarDay& day);
  /// A made level was won in `movesUsed` moves: recorded when it is the daily level in play.
  void MadeLevelWon(const std::string& code, int movesUsed);

  /// The record as stored.
  static DailyRecord Stored();
  /// The moves of the day's stored win, or 0 when the day was not won.
  static int StoredMoves(const CalendarDay& day);

 private:
  void ShowStreak(int today);

  std::string playingCode_;
  CalendarDay playingDay_;
};

}  // namespace game
