#include "app/headless/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace app {

namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseDouble(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

bool ParseCount(std::string_view text, long long& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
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

std::string Quoted(std::string_view s) {
  return "'" + std::string(s) + "'";
}

}  // namespace

ParsedLine ScriptParser::Parse(std::string_view line, int lineNumber) {
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  const auto words = SplitWords(line);
  if (words.empty()) return {};

  ScriptCommand c;
  c.line = lineNumber;
  const std::string_view name = words[0];
  const std::size_t args = words.size() - 1;
  const auto wantArgs = [&](std::size_t min, std::size_t max, const char* usage) -> std::string {
    if (args < min || args > max) return "usage: " + std::string(usage);
    return "";
  };

  if (name == "frames") {
    if (auto e = wantArgs(1, 1, "frames N"); !e.empty()) return Fail(e);
    if (!ParseCount(words[1], c.count) || c.count < 0)
      return Fail("frames needs a whole number of frames, 0 or more, got " + Quoted(words[1]));
    c.kind = CommandKind::Frames;
    return Done(c);
  }
  if (name == "wait") {
    if (auto e = wantArgs(1, 1, "wait SECONDS"); !e.empty()) return Fail(e);
    if (!ParseDouble(words[1], c.seconds) || c.seconds < 0)
      return Fail("wait needs seconds, 0 or more, got " + Quoted(words[1]));
    c.kind = CommandKind::Wait;
    return Done(c);
  }
  if (name == "key") {
    if (auto e = wantArgs(1, 1, "key NAME"); !e.empty()) return Fail(e);
    const auto key = engine::Input::KeyFromName(words[1]);
    if (!key)
      return Fail("unknown key " + Quoted(words[1]) + " (A-Z, 0-9, Space, Escape, Return, F1-F12)");
    c.kind = CommandKind::Key;
    c.key = *key;
    return Done(c);
  }
  if (name == "pointer") {
    if (auto e = wantArgs(2, 2, "pointer X Y"); !e.empty()) return Fail(e);
    if (!ParseDouble(words[1], c.x) || !ParseDouble(words[2], c.y))
      return Fail("pointer needs two numbers (screen pixels), got " + Quoted(words[1]) + " " +
                  Quoted(words[2]));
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
    c.kind = name == "press" ? CommandKind::Press
             : name == "tap" ? CommandKind::Tap
                             : CommandKind::Click;
    c.path = std::string(words[1]);
    return Done(c);
  }
  if (name == "drag") {
    if (auto e = wantArgs(1, 2, "drag PATH [SECONDS]"); !e.empty()) return Fail(e);
    c.kind = CommandKind::Drag;
    c.path = std::string(words[1]);
    c.seconds = 0.3;
    if (args == 2 && (!ParseDouble(words[2], c.seconds) || c.seconds < 0))
      return Fail("drag needs seconds, 0 or more, got " + Quoted(words[2]));
    return Done(c);
  }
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
    if (args != 0) return Fail(std::string(b.word) + " takes no arguments");
    c.kind = b.kind;
    return Done(c);
  }
  return Fail("unknown command " + Quoted(name) +
              " (frames, wait, key, pointer, press, drag, release, tap, click, dump, pause, "
              "resume, quit)");
}

}  // namespace app
