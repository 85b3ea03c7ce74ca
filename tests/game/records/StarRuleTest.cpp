#include "game/records/StarRule.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "engine/storage/PrefsStore.h"
#include "game/records/LevelRecords.h"

// The stars of a win: three at the solver's fewest moves, two within the first half of the
// limit's spare moves, one otherwise; the best per level is stored and only rises.

namespace {

using game::LevelRecords;
using game::StarRule;

TEST(StarRuleTest, CountsTheMovesBeyondTheFewestAgainstHalfTheSpareOnes) {
  struct Case {
    int moves, fewest, limit, stars;
  };
  const Case cases[] = {
      {3, 3, 3, 3},  // a tight level: every win is a perfect one
      {3, 3, 5, 3}, {4, 3, 5, 2},
      {5, 3, 5, 1},                // two spare: one extra is the first half
      {4, 3, 4, 1},                // one spare: half a move is not a whole one
      {5, 3, 7, 2}, {6, 3, 7, 1},  // four spare: two extra still in the first half
      {2, 2, 0, 3}, {3, 2, 0, 2},
      {4, 2, 0, 1},  // no limit counts as twice the fewest
      {1, 1, 0, 3}, {2, 1, 0, 1},
      {2, 3, 5, 3},  // fewer than the solver's count (an undo gave a move back): still three
      {4, 0, 5, 1},  // no measure: the win counts, with one star
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarRule::Stars(c.moves, c.fewest, c.limit), c.stars)
        << c.moves << " moves, fewest " << c.fewest << ", limit " << c.limit;
}

TEST(StarRuleTest, TheBestStarsOnlyRiseAndADamagedValueReadsAsTheNearerBound) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  EXPECT_EQ(LevelRecords::BestStars(4), 0);
  EXPECT_TRUE(LevelRecords::RaiseStars(4, 2));
  EXPECT_FALSE(LevelRecords::RaiseStars(4, 1));
  EXPECT_FALSE(LevelRecords::RaiseStars(4, 2));
  EXPECT_EQ(LevelRecords::BestStars(4), 2);
  EXPECT_TRUE(LevelRecords::RaiseStars(4, 3));
  EXPECT_EQ(engine::PrefsStore::Current().GetInt("LevelStars4", -1), 3);
  EXPECT_EQ(LevelRecords::BestStars(5), 0) << "each level has its own record";

  engine::PrefsStore::Current().SetInt("LevelStars7", 99);
  EXPECT_EQ(LevelRecords::BestStars(7), 3);
  engine::PrefsStore::Current().SetInt("LevelStars8", -5);
  EXPECT_EQ(LevelRecords::BestStars(8), 0);
  engine::PrefsStore::Current().SetInt("LevelStarsTemplate41", 70);
  EXPECT_EQ(LevelRecords::TemplateOf(41, 40), 40);
}

}  // namespace
