// What the code box says of a code it cannot play: one sentence per way a code
// is wrong, each a key of the string tables (so a player reads it in their
// language), and the reading's kind agrees with LevelCode's own reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text/TextCatalog.h"
#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/made/LevelCodeBox.h"

namespace {

using game::LevelCode;
using game::LevelCodeBox;
using game::LevelCodeProblem;

TEST(LevelCodeBoxTest, EachRefusedCodeHasItsOwnTranslatedSentence) {
  const std::string newer =
      LevelCode::Write({game::LevelMaker::kVersion + 1, game::LevelDifficulty::Normal, 7});
  const std::string noGenerator = LevelCode::Write({0, game::LevelDifficulty::Normal, 7});
  const struct {
    std::string code;
    LevelCodeProblem kind;
    const char* reason;
  } cases[] = {
      {"", LevelCodeProblem::Empty, "Type a level code first"},
      {" - ", LevelCodeProblem::Empty, "Type a level code first"},
      {"1N0M4", LevelCodeProblem::WrongLength, "A level code has 10 characters;\nthis one has 5"},
      {"1N0M4-7P8KG-1", LevelCodeProblem::WrongLength,
       "A level code has 10 characters;\nthis one has 11"},
      {"1N0M4-7P8K#", LevelCodeProblem::BadCharacter,
       "This code holds a character\nno level code has"},
      {"1N0M4-7P8KH", LevelCodeProblem::FailedCheck,
       "This code does not check out:\na character is typed wrong\nor two are swapped"},
      {noGenerator, LevelCodeProblem::NoLevel, "This code names no level"},
      {newer, LevelCodeProblem::NewerGenerator,
       "This code comes from a newer game:\nupdate the game to play it"},
  };
  engine::TextCatalog german;
  std::string error;
  const auto strings =
      std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content" / "strings";
  ASSERT_TRUE(german.Load(strings, "de", error)) << error;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const game::LevelCodeReading reading = LevelCode::Read(c.code, game::LevelMaker::kVersion);
    EXPECT_FALSE(reading.value.has_value());
    EXPECT_FALSE(reading.problem.empty());
    EXPECT_EQ(reading.kind, c.kind);
    const std::string reason = LevelCodeBox::ReasonFor(reading);
    EXPECT_EQ(reason, c.reason);
    EXPECT_NE(german.Translate(reason), reason) << "not in the string tables";
  }
  // A code read well whose level could not be made.
  game::LevelCodeReading made = LevelCode::Read("1N0M4-7P8KG", game::LevelMaker::kVersion);
  ASSERT_TRUE(made.value.has_value());
  EXPECT_EQ(made.kind, LevelCodeProblem::None);
  EXPECT_NE(german.Translate(LevelCodeBox::ReasonFor(made)), LevelCodeBox::ReasonFor(made));
}

}  // namespace
