// The daily puzzle's rules: a date gives the same level everywhere (pinned),
// days are counted as the calendar counts them, a streak grows by days won one
// after another, and a reward is paid at most once a day, also when the clock
// is set back to a day already past.

#include <gtest/gtest.h>

#include <string>

#include "game/levelmaker/DailyPuzzle.h"

namespace {

using game::CalendarDay;
using game::DailyPuzzle;
using game::DailyRecord;

TEST(DailyPuzzleTest, DaysAreCountedAsTheCalendarCountsThem) {
  struct Case {
    CalendarDay day;
    int number;
  } const cases[] = {{{1970, 1, 1}, 0},
                     {{1969, 12, 31}, -1},
                     {{2000, 3, 1}, 11017},
                     {{2024, 2, 29}, 19782},
                     {{2027, 1, 2}, 20820}};
  for (const Case& c : cases) EXPECT_EQ(DailyPuzzle::DayNumber(c.day), c.number) << c.number;
  EXPECT_EQ(DailyPuzzle::Key({2027, 1, 2}), "20270102");
}

TEST(DailyPuzzleTest, ADateGivesTheSameLevelOnEveryMachine) {
  // The code of a date is pinned: another machine, compiler or standard library must give it too.
  EXPECT_EQ(game::LevelCode::Write(DailyPuzzle::LevelOf({2027, 1, 2})), "1N0M4-7P8KG");
  EXPECT_NE(game::LevelCode::Write(DailyPuzzle::LevelOf({2027, 1, 3})),
            game::LevelCode::Write(DailyPuzzle::LevelOf({2027, 1, 2})));
}

TEST(DailyPuzzleTest, AStreakCountsDaysWonOneAfterAnother) {
  DailyRecord record;
  EXPECT_EQ(DailyPuzzle::StreakOn(record, 100), 0);
  auto win = DailyPuzzle::Win(record, 100);
  EXPECT_TRUE(win.rewarded);
  EXPECT_EQ(win.streak, 1);
  win = DailyPuzzle::Win(record, 101);
  EXPECT_TRUE(win.rewarded);
  EXPECT_EQ(win.streak, 2);
  EXPECT_EQ(DailyPuzzle::StreakOn(record, 102), 2) << "the day after a win keeps the streak";
  EXPECT_EQ(DailyPuzzle::StreakOn(record, 103), 0) << "a day without a win breaks it";
  win = DailyPuzzle::Win(record, 103);
  EXPECT_TRUE(win.rewarded);
  EXPECT_EQ(win.streak, 1);
}

TEST(DailyPuzzleTest, ADaysRewardIsPaidOnceEvenWithTheClockSetBack) {
  DailyRecord record;
  ASSERT_TRUE(DailyPuzzle::Win(record, 200).rewarded);
  EXPECT_FALSE(DailyPuzzle::Win(record, 200).rewarded) << "the same day won again";
  // The clock goes forward two days and is seen, then set back to the day between.
  DailyPuzzle::Seen(record, 202);
  auto win = DailyPuzzle::Win(record, 201);
  EXPECT_FALSE(win.rewarded) << "a day before the latest seen is not rewarded";
  EXPECT_EQ(win.streak, 1);
  EXPECT_FALSE(DailyPuzzle::Win(record, 200).rewarded);
  EXPECT_FALSE(DailyPuzzle::Win(record, 150).rewarded);
  // Back on time, the day seen is paid once.
  EXPECT_TRUE(DailyPuzzle::Win(record, 202).rewarded);
  EXPECT_FALSE(DailyPuzzle::Win(record, 202).rewarded);
  EXPECT_EQ(record.latestDay, 202);
}

}  // namespace
