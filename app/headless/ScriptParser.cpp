/*
 * Turns one script line into a checked command, or into an error text worded for the script's
 * writer. The line is first split into words; the first word then picks a branch that checks the
 * argument count, converts the values and fills in the command. Durations become frame or step
 * counts here, using the frame time given at construction, so whoever runs the command gets plain
 * counts. Parsing a line changes no state, so lines can be parsed in any order.
 */
#include "app/headless/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/headless/DumpExpectation.h"
#include "app/headless/MessageText.h"
#include "app/headless/ScriptTiming.h"

namespace app {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The words of a line up to its comment, quotes taken off, or what was wrong.
struct Words {
  std::vector<std::string> list;
  std::string error;
};

// Scans left to right, taking either a quoted or a bare word at each stop. On an error it returns
// at once with the words found so far still in the list, so callers must look at the error first.
Words SplitWords(std::string_view line) {
  Words words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    // A '#' starts a comment even right after a bare word: `frames 3#x` gives the words frames and
    // 3. Inside quotes it is ordinary text.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t column = i + 1;
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i];
        }
      }
      if (!closed) {
        words.error = "the quote at column " + std::to_string(column) +
                      " is not closed; end the quoted word with \"";
        return words;
      }
      // After the closing quote only a space, a comment or the end may follow; otherwise "a"b
      // would silently become two words.
      if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
        // The index is already one past the closing quote, which equals that quote's column
        // counted from 1: in "a"b it is 3.
        words.error = "text right after the quote closed at column " + std::to_string(i) +
                      "; leave a space after a quoted word";
        return words;
      }
    } else {
      const std::size_t start = i;
      while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') ++i;
      word = std::string(line.substr(start, i - start));
      if (word.find('"') != std::string::npos) {
        words.error = "a quote inside the word " + MessageText::Quoted(word) +
                      "; put the whole word in quotes, as in \"Main Camera/Plug\"";
        return words;
      }
    }
    // A quoted "" is pushed as an empty word, so the checks further down have to allow for empty
    // arguments.
    words.list.push_back(std::move(word));
  }
  return words;
}

// from_chars ignores the locale and takes no leading space or plus sign. The end check refuses
// leftovers such as 3x, and the finite check refuses inf and nan, which from_chars itself accepts.
bool ParseDouble(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// Whole numbers only: 3.0 and 1e3 leave characters unread and fail, as does a value too big for
// long long.
bool ParseCount(std::string_view text, long long& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// A number as a message shows it: whole numbers in full, others to six digits.
std::string Number(double value) {
  char text[32];
  // The 1e15 bound keeps the "%.0f" form to 15 digits and a sign, well inside the buffer. So 20000
  // prints in full, while 1/60 prints as 0.0166667.
  const bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", value);
  return text;
}

// What is wrong with a node path, or nothing.
std::string PathProblem(std::string_view path) {
  // Must come first, since front() and back() need a non-empty path.
  if (path.empty()) return "the path is empty; name a node, as in Plugs/Plug1";
  const std::string shown = MessageText::Quoted(path);
  if (path.front() == '/')
    return "the path " + shown + " starts with '/'; a path starts at a root node's name";
  if (path.back() == '/') {
    // A leading '/' has been refused above, so trimming cannot empty the name: Plugs/Plug1//
    // suggests 'Plugs/Plug1'.
    std::string_view trimmed = path;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.remove_suffix(1);
    return "the path " + shown + " ends with '/'; name the node itself, as in " +
           MessageText::Quoted(trimmed);
  }
  if (path.find("//") != std::string_view::npos)
    return "the path " + shown + " has an empty name between two '/'";
  return "";
}

ParsedLine Fail(std::string reason) {
  ParsedLine p;
  p.error = std::move(reason);
  return p;
}

ParsedLine Done(ScriptCommand command) {
  ParsedLine p;
  p.command = std::move(command);
  return p;
}

}  // namespace

// Waits and drags are turned into counts with this frame time, so it has to be the one the run
// steps by, or they last longer or shorter than the script says.
ScriptParser::ScriptParser(double frameSeconds) : frameSeconds_(frameSeconds) {}

// This text is kept by hand, apart from the branches in Parse and the list in the unknown-command
// message; a change to a command's form has to be made in each.
const char* ScriptParser::CommandHelp() {
  return "script commands, one a line ('#' starts a comment; a \"quoted path\" may hold "
         "spaces):\n"
         "  frames N              run N frames (at most 1000000 in one command)\n"
         "  wait SECONDS          run frames until SECONDS have passed, rounded up to whole "
         "frames\n"
         "  key NAME              hold a key for one frame (A-Z, 0-9, Space, Escape, Return, "
         "F1-F12,\n"
         "                        Left, Right, Up, Down, Tab, Backspace, Delete, Home, End; a "
         "controller's\n"
         "                        PadA, PadB, PadX, PadStart)\n"
         "  type TEXT             type TEXT into the text field that has the keyboard (runs one "
         "frame)\n"
         "  pointer X Y           move the pointer to screen pixels X, Y (origin top-left)\n"
         "  press PATH            press the primary button over node PATH\n"
         "  drag PATH [SECONDS]   move the held pointer to node PATH over SECONDS (default "
         "0.3)\n"
         "  release               release the button\n"
         "  tap PATH              press over node PATH, run one frame, release\n"
         "  click PATH            click the button widget at PATH (runs two frames)\n"
         "  dump                  print the game's state as one line: dump <json>\n"
         "  pause, resume         send the application pause or resume notice\n"
         "  quit                  send the quit notice and exit 0\n"
         "  screenshot PATH       save the frame drawn last as a PNG at PATH (rendered runs;\n"
         "                        headless runs draw nothing and say so)\n";
}

// The result holds a command, an error, or neither for a line that is blank or only a comment.
// Each branch returns by itself, so a command is handed out only after its checks have passed.
ParsedLine ScriptParser::Parse(std::string_view line, long long lineNumber) const {
  Words split = SplitWords(line);
  if (!split.error.empty()) return Fail(split.error);
  const std::vector<std::string>& words = split.list;
  if (words.empty()) return {};

  ScriptCommand c;
  c.line = lineNumber;
  const std::string& name = words[0];
  // Cannot wrap below zero, because an empty word list has returned already.
  const std::size_t args = words.size() - 1;
  // Returns the usage text when the argument count is outside min to max, and an empty string when
  // it fits. The branches call it before they index into the words.
  const auto wantArgs = [&](std::size_t min, std::size_t max, const char* usage) -> std::string {
    if (args < min || args > max) return "usage: " + std::string(usage);
    return "";
  };
  const std::string longest = Number(ScriptTiming::kMaxFramesPerCommand * frameSeconds_);
  // Spliced between the refused value and the advice in the wait and drag messages, hence the
  // leading space and the trailing "; ".
  const std::string tooManyFrames = " is more than " +
                                    std::to_string(ScriptTiming::kMaxFramesPerCommand) +
                                    " frames of " + Number(frameSeconds_) + " s; ";

  if (name == "frames") {
    if (auto e = wantArgs(1, 1, "frames N"); !e.empty()) return Fail(e);
    if (!ParseCount(words[1], c.count) || c.count < 0)
      return Fail("frames needs a whole number of frames, 0 or more, got " +
                  MessageText::Quoted(words[1]));
    // Kept apart from the check above so that a valid but excessive number gets advice on
    // splitting it.
    if (c.count > ScriptTiming::kMaxFramesPerCommand)
      return Fail("frames " + MessageText::Shown(words[1]) + " is more than " +
                  std::to_string(ScriptTiming::kMaxFramesPerCommand) +
                  " frames in one command; split it into several");
    c.kind = CommandKind::Frames;
    return Done(c);
  }
  if (name == "wait") {
    if (auto e = wantArgs(1, 1, "wait SECONDS"); !e.empty()) return Fail(e);
    if (!ParseDouble(words[1], c.seconds) || c.seconds < 0)
      return Fail("wait needs seconds, 0 or more, got " + MessageText::Quoted(words[1]));
    const auto frames = ScriptTiming::FramesToWait(c.seconds, frameSeconds_);
    // No value means the wait needs more frames than one command may run.
    if (!frames)
      return Fail("wait " + MessageText::Shown(words[1]) + tooManyFrames + "wait at most " +
                  longest + " seconds in one command");
    c.kind = CommandKind::Wait;
    c.count = *frames;
    return Done(c);
  }
  if (name == "key") {
    if (auto e = wantArgs(1, 1, "key NAME"); !e.empty()) return Fail(e);
    const auto key = engine::Input::KeyFromName(words[1]);
    if (!key)
      return Fail("unknown key " + MessageText::Quoted(words[1]) +
                  " (A-Z, 0-9, Space, Escape, Return, F1-F12, Left, Right, Up, Down, Tab, "
                  "Backspace, Delete, Home, End, PadA, PadB, PadX, PadStart)");
    c.kind = CommandKind::Key;
    c.key = *key;
    return Done(c);
  }
  if (name == "type") {
    if (auto e = wantArgs(1, 1, "type TEXT (quote text with spaces: type \"1N0M4 7P8KG\")");
        !e.empty())
      return Fail(e);
    // Only a quoted "" gets here, since a bare word has at least one character.
    if (words[1].empty()) return Fail("type needs some text; an empty word types nothing");
    c.kind = CommandKind::Type;
    c.value = words[1];
    return Done(c);
  }
  if (name == "pointer") {
    if (auto e = wantArgs(2, 2, "pointer X Y"); !e.empty()) return Fail(e);
    if (!ParseDouble(words[1], c.x) || !ParseDouble(words[2], c.y))
      return Fail("pointer needs two numbers (screen pixels), got " +
                  MessageText::Quoted(words[1]) + " " + MessageText::Quoted(words[2]));
    // Negative and off-screen positions are allowed up to this bound, and the bound itself is
    // accepted.
    if (std::fabs(c.x) > kMaxPointerPixels || std::fabs(c.y) > kMaxPointerPixels)
      return Fail("pointer " + MessageText::Shown(words[1]) + " " + MessageText::Shown(words[2]) +
                  " is too far off the screen; keep X and Y within " + Number(kMaxPointerPixels) +
                  " pixels");
    c.kind = CommandKind::Pointer;
    return Done(c);
  }
  if (name == "press" || name == "tap" || name == "click") {
    if (auto e = wantArgs(1, 1,
                          name == "press" ? "press PATH"
                          : name == "tap" ? "tap PATH"
                                          : "click PATH");
        !e.empty())
      return Fail(e);
    if (auto e = PathProblem(words[1]); !e.empty()) return Fail(e);
    c.kind = name == "press" ? CommandKind::Press
             : name == "tap" ? CommandKind::Tap
                             : CommandKind::Click;
    c.path = words[1];
    return Done(c);
  }
  if (name == "drag") {
    if (auto e = wantArgs(1, 2, "drag PATH [SECONDS]"); !e.empty()) return Fail(e);
    if (auto e = PathProblem(words[1]); !e.empty()) return Fail(e);
    c.kind = CommandKind::Drag;
    c.path = words[1];
    // Used when no duration is given. The message below and the help text spell out the same 0.3
    // and must change with it.
    c.seconds = 0.3;
    if (args == 2 && (!ParseDouble(words[2], c.seconds) || c.seconds < 0))
      return Fail("drag needs seconds, 0 or more, got " + MessageText::Quoted(words[2]));
    const auto steps = ScriptTiming::DragSteps(c.seconds, frameSeconds_);
    if (!steps)
      return Fail("drag over " + MessageText::Shown(args == 2 ? words[2] : "0.3") + " seconds" +
                  tooManyFrames + "drag for at most " + longest + " seconds");
    // For a drag the count holds pointer steps rather than frames to run.
    c.count = *steps;
    return Done(c);
  }
  if (name == "screenshot") {
    // The path names a picture file, not a node, so the node path rules are not applied and a
    // leading '/' is fine.
    if (auto e = wantArgs(1, 1, "screenshot PATH"); !e.empty()) return Fail(e);
    c.kind = CommandKind::Screenshot;
    c.path = words[1];
    return Done(c);
  }
  if (name == "expect") {
    if (auto e = wantArgs(2, 3, "expect KEY.PATH VALUE [TOLERANCE]"); !e.empty()) return Fail(e);
    std::string problem;
    // Parsed only to find mistakes now; the result is dropped and the command carries the words as
    // written. An optional third argument selects the form with a tolerance.
    const bool parsed =
        args == 3 ? DumpExpectation::ParseWithin(words[1], words[2], words[3], problem).has_value()
                  : DumpExpectation::Parse(words[1], words[2], problem).has_value();
    if (!parsed) return Fail(problem);
    c.kind = CommandKind::Expect;
    c.path = words[1];
    c.value = words[2];
    // Left empty without a third argument, which is how the command says that no tolerance was
    // given.
    if (args == 3) c.tolerance = words[3];
    return Done(c);
  }
  if (name == "absent") {
    if (auto e = wantArgs(1, 1, "absent KEY.PATH"); !e.empty()) return Fail(e);
    std::string problem;
    if (!DumpExpectation::ParseAbsent(words[1], problem)) return Fail(problem);
    c.kind = CommandKind::Absent;
    c.path = words[1];
    return Done(c);
  }
  // Commands made of a single word share one table, so another of this kind needs only a row here
  // and its command kind.
  const struct {
    const char* word;
    CommandKind kind;
  } bare[] = {{"release", CommandKind::Release},
              {"dump", CommandKind::Dump},
              {"pause", CommandKind::Pause},
              {"resume", CommandKind::Resume},
              {"quit", CommandKind::Quit}};
  for (const auto& b : bare) {
    if (name != b.word) continue;
    // Extra words are refused rather than ignored, so `release Plug1` is an error.
    if (args != 0) return Fail(std::string(b.word) + " takes no arguments");
    c.kind = b.kind;
    return Done(c);
  }
  // Names are compared exactly, so Frames with a capital ends up here, as does a line that starts
  // with "".
  return Fail("unknown command " + MessageText::Quoted(name) +
              " (frames, wait, key, type, pointer, press, drag, release, tap, click, dump, "
              "pause, resume, quit, screenshot, expect, absent)");
}

}  // namespace app
