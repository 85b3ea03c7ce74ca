#pragma once
// Which string table serves a player: their preferred locales, best first, as
// the platform gives them ("de_DE.UTF-8", "zh-Hans-CN", "fr"), against the
// tables the content folder ships. A language's own table serves every region
// of it; Chinese in traditional script is not served by the simplified table
// (it goes on to the player's next locale). When no table serves, the texts are
// shown as written, in English.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class LanguageChoice {
 public:
  /// The table code for `locale` among `available` (the source language for English); empty
  /// when none serves it.
  static std::string Serve(std::string locale, const std::vector<std::string>& available);
  /// The table code for the first of `locales` that one of `available` serves; the source
  /// language when none does.
  static std::string Pick(const std::vector<std::string>& locales,
                          const std::vector<std::string>& available);
  /// The codes of the tables in `folder` (the names of its .json files), sorted.
  static std::vector<std::string> Available(const std::filesystem::path& folder);
};

}  // namespace engine
