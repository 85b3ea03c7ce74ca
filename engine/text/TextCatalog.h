#pragma once
// The game's texts in the player's language. Tables are keyed by the English
// source text, so scenes and code go on writing English and a label is put
// into the language only as it is drawn: what the game reads back (a label's
// text, the runner's dumps, a script's "press the button labelled ...") stays
// the source. A key may hold named placeholders for numbers ("LEVEL {n}
// CLEAR!", see TextFormat): a text that reads as that key with a number in each
// placeholder's place is shown as the translation with the same numbers put in.
// A text no table knows is shown as written, so English stands in for every
// text not yet translated, and an English catalog is empty and costs nothing.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

class TextCatalog : public EngineService {
 public:
  /// The language of the texts as written (the source of every table).
  static constexpr const char* kSourceLanguage = "en";

  /// Reads the table of `language` (its code, "de") from `folder`/<language>.json; the source
  /// language needs none. False with `error` naming the file and what is wrong; the catalog is
  /// then left as it was.
  bool Load(const std::filesystem::path& folder, const std::string& language, std::string& error);
  /// Adds one translation (a table's line).
  void Add(const std::string& source, const std::string& translation);

  /// The language the texts are shown in.
  const std::string& Language() const { return language_; }
  /// Whether every text is shown as written.
  bool Empty() const { return exact_.empty() && patterns_.empty(); }
  /// Sets `out` to the text to show for `source`, reusing its storage.
  void Translate(std::string_view source, std::string& out) const;
  /// The text to show for `source`.
  std::string Translate(std::string_view source) const;
  /// Every code point the translations use, each once, in order.
  std::u32string CodePoints() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // A key with placeholders, cut at them: literals.size() == names.size() + 1.
  struct Pattern {
    std::vector<std::string> literals;
    std::vector<std::string> names;
    std::string translation;
    std::size_t literalLength = 0;
  };
  bool Match(const Pattern& pattern, std::string_view source, std::string& out) const;

  std::string language_ = kSourceLanguage;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> exact_;
  std::vector<Pattern> patterns_;  // most literal text first, so the closest key wins
};

}  // namespace engine
