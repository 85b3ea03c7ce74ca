/*
 * Scans text left to right for "{name}" marks, with one shared test for what counts as a mark, so
 * listing names and filling in values agree.
 */
#include "engine/text/TextFormat.h"

namespace engine {

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool TextFormat::PlaceholderAt(std::string_view text, std::size_t at, std::string_view& name,
                               std::size_t& length) {
  if (at >= text.size() || text[at] != '{') return false;
  std::size_t end = at + 1;
  while (end < text.size() && IsNameChar(text[end])) ++end;
  // Refuses "{}", a name the text ends inside, and one broken by another character, as in "{a b}".
  if (end == at + 1 || end >= text.size() || text[end] != '}') return false;
  name = text.substr(at + 1, end - at - 1);
  length = end - at + 1;
  return true;
}

std::vector<std::string> TextFormat::Placeholders(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view name;
    std::size_t length = 0;
    if (!PlaceholderAt(text, i, name, length)) continue;
    names.emplace_back(name);
    // The loop's ++i adds the last step: "{n}" has length 3, so i moves 2 here.
    i += length - 1;
  }
  return names;
}

std::string TextFormat::Fill(std::string_view pattern, std::initializer_list<Value> values) {
  std::string out;
  out.reserve(pattern.size() + 8);
  for (std::size_t i = 0; i < pattern.size();) {
    std::string_view name;
    std::size_t length = 0;
    if (PlaceholderAt(pattern, i, name, length)) {
      const Value* found = nullptr;
      // Runs through to the end, so the last of several values with one name wins.
      for (const Value& v : values)
        if (v.first == name) found = &v;
      if (found) {
        out += found->second;
        i += length;
        continue;
      }
    }
    // A placeholder without a value also lands here, copied one character at a time.
    out += pattern[i++];
  }
  return out;
}

}  // namespace engine
