#pragma once
// Puts the game's texts into the player's language: the string table chosen
// from --lang when given, else from the player's locales (the window's; a
// script's run passes none and so stays in English, which keeps its output
// the same on every machine), read from the content folder's strings/ and
// installed as the engine's TextCatalog before anything is drawn.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class GameLanguage {
 public:
  /// The folder of the string tables in a content folder.
  static std::filesystem::path StringsFolder(const std::filesystem::path& content);
  /// Installs the catalog for `requested` (a locale or table code, "de_DE.UTF-8", "zh_CN";
  /// empty: the first of `locales` a table serves, else English). False with `error` when
  /// `requested` names a language no table serves or its table cannot be read.
  static bool Install(engine::Engine& engine, const std::filesystem::path& content,
                      const std::string& requested, const std::vector<std::string>& locales,
                      std::string& error);
};

}  // namespace app
