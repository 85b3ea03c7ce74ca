/*
 * Chooses a string table, loads it into a TextCatalog and hands that to the engine; an explicit
 * request replaces the choice made from the player's locales.
 */
#include "app/GameLanguage.h"

#include "engine/core/Engine.h"
#include "engine/text/LanguageChoice.h"
#include "engine/text/TextCatalog.h"

namespace app {

std::filesystem::path GameLanguage::StringsFolder(const std::filesystem::path& content) {
  return content / "strings";
}

bool GameLanguage::Install(engine::Engine& engine, const std::filesystem::path& content,
                           const std::string& requested, const std::vector<std::string>& locales,
                           std::string& error) {
  const std::filesystem::path folder = StringsFolder(content);
  const std::vector<std::string> available = engine::LanguageChoice::Available(folder);
  std::string language = engine::LanguageChoice::Pick(locales, available);
  if (!requested.empty()) {
    language = engine::LanguageChoice::Serve(requested, available);
    // A request no table serves stops the start instead of falling back to the language picked
    // from the locales.
    if (language.empty()) {
      std::string known;
      for (const std::string& code : available) known += (known.empty() ? "" : ", ") + code;
      error = "--lang " + requested + ": no string table serves that language (" +
              (known.empty() ? "none in " + folder.string() : "there are " + known) + ")";
      return false;
    }
  }
  auto catalog = std::make_unique<engine::TextCatalog>();
  if (!catalog->Load(folder, language, error)) return false;
  // Added only after a successful load, so a failed one never puts its catalog into the engine.
  engine.AddService<engine::TextCatalog>(std::move(catalog));
  return true;
}

}  // namespace app
