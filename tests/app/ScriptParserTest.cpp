#include <gtest/gtest.h>

#include "app/RunnerOptions.h"
#include "app/headless/ScriptParser.h"

namespace {

using app::CommandKind;
using app::ScriptParser;

TEST(ScriptParserTest, ReadsEveryCommand) {
  struct Case {
    const char* line;
    CommandKind kind;
  };
  const Case cases[] = {
      {"frames 10", CommandKind::Frames},  {"wait 0.5", CommandKind::Wait},
      {"key Space", CommandKind::Key},     {"pointer 10 20.5", CommandKind::Pointer},
      {"press A/B", CommandKind::Press},   {"drag A/B", CommandKind::Drag},
      {"drag A/B 1.5", CommandKind::Drag}, {"release", CommandKind::Release},
      {"tap A", CommandKind::Tap},         {"click UI/Btn", CommandKind::Click},
      {"dump", CommandKind::Dump},         {"pause", CommandKind::Pause},
      {"resume", CommandKind::Resume},     {"  quit  # bye", CommandKind::Quit},
  };
  for (const auto& c : cases) {
    const auto parsed = ScriptParser::Parse(c.line, 3);
    ASSERT_TRUE(parsed.Ok()) << c.line << ": " << parsed.error;
    ASSERT_TRUE(parsed.command.has_value()) << c.line;
    EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
    EXPECT_EQ(parsed.command->line, 3);
  }
  EXPECT_DOUBLE_EQ(ScriptParser::Parse("drag A", 1).command->seconds, 0.3);
  EXPECT_EQ(ScriptParser::Parse("key F12", 1).command->key, engine::KeyCode::F12);
  EXPECT_EQ(ScriptParser::Parse("key 7", 1).command->key, engine::KeyCode::Alpha7);
}

TEST(ScriptParserTest, SkipsBlankAndCommentLines) {
  for (const char* line : {"", "   ", "# only a comment", "\t# indented"}) {
    const auto parsed = ScriptParser::Parse(line, 1);
    EXPECT_TRUE(parsed.Ok()) << line;
    EXPECT_FALSE(parsed.command.has_value()) << line;
  }
}

TEST(ScriptParserTest, RefusesMalformedLinesWithAReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"jump 3",
       "unknown command 'jump' (frames, wait, key, pointer, press, drag, release, tap, click, "
       "dump, pause, resume, quit)"},
      {"frames", "usage: frames N"},
      {"frames -1", "frames needs a whole number of frames, 0 or more, got '-1'"},
      {"frames 2.5", "frames needs a whole number of frames, 0 or more, got '2.5'"},
      {"wait soon", "wait needs seconds, 0 or more, got 'soon'"},
      {"key Shift", "unknown key 'Shift' (A-Z, 0-9, Space, Escape, Return, F1-F12)"},
      {"key a", "unknown key 'a' (A-Z, 0-9, Space, Escape, Return, F1-F12)"},
      {"key F13", "unknown key 'F13' (A-Z, 0-9, Space, Escape, Return, F1-F12)"},
      {"pointer 1", "usage: pointer X Y"},
      {"drag A B C", "usage: drag PATH [SECONDS]"},
      {"release now", "release takes no arguments"},
      {"click", "usage: click PATH"},
  };
  for (const auto& c : cases) {
    const auto parsed = ScriptParser::Parse(c.line, 1);
    EXPECT_EQ(parsed.error, c.reason) << c.line;
  }
}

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

  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--size", "big"}, "--size needs WxH in pixels, for example 1080x1920, got 'big'"},
      {{"--dt", "0"}, "--dt needs seconds above 0 and at most 1, got '0'"},
      {{"--seed"}, "--seed needs a whole number"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const auto& b : bad) {
    app::RunnerOptions::Parse(b.args, error);
    EXPECT_EQ(error, b.error);
  }
}

}  // namespace
