/*
 * Turns a calendar date into a day number, a key and a level seed, and applies the win rules to a
 * record the caller owns. The level follows from the date alone. Seen, Win and StreakOn compare
 * day numbers as DayNumber counts them, where neighbouring days differ by one even across months
 * and years.
 */
#include "game/levelmaker/DailyPuzzle.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "game/levelmaker/LevelMaker.h"
#include "game/levelmaker/LevelMakerRandom.h"

namespace game {

CalendarDay DailyPuzzle::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int DailyPuzzle::DayNumber(const CalendarDay& day) {
  // Howard Hinnant's days_from_civil.
  const int y = day.year - (day.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Counts months from March (March 0, February 11), so a leap day falls at the end of its year
  // and shifts no other month.
  const int mp = (day.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + day.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string DailyPuzzle::Key(const CalendarDay& day) {
  const int number = day.year * 10000 + day.month * 100 + day.day;
  return std::to_string(number);
}

LevelCodeValue DailyPuzzle::LevelOf(const CalendarDay& day) {
  // The date's digits mixed into a seed, so neighbouring days get unrelated levels.
  LevelMakerRandom mix(static_cast<std::uint64_t>(day.year * 10000 + day.month * 100 + day.day));
  return {LevelMaker::kVersion, LevelDifficulty::Normal, static_cast<std::uint32_t>(mix.Next())};
}

void DailyPuzzle::Seen(DailyRecord& record, int today) {
  record.latestDay = std::max(record.latestDay, today);
}

DailyWin DailyPuzzle::Win(DailyRecord& record, int today) {
  DailyWin win;
  // A day equal to latestDay passes, so calling Seen for today beforehand does not cost the
  // reward.
  if (today < record.latestDay || today <= record.lastWonDay) {
    // Won already, or a day the clock was set back to: nothing more is paid or counted.
    win.streak = record.streak;
    return win;
  }
  // With the last win on day 100, a win on day 101 extends the streak, while one on day 103 starts
  // again at 1.
  record.streak = record.lastWonDay == today - 1 ? record.streak + 1 : 1;
  record.lastWonDay = today;
  Seen(record, today);
  win.rewarded = true;
  win.streak = record.streak;
  return win;
}

int DailyPuzzle::StreakOn(const DailyRecord& record, int today) {
  if (record.lastWonDay == 0) return 0;
  // Yesterday's streak still stands today, since today's level can still be won.
  return today - record.lastWonDay <= 1 ? record.streak : 0;
}

}  // namespace game
