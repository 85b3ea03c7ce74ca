/*
 * Checks how the command line is turned into runner options, and the wording users see when it is
 * refused. Parse takes the words and an error string: accepted input is judged by the returned
 * fields and an empty error, refused input by the error text. Most messages are compared whole, so
 * rewording one means changing its row here. The usage text, the version line and level codes are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "game/levelmaker/LevelCode.h"

namespace {

TEST(RunnerOptionsTest, ParsesTheHeadlessFlagsAndRefusesBadOnes) {
  std::string error;
  const auto o =
      app::RunnerOptions::Parse({"--headless", "--dt", "0.02", "--seed", "7", "--size", "720x1280",
                                 "--script", "-", "--prefs", "/tmp/p.db", "--trace-events"},
                                error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.scriptPath, "-");
  EXPECT_TRUE(o.traceEvents);

  // One row for each kind of refusal: a malformed value, a value out of range, a missing value and
  // an unknown flag. With no value to quote, the message has no "got" part.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--size", "big"}, "--size needs WxH in pixels, for example 1080x1920, got 'big'"},
      {{"--dt", "0"}, "--dt needs seconds from 0.0001 to 1, got '0'"},
      {{"--seed"}, "--seed needs a whole number"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  // The same string serves each row, so every failing parse must replace the message before it.
  for (const auto& b : bad) {
    app::RunnerOptions::Parse(b.args, error);
    EXPECT_EQ(error, b.error);
  }
}

TEST(RunnerOptionsTest, TakesFrameTimesOnlyWithinTheRunnableRange) {
  struct Case {
    const char* dt;
    bool accepted;
  };
  // Both ends of the range are accepted, while 0.00009 and 1.0001 fall just outside. 1e-300 is
  // above zero yet still too small, and nan is false in every ordered comparison, so a plain "too
  // low or too high" test would let it through.
  const Case cases[] = {
      {"0.0001", true},  {"1", true},      {"0.5", true},  {"1e-300", false}, {"0.00009", false},
      {"1.0001", false}, {"-0.01", false}, {"nan", false}, {"inf", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt);
    std::string error;
    const auto o = app::RunnerOptions::Parse({"--dt", c.dt}, error);
    if (c.accepted) {
      EXPECT_EQ(error, "");
      EXPECT_DOUBLE_EQ(o.dt, std::stod(c.dt));
    } else {
      // The message repeats the argument as typed, not the number parsed from it.
      EXPECT_EQ(error, "--dt needs seconds from 0.0001 to 1, got '" + std::string(c.dt) + "'");
    }
  }
}

TEST(RunnerOptionsTest, TakesTheSdkAndAdvertModulesByNameOnly) {
  std::string error;
  const auto o = app::RunnerOptions::Parse({"--sdk", "Osprey", "--ad", "MaxAd"}, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(o.sdk, "Osprey");
  EXPECT_EQ(o.ad, "MaxAd");
  const auto plain = app::RunnerOptions::Parse({}, error);
  EXPECT_EQ(plain.sdk, "");  // not given: the settings file or the scene decides
  EXPECT_EQ(plain.ad, "");

  // Names are case-sensitive, and each flag has its own list: MD is valid for --sdk but refused
  // for --ad.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--sdk", "osprey"}, "--sdk needs None, MD or Osprey, got 'osprey'"},
      {{"--ad", "MD"}, "--ad needs None or MaxAd, got 'MD'"},
      {{"--sdk"}, "--sdk needs None, MD or Osprey"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.error);
    app::RunnerOptions::Parse(b.args, error);
    EXPECT_EQ(error, b.error);
  }
}

TEST(RunnerOptionsTest, UsageNamesEveryOption) {
  const std::string usage = app::RunnerOptions::Usage();
  // This list is kept by hand, so a new option is only checked once it is added here. The search
  // proves that the flag is mentioned, not that its description is right.
  for (const char* flag :
       {"--headless", "--dt", "--seed", "--prefs", "--size", "--script", "--trace-events",
        "--scene", "--content", "--sdk", "--ad", "--lang", "--frames", "--level-code", "--version", "--help"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

TEST(RunnerOptionsTest, TakesTheWindowsFrameLimitAndTheSizeAsGiven) {
  std::string error;
  const auto o = app::RunnerOptions::Parse({"--size", "540x960", "--frames", "12"}, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(o.frames, 12);
  // Tells a requested size from the default one, which width and height alone could not show.
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_FALSE(app::RunnerOptions::Parse({}, error).sizeGiven);

  // Zero and -4 are whole numbers but not above 0, so they get the same message as the unreadable
  // x2.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--frames"}, "--frames needs a whole number of frames above 0"},
      {{"--frames", "0"}, "--frames needs a whole number of frames above 0, got '0'"},
      {{"--frames", "x2"}, "--frames needs a whole number of frames above 0, got 'x2'"},
      {{"--frames", "-4"}, "--frames needs a whole number of frames above 0, got '-4'"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.error);
    app::RunnerOptions::Parse(b.args, error);
    EXPECT_EQ(error, b.error);
  }
}

TEST(RunnerOptionsTest, VersionAndHelpAreSwitchesAndAValueMayLookLikeAFlag) {
  std::string error;
  EXPECT_TRUE(app::RunnerOptions::Parse({"--version"}, error).version);
  EXPECT_TRUE(app::RunnerOptions::Parse({"-h"}, error).help);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(app::RunnerOptions::VersionLine().rfind("plugpuzzle ", 0), 0u);
  // A value is the word after its flag, whatever it looks like; the last of a repeat wins.
  const auto o = app::RunnerOptions::Parse(
      {"--prefs", "--headless", "--seed", "3", "--seed", "4", "--scene=a.json"}, error);
  EXPECT_EQ(error, "");
  // --prefs consumes the next word even though it is spelled like a flag, which is why headless
  // stays off below.
  EXPECT_EQ(o.prefsPath, "--headless");
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.seed, 4u);
  // The value may also be joined to its flag with an equals sign.
  EXPECT_EQ(o.scenePath, "a.json");
  // A bare word that follows no value-taking flag is refused like an unknown option.
  app::RunnerOptions::Parse({"--headless", "extra"}, error);
  EXPECT_EQ(error, "unknown option 'extra'");
}

}  // namespace

namespace {

TEST(RunnerOptionsTest, TakesALevelCodeAsWrittenAndRefusesABadOneWithItsReason) {
  std::string error;
  // The first number is the level maker's; 1 is the one this game accepts, as the last refusal
  // below shows.
  const std::string code = game::LevelCode::Write({1, game::LevelDifficulty::Hard, 31337});
  std::string loose = code;
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : loose) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto o = app::RunnerOptions::Parse({"--level-code", loose}, error);
  EXPECT_EQ(error, "");
  // Lower-case input comes back in the form that Write produces, so later code sees one spelling.
  EXPECT_EQ(o.levelCode, code);
  EXPECT_EQ(app::RunnerOptions::Parse({}, error).levelCode, "");

  // Well formed, since Write made it, but refused for its maker number 9.
  const std::string later = game::LevelCode::Write({9, game::LevelDifficulty::Easy, 5});
  std::string typo = code;
  // Picks 7, or 8 if the character is already 7, so the code is sure to differ in exactly one
  // place.
  typo[2] = typo[2] == '7' ? '8' : '7';
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } bad[] = {
      {{"--level-code"}, "--level-code needs a level code"},
      {{"--level-code", "ABC"}, "--level-code: the level code \"ABC\" has 3 characters"},
      {{"--level-code", typo}, "does not check out"},
      {{"--level-code", later}, "comes from a newer game (level maker 9; this game has 1)"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.reason);
    app::RunnerOptions::Parse(b.args, error);
    // The reasons are fragments, so they are searched for inside the message instead of being
    // compared whole.
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
}

}  // namespace
