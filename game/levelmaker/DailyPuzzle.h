#pragma once
// The daily puzzle's rules, free of the engine: one made level a calendar day
// (the player's local day), the same on every machine for the same date; a
// streak of days won one after another; and a reward paid at most once a day.
// A clock set back to a day already past still plays that day's level, but
// pays nothing and leaves the streak alone: the latest day ever seen is kept,
// and no day before it is rewarded again.

#include <string>

#include "game/levelmaker/LevelCode.h"

namespace game {

/// A date of the player's calendar.
struct CalendarDay {
  int year = 1970;
  int month = 1;
  int day = 1;
};

/// What is kept between runs, as whole numbers (days counted from 1970-01-01).
struct DailyRecord {
  /// The last day won, or 0.
  int lastWonDay = 0;
  /// Days won one after another up to the last day won.
  int streak = 0;
  /// The latest day the game has seen.
  int latestDay = 0;
};

/// What a win did.
struct DailyWin {
  bool rewarded = false;
  int streak = 0;
};

class DailyPuzzle {
 public:
  /// Coins the first win of a day pays.
  static constexpr int kReward = 25;

  /// The local calendar day of the system clock.
  static CalendarDay Today();
  /// Days from 1970-01-01 to `day` (the proleptic Gregorian calendar).
  static int DayNumber(const CalendarDay& day);
  /// "20270102": the day in the keys of its stored result.
  static std::string Key(const CalendarDay& day);
  /// The made level of a day.
  static LevelCodeValue LevelOf(const CalendarDay& day);
  /// Notes that the game saw `today` (the latest day only moves forward).
  static void Seen(DailyRecord& record, int today);
  /// Records a win of the level of `today`: the streak, and whether the reward is due.
  static DailyWin Win(DailyRecord& record, int today);
  /// The streak as it stands on `today`: broken once a day went by without a win.
  static int StreakOn(const DailyRecord& record, int today);
};

}  // namespace game
