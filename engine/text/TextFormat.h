#pragma once
// Texts with named placeholders ("LEVEL {n} CLEAR!"): the one spelling the
// string tables and the code share, so a sentence built around a number is
// one key for every language rather than pieces glued together in English
// word order. A brace not opening a "{name}" of letters, digits and '_' is
// plain text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TextFormat {
 public:
  /// One placeholder's value.
  using Value = std::pair<std::string_view, std::string>;

  /// The names of the placeholders of `text` ("{n}" gives "n"), in the order they stand.
  static std::vector<std::string> Placeholders(std::string_view text);
  /// `pattern` with each placeholder replaced by its value; a name without a value stays as
  /// written.
  static std::string Fill(std::string_view pattern, std::initializer_list<Value> values);
  /// The placeholder starting at `at` ('{'): its name and length; false when it is plain text.
  static bool PlaceholderAt(std::string_view text, std::size_t at, std::string_view& name,
                            std::size_t& length);
};

}  // namespace engine
