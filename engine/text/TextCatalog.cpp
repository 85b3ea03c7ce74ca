/*
 * Translates game texts by looking them up in a JSON table keyed by the English source. Load fills
 * a catalog through Add, which stores the key as written and, when it holds usable placeholders,
 * also as a pattern of literals and names. Translate tries the exact key, then the patterns in
 * their stored order, and falls back to the source text. Match reads the values out of a finished
 * text and puts them into the translation, whose order may differ.
 */
#include "engine/text/TextCatalog.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/fields/JsonFile.h"
#include "engine/text/TextFormat.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPlaceholders = 8;

// A placeholder stands for a number as the game writes it ("12", "01:30", "-3", "4K",
// "1.5M", "3/12"): a text with words where a number should be is another text, not this key
// ("Level map" is not "Level {n}").
bool IsNumberText(std::string_view value) {
  bool digit = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == 'K' || c == 'M' || c == 'B' || c == 'G') {
      // A suffix must come last and follow a digit, so "4K" passes while "K" and "4K2" fail.
      if (i + 1 != value.size() || !digit) return false;
    } else if (c != '.' && c != ',' && c != ':' && c != '/' && c != '+' && c != '-')
      return false;
  }
  return digit;
}

// Decodes UTF-8 leniently: the tables are checked when loaded, this only collects glyphs.
void AddCodePoints(std::string_view text, std::set<char32_t>& out) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : -1;
    // A stray continuation byte or a sequence cut off by the end of the text is skipped one byte
    // at a time, which keeps the reads below in bounds.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.insert(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
}

}  // namespace

bool TextCatalog::Load(const std::filesystem::path& folder, const std::string& language,
                       std::string& error) {
  if (language == kSourceLanguage) {
    *this = TextCatalog();
    return true;
  }
  const std::string path = (folder / (language + ".json")).string();
  Json table;
  if (!ReadJsonFile(path, table, error)) return false;
  if (!table.is_object() || !table.contains("strings") || !table["strings"].is_object()) {
    error = path + ": needs an object \"strings\" of English texts and their translations";
    return false;
  }
  // The table is built aside and moved in only once complete, so a failed load leaves the current
  // texts untouched.
  TextCatalog loaded;
  loaded.language_ = language;
  for (const auto& [source, translation] : table["strings"].items()) {
    if (!translation.is_string()) {
      error = AssetFileError(path, "/strings/" + source, "the translation is not a text");
      return false;
    }
    loaded.Add(source, translation.get<std::string>());
  }
  *this = std::move(loaded);
  return true;
}

void TextCatalog::Add(const std::string& source, const std::string& translation) {
  Pattern pattern;
  std::string literal;
  for (std::size_t i = 0; i < source.size();) {
    std::string_view name;
    std::size_t length = 0;
    if (TextFormat::PlaceholderAt(source, i, name, length)) {
      // Literals surround the names, so there is one more of them: "Level {n}" becomes "Level "
      // and "" around n. Match relies on this when it reads lit[k + 1].
      pattern.literals.push_back(literal);
      pattern.names.emplace_back(name);
      pattern.literalLength += literal.size();
      literal.clear();
      i += length;
    } else {
      literal += source[i++];
    }
  }
  pattern.literals.push_back(literal);
  pattern.literalLength += literal.size();
  // Two placeholders side by side could split their values anywhere: such a key is only ever
  // met as written.
  bool readable = !pattern.names.empty() && pattern.names.size() <= kMaxPlaceholders;
  // Only inner literals are checked; the first and last may be empty because the text's own ends
  // bound those values.
  for (std::size_t k = 1; k + 1 < pattern.literals.size(); ++k)
    if (pattern.literals[k].empty()) readable = false;
  exact_[source] = translation;
  if (!readable) return;
  pattern.translation = translation;
  // Adding a key again replaces its pattern, as the assignment above replaces its exact entry.
  std::erase_if(patterns_, [&](const Pattern& p) {
    return p.literals == pattern.literals && p.names == pattern.names;
  });
  // Keeps the patterns sorted by literal length, longest first; equal lengths stay in the order
  // they were added.
  const auto at = std::find_if(patterns_.begin(), patterns_.end(), [&](const Pattern& p) {
    return p.literalLength < pattern.literalLength;
  });
  patterns_.insert(at, std::move(pattern));
}

bool TextCatalog::Match(const Pattern& pattern, std::string_view source, std::string& out) const {
  const std::vector<std::string>& lit = pattern.literals;
  if (!source.starts_with(lit.front())) return false;
  std::array<std::string_view, kMaxPlaceholders> values;
  std::size_t pos = lit.front().size();
  const std::size_t count = pattern.names.size();
  for (std::size_t k = 0; k < count; ++k) {
    const std::string& next = lit[k + 1];
    std::size_t end = 0;
    // The size check demands at least one character for the value and stops the closing literal
    // from overlapping text already consumed.
    if (k + 1 == count) {
      // The last value runs up to the closing literal at the very end.
      if (!source.ends_with(next) || source.size() < pos + next.size() + 1) return false;
      end = source.size() - next.size();
    } else {
      // Searching from pos + 1 keeps the value non-empty, and the earliest hit is final. For
      // "Level {a} of {b}" and "Level 3 of 12", pos is 6, " of " is found at 7, and b starts at
      // 11.
      end = source.find(next, pos + 1);
      if (end == std::string_view::npos) return false;
    }
    values[k] = source.substr(pos, end - pos);
    if (!IsNumberText(values[k])) return false;
    pos = end + next.size();
  }
  // `out` is written only after the whole pattern has matched. The values are views into `source`,
  // so `source` must not point into `out`.
  out.clear();
  const std::string& t = pattern.translation;
  for (std::size_t i = 0; i < t.size();) {
    std::string_view name;
    std::size_t length = 0;
    if (TextFormat::PlaceholderAt(t, i, name, length)) {
      // A name the key lacks is not replaced: its text is copied as written. If a key repeats a
      // name, the first value is used.
      const auto it = std::find(pattern.names.begin(), pattern.names.end(), name);
      if (it != pattern.names.end()) {
        out.append(values[static_cast<std::size_t>(it - pattern.names.begin())]);
        i += length;
        continue;
      }
    }
    out += t[i++];
  }
  return true;
}

void TextCatalog::Translate(std::string_view source, std::string& out) const {
  if (!Empty()) {
    if (const auto it = exact_.find(source); it != exact_.end()) {
      out.assign(it->second);
      return;
    }
    // Order matters here: "Level 3/10" must meet "Level {n}/10" (9 literal characters) before
    // "Level {n}" (6), which would accept "3/10" as its number.
    for (const Pattern& pattern : patterns_)
      if (Match(pattern, source, out)) return;
  }
  out.assign(source);
}

std::string TextCatalog::Translate(std::string_view source) const {
  std::string out;
  Translate(source, out);
  return out;
}

std::u32string TextCatalog::CodePoints() const {
  std::set<char32_t> seen;
  // exact_ also holds the keys that became patterns, so their translations are covered. Characters
  // that come only from filled-in values are not collected.
  for (const auto& [source, translation] : exact_) AddCodePoints(translation, seen);
  return std::u32string(seen.begin(), seen.end());
}

}  // namespace engine
