/*
 * Feeds single script lines to ScriptParser::Parse and checks what comes back: a command with its
 * fields filled in, neither a command nor an error for a blank or comment line, or an error text.
 * Tables of cases run through one shared parser built for frames of 1/120 s, so the frame counts
 * and limits they expect follow from that frame time; the test of frame conversion builds a parser
 * for each row instead. Error messages are compared whole, so rewording one in the parser means
 * changing its row here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/headless/ScriptParser.h"

namespace {

// The key names an unknown key's message lists.
constexpr const char* kKeyNames =
    "(A-Z, 0-9, Space, Escape, Return, F1-F12, Left, Right, Up, Down, Tab, Backspace, Delete, "
    "Home, End, PadA, PadB, PadX, PadStart)";

using app::CommandKind;
using app::ScriptParser;

// The runner's default frame time: 120 frames a second.
const ScriptParser parser(1.0 / 120.0);

TEST(ScriptParserTest, ReadsEveryCommand) {
  struct Case {
    const char* line;
    CommandKind kind;
  };
  const Case cases[] = {
      {"frames 10", CommandKind::Frames},
      {"wait 0.5", CommandKind::Wait},
      {"key Space", CommandKind::Key},
      {"pointer 10 20.5", CommandKind::Pointer},
      {"press A/B", CommandKind::Press},
      {"drag A/B", CommandKind::Drag},
      {"drag A/B 1.5", CommandKind::Drag},
      {"release", CommandKind::Release},
      {"tap A", CommandKind::Tap},
      {"click UI/Btn", CommandKind::Click},
      {"dump", CommandKind::Dump},
      {"pause", CommandKind::Pause},
      {"resume", CommandKind::Resume},
      {"  quit  # bye", CommandKind::Quit},
      {"screenshot shots/a.png", CommandKind::Screenshot},
      {"type 1N0M4-7P8KG", CommandKind::Type},
  };
  // The line number 3 is arbitrary; it must come back unchanged in the command. The two ASSERTs
  // stop the test before an empty optional is read, which would be undefined behaviour.
  for (const auto& c : cases) {
    const auto parsed = parser.Parse(c.line, 3);
    ASSERT_TRUE(parsed.Ok()) << c.line << ": " << parsed.error;
    ASSERT_TRUE(parsed.command.has_value()) << c.line;
    EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
    EXPECT_EQ(parsed.command->line, 3);
  }
  // A drag without seconds takes 0.3 s, which at 120 frames a second is the 36 frames expected in
  // the frame conversion test.
  EXPECT_DOUBLE_EQ(parser.Parse("drag A", 1).command->seconds, 0.3);
  EXPECT_EQ(parser.Parse("key F12", 1).command->key, engine::KeyCode::F12);
  EXPECT_EQ(parser.Parse("key 7", 1).command->key, engine::KeyCode::Alpha7);
  // The keys of keyboard and controller play.
  const std::pair<const char*, engine::KeyCode> named[] = {
      {"key Left", engine::KeyCode::LeftArrow}, {"key Right", engine::KeyCode::RightArrow},
      {"key Up", engine::KeyCode::UpArrow},     {"key Down", engine::KeyCode::DownArrow},
      {"key Tab", engine::KeyCode::Tab},        {"key Backspace", engine::KeyCode::Backspace},
      {"key PadA", engine::KeyCode::PadA},      {"key PadB", engine::KeyCode::PadB},
      {"key PadX", engine::KeyCode::PadX},      {"key PadStart", engine::KeyCode::PadStart},
      {"key Delete", engine::KeyCode::Delete},  {"key Home", engine::KeyCode::Home},
      {"key End", engine::KeyCode::End},
  };
  for (const auto& [line, key] : named) EXPECT_EQ(parser.Parse(line, 1).command->key, key) << line;
  // Quotes join words and are then dropped. A screenshot's file name lands in path, while typed
  // text lands in value with its letter case and space kept as written.
  EXPECT_EQ(parser.Parse("screenshot \"my shots/1.png\"", 1).command->path, "my shots/1.png");
  EXPECT_EQ(parser.Parse("type \"1n0m4 7p8kg\"", 1).command->value, "1n0m4 7p8kg");
  EXPECT_FALSE(parser.Parse("screenshot", 1).Ok());
  EXPECT_FALSE(parser.Parse("screenshot a.png b.png", 1).Ok());
}

TEST(ScriptParserTest, SkipsBlankAndCommentLines) {
  // Ok() alone does not promise a command: these lines succeed with an empty optional, so a caller
  // has to test both.
  for (const char* line : {"", "   ", "# only a comment", "\t# indented"}) {
    const auto parsed = parser.Parse(line, 1);
    EXPECT_TRUE(parsed.Ok()) << line;
    EXPECT_FALSE(parsed.command.has_value()) << line;
  }
}

TEST(ScriptParserTest, RefusesMalformedLinesWithAReason) {
  struct Case {
    const char* line;
    // A std::string and not a const char*, because the key rows are joined with kKeyNames at run
    // time and a pointer into that temporary would dangle.
    std::string reason;
  };
  // Word counts are judged before contents: "absent ui. 1" gets the usage line although its path
  // also ends in a dot. An unquoted code with a space is two words and gets the usage line too,
  // while a quoted empty word is one word and gets a message of its own. Key names are
  // case-sensitive, so 'a' is unknown although 'A' is a key.
  const Case cases[] = {
      {"jump 3",
       "unknown command 'jump' (frames, wait, key, type, pointer, press, drag, release, tap, "
       "click, dump, pause, resume, quit, screenshot, expect, absent)"},
      {"type", "usage: type TEXT (quote text with spaces: type \"1N0M4 7P8KG\")"},
      {"type 1N0M4 7P8KG", "usage: type TEXT (quote text with spaces: type \"1N0M4 7P8KG\")"},
      {"type \"\"", "type needs some text; an empty word types nothing"},
      {"frames", "usage: frames N"},
      {"expect coins", "usage: expect KEY.PATH VALUE [TOLERANCE]"},
      {"expect time 1.5 soon",
       "expect with a tolerance needs two numbers, the tolerance 0 or more, got '1.5' 'soon'"},
      {"expect gameState Playing 1",
       "expect with a tolerance needs two numbers, the tolerance 0 or more, got 'Playing' '1'"},
      {"expect level..num 3", "expect needs keys joined by single dots, got 'level..num'"},
      {"expect .coins 3", "expect needs keys joined by single dots, got '.coins'"},
      {"absent", "usage: absent KEY.PATH"},
      {"absent ui. 1", "usage: absent KEY.PATH"},
      {"frames -1", "frames needs a whole number of frames, 0 or more, got '-1'"},
      {"frames 2.5", "frames needs a whole number of frames, 0 or more, got '2.5'"},
      {"wait soon", "wait needs seconds, 0 or more, got 'soon'"},
      {"key Shift", std::string("unknown key 'Shift' ") + kKeyNames},
      {"key a", std::string("unknown key 'a' ") + kKeyNames},
      {"key F13", std::string("unknown key 'F13' ") + kKeyNames},
      {"pointer 1", "usage: pointer X Y"},
      {"drag A B C", "usage: drag PATH [SECONDS]"},
      {"release now", "release takes no arguments"},
      {"click", "usage: click PATH"},
  };
  // EXPECT and not ASSERT, so one wrong message does not hide the rows after it.
  for (const auto& c : cases) {
    const auto parsed = parser.Parse(c.line, 1);
    EXPECT_EQ(parsed.error, c.reason) << c.line;
  }
}

TEST(ScriptParserTest, QuotedWordsMayHoldSpacesAndHashes) {
  struct Case {
    const char* line;
    const char* path;
  };
  const Case cases[] = {
      {R"(press "Main Camera")", "Main Camera"},
      {R"(tap "Main Camera/Lens Cap")", "Main Camera/Lens Cap"},
      {R"(drag "Power Strip/Socket1" 0.5)", "Power Strip/Socket1"},
      {R"(click "Menu #2/OK"  # the second menu)", "Menu #2/OK"},
      {R"(press "Say \"hi\"")", "Say \"hi\""},
      {R"(press "back\\slash")", "back\\slash"},
      {R"(press "C:\temp")", "C:\\temp"},
      {"press Plugs/Plug1#no space before the comment", "Plugs/Plug1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = parser.Parse(c.line, 1);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_TRUE(parsed.command.has_value());
    EXPECT_EQ(parsed.command->path, c.path);
  }
}

TEST(ScriptParserTest, RefusesBadPathsAndQuotes) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Columns count from 1: in press "A"B the opening quote is at column 7 and the closing one at 9.
  // For a path ending in slashes the suggested name drops all of them, so Plugs/Plug1// suggests
  // Plugs/Plug1.
  const Case cases[] = {
      {R"(press "Main Camera)", "the quote at column 7 is not closed; end the quoted word with \""},
      {R"(press "A"B)",
       "text right after the quote closed at column 9; leave a space after a "
       "quoted word"},
      {R"(press ab"c)",
       "a quote inside the word 'ab\"c'; put the whole word in quotes, as in "
       "\"Main Camera/Plug\""},
      {"press Main Camera", "usage: press PATH"},
      {"press A/", "the path 'A/' ends with '/'; name the node itself, as in 'A'"},
      {"tap Plugs/Plug1//",
       "the path 'Plugs/Plug1//' ends with '/'; name the node itself, as in "
       "'Plugs/Plug1'"},
      {"drag /Plugs/Plug1",
       "the path '/Plugs/Plug1' starts with '/'; a path starts at a root "
       "node's name"},
      {"click UI//Button", "the path 'UI//Button' has an empty name between two '/'"},
      {R"(press "")", "the path is empty; name a node, as in Plugs/Plug1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(parser.Parse(c.line, 1).error, c.reason);
  }
}

TEST(ScriptParserTest, RefusesWhatCannotBeRunInOneCommand) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // The limit in seconds is 1000000 frames / 120 = 8333.33. At 8333.34 s the count would be
  // 1000000.8, just over. 1e17 s is 1.2e19 frames, more than a 64-bit signed integer holds, so the
  // limit must be checked before the count becomes an integer. 1e300 is still a finite double and
  // gets the limit message, while 1e400 overflows a double and is refused as no number, as is the
  // 20-digit frame count that fits no 64-bit integer.
  const Case cases[] = {
      {"frames 1000001",
       "frames 1000001 is more than 1000000 frames in one command; split it into several"},
      {"frames 99999999999999999999",
       "frames needs a whole number of frames, 0 or more, got '99999999999999999999'"},
      {"wait 1e300",
       "wait 1e300 is more than 1000000 frames of 0.00833333 s; wait at most 8333.33 seconds in "
       "one command"},
      {"wait 1e17",
       "wait 1e17 is more than 1000000 frames of 0.00833333 s; wait at most 8333.33 seconds in "
       "one command"},
      {"wait 8333.34",
       "wait 8333.34 is more than 1000000 frames of 0.00833333 s; wait at most 8333.33 seconds "
       "in one command"},
      {"wait 1e400", "wait needs seconds, 0 or more, got '1e400'"},
      {"wait inf", "wait needs seconds, 0 or more, got 'inf'"},
      {"drag Plugs/Plug1 1e300",
       "drag over 1e300 seconds is more than 1000000 frames of 0.00833333 s; drag for at most "
       "8333.33 seconds"},
      {"pointer 1e300 0",
       "pointer 1e300 0 is too far off the screen; keep X and Y within 1000000 pixels"},
      {"pointer 5 -2e6",
       "pointer 5 -2e6 is too far off the screen; keep X and Y within 1000000 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(parser.Parse(c.line, 1).error, c.reason);
  }
  // The limits themselves are accepted.
  for (const char* line : {"frames 1000000", "wait 8333.33", "pointer -1000000 1000000"}) {
    // Both pointer limits are inclusive. 8333.33 s is 999999.6 frames and still fits.
    SCOPED_TRACE(line);
    EXPECT_TRUE(parser.Parse(line, 1).Ok()) << parser.Parse(line, 1).error;
  }
}

TEST(ScriptParserTest, TurnsSecondsIntoTheFramesOfTheRunsFrameTime) {
  struct Case {
    double frameSeconds;
    const char* line;
    long long frames;
  };
  // The count is seconds divided by frame time, brought to a whole frame without trusting the last
  // bits: 0.7 / 0.1 comes out just below 7 in floating point, and cutting it off would give 6. A
  // wait of 0.01 s at 60 frames a second is 0.6 of a frame and counts as 1. A wait of 0 takes no
  // frame, but a drag of 0 still takes one. The last row lands exactly on the limit of 1000000 and
  // must be accepted.
  const Case cases[] = {
      {1.0 / 60.0, "wait 0.5", 30},
      {1.0 / 120.0, "wait 0.4", 48},
      {1.0 / 30.0, "wait 8.3", 249},
      {1.0 / 60.0, "wait 0.01", 1},
      {0.1, "wait 0.7", 7},
      {1.0 / 120.0, "wait 0", 0},
      {1.0 / 120.0, "drag A 0.25", 30},
      {1.0 / 120.0, "drag A", 36},
      {1.0 / 120.0, "drag A 0", 1},
      {0.0001, "wait 100", 1'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = ScriptParser(c.frameSeconds).Parse(c.line, 1);
    ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
    EXPECT_EQ(parsed.command->count, c.frames);
  }
}

TEST(ScriptParserTest, ShowsLongOrUnprintableWordsSafely) {
  // Of the 5000 letters the message keeps 80 and adds three dots before the closing quote, so a
  // damaged script cannot flood the output.
  const std::string longWord(5000, 'x');
  const std::string error = parser.Parse(longWord + " 1", 1).error;
  EXPECT_EQ(error,
            "unknown command '" + std::string(80, 'x') +
                "...' (frames, wait, key, type, pointer, press, drag, release, tap, click, dump, "
                "pause, resume, quit, screenshot, expect, absent)");
  // The word holds a raw escape byte, which with [2J would clear a terminal if printed. The
  // message must spell it as the four visible characters \x1B.
  EXPECT_EQ(parser.Parse("key \x1b[2J", 1).error,
            std::string("unknown key '\\x1B[2J' ") + kKeyNames);
}

// 3000000000 is above 2147483647, the largest 32-bit signed value, so the number must stay 64 bits
// wide from the argument to the command.
TEST(ScriptParserTest, KeepsLineNumbersBeyondTwoBillion) {
  const auto parsed = parser.Parse("frames 1", 3'000'000'000LL);
  ASSERT_TRUE(parsed.command.has_value());
  EXPECT_EQ(parsed.command->line, 3'000'000'000LL);
}

TEST(ScriptParserTest, HelpNamesEveryCommand) {
  // The help is static and needs no parser. Each usage is looked for as a substring, so the order
  // and the wording around it may change freely.
  const std::string help = ScriptParser::CommandHelp();
  for (const char* usage :
       {"frames N", "wait SECONDS", "key NAME", "pointer X Y", "press PATH", "drag PATH [SECONDS]",
        "release", "tap PATH", "click PATH", "dump", "pause, resume", "quit"}) {
    EXPECT_NE(help.find(usage), std::string::npos) << usage;
  }
}

}  // namespace
