// The shipped string tables against the English source list (strings/en.json,
// whose values are notes for translators): every table has every key and no
// other, every translation keeps its key's placeholders, every letter can be
// drawn with the interface's font and the language's fallback face, and the
// desktop entry and metainfo carry each table's name and summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/gl/GlyphAtlas.h"
#include "app/platform/FontLocator.h"
#include "engine/text/LanguageChoice.h"
#include "engine/text/TextCatalog.h"
#include "engine/text/TextFormat.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both paths derive from the content folder given by the build. It must not end in a slash:
// parent_path would then drop just the slash, and kInstall would point inside the content folder
// instead of beside it.
const fs::path kStrings = fs::path(PLUGS_CONTENT_DIR) / "strings";
const fs::path kInstall = fs::path(PLUGS_CONTENT_DIR).parent_path() / "app" / "install";

// The object under "strings", keyed by the English text. A missing or broken file, or one without
// that member, throws, which fails the calling test.
json Table(const std::string& code) {
  std::ifstream in(kStrings / (code + ".json"));
  return json::parse(in).at("strings");
}

// The source language is left out because its values are notes, not texts, and would fail the
// checks made on translations. Were this list empty, the loops over it would pass without checking
// anything; the next test guards against that by requiring five translations.
std::vector<std::string> Translations() {
  std::vector<std::string> codes = engine::LanguageChoice::Available(kStrings);
  std::erase(codes, std::string(engine::TextCatalog::kSourceLanguage));
  return codes;
}

// A file that cannot be opened gives an empty string and no error, so callers must check for that
// first.
std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StringTablesTest, TheShippedLanguagesAreThere) {
  const std::vector<std::string> codes = engine::LanguageChoice::Available(kStrings);
  // Further languages are allowed, and the other tests pick them up without a change here.
  for (const char* code : {"en", "de", "fr", "es", "zh_CN", "ja"})
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
}

TEST(StringTablesTest, EveryTableHasEveryKeyWithItsPlaceholdersAndNoOther) {
  const json source = Table("en");
  // An empty source table would let the loop over its keys pass without checking a text.
  ASSERT_GT(source.size(), 0u);
  for (const std::string& code : Translations()) {
    SCOPED_TRACE(code);
    const json table = Table(code);
    for (const auto& [key, note] : source.items()) {
      // ASSERT, because the at() below throws on a missing key. Dumping the key as JSON shows line
      // breaks and quotes in it as escapes.
      ASSERT_TRUE(table.contains(key)) << "missing: " << json(key).dump();
      const std::string text = table.at(key).get<std::string>();
      EXPECT_FALSE(text.empty()) << json(key).dump();
      // The key is itself the English text, so its placeholders are the ones wanted. Both lists
      // are sorted because a translation may put them in another order; duplicates stay, so a
      // placeholder used twice must appear twice.
      std::vector<std::string> wanted = engine::TextFormat::Placeholders(key);
      std::vector<std::string> given = engine::TextFormat::Placeholders(text);
      std::sort(wanted.begin(), wanted.end());
      std::sort(given.begin(), given.end());
      EXPECT_EQ(given, wanted) << json(key).dump() << " -> " << json(text).dump();
    }
    // The loop above finds missing keys and this one finds extra keys; together they make the two
    // key sets equal.
    for (const auto& [key, text] : table.items())
      EXPECT_TRUE(source.contains(key)) << "not an English text: " << json(key).dump();
    // The tables were read as plain JSON so far; the game's own loader must accept the file too.
    engine::TextCatalog catalog;
    std::string error;
    EXPECT_TRUE(catalog.Load(kStrings, code, error)) << error;
  }
}

TEST(StringTablesTest, EveryLetterCanBeDrawn) {
  app::FontFaces faces;
  std::string error;
  ASSERT_TRUE(app::FontLocator::InterfaceFaces(faces, error)) << error;
  for (const std::string& code : Translations()) {
    SCOPED_TRACE(code);
    engine::TextCatalog catalog;
    ASSERT_TRUE(catalog.Load(kStrings, code, error)) << error;
    // Regular and bold are separate font files and may cover different letters, so each weight
    // gets its own atlas and fallback.
    for (bool bold : {false, true}) {
      app::GlyphExtras extras;
      extras.codePoints = catalog.CodePoints();
      const app::FontFace fallback = app::FontLocator::ForLanguage(code, bold);
      // An empty file name means there is no fallback face to add; the interface font must then
      // cover the language alone.
      if (!fallback.file.empty()) extras.fallbacks.push_back(fallback);
      app::GlyphAtlas atlas;
      ASSERT_TRUE(atlas.Load(bold ? faces.bold : faces.regular, 16.0f, error, extras)) << error;
      for (char32_t cp : extras.codePoints) {
        // A line break moves the text on and has no glyph to find.
        if (cp == U'\n') continue;
        EXPECT_TRUE(atlas.Has(cp)) << "U+" << std::hex << static_cast<unsigned>(cp)
                                   << (bold ? " bold" : "") << " (install fonts-noto-cjk)";
      }
    }
  }
}

TEST(StringTablesTest, TheDesktopEntryAndMetainfoCarryTheTranslatedNameAndSummary) {
  const std::string desktop = FileText(kInstall / "plugpuzzle.desktop");
  const std::string metainfo = FileText(kInstall / "plugpuzzle.metainfo.xml.in");
  ASSERT_FALSE(desktop.empty());
  ASSERT_FALSE(metainfo.empty());
  const json source = Table("en");
  const std::string name = "Plug Puzzle";
  // The two sentences differ in their last word alone, "charging" here and "on" below, and are
  // separate keys with separate translations.
  const std::string comment = "Drag the plugs into the power strips until every device is charging";
  const std::string summary = "Drag the plugs into the power strips until every device is on";
  ASSERT_TRUE(source.contains(name) && source.contains(comment) && source.contains(summary));
  // The line breaks on both sides make this a whole-line match; without the first one, "Name="
  // would also be found inside a "GenericName=" line.
  EXPECT_NE(desktop.find("\nName=" + name + "\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nComment=" + comment + "\n"), std::string::npos);
  EXPECT_NE(metainfo.find("<summary>" + summary + "</summary>"), std::string::npos);
  for (const std::string& code : Translations()) {
    SCOPED_TRACE(code);
    const json table = Table(code);
    // Builds a localized entry such as "\nName[de]=...\n" from the table's text. A text the table
    // lacks makes at() throw and fails the test.
    const auto line = [&](const char* key, const std::string& text) {
      return "\n" + std::string(key) + "[" + code + "]=" + table.at(text).get<std::string>() + "\n";
    };
    EXPECT_NE(desktop.find(line("Name", name)), std::string::npos);
    EXPECT_NE(desktop.find(line("GenericName", "Puzzle game")), std::string::npos);
    EXPECT_NE(desktop.find(line("Comment", comment)), std::string::npos);
    // The language code goes in as the table's file name spells it, zh_CN with its underscore, and
    // the text is compared without XML escaping.
    const auto element = [&](const char* tag, const std::string& text) {
      return "<" + std::string(tag) + " xml:lang=\"" + code + "\">" +
             table.at(text).get<std::string>() + "</" + tag + ">";
    };
    EXPECT_NE(metainfo.find(element("name", name)), std::string::npos);
    EXPECT_NE(metainfo.find(element("summary", summary)), std::string::npos);
  }
}

}  // namespace
