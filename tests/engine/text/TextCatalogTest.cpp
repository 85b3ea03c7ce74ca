// The string tables: a text shown in the player's language by its English
// source, placeholders carrying numbers into a translation's own word order,
// the English fallback, a table file's errors, and which table a locale gets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/LanguageChoice.h"
#include "engine/text/TextCatalog.h"
#include "engine/text/TextFormat.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Values are matched by name and not by position: the second check passes b before a and still
// gets "3 of 9".
TEST(TextFormatTest, FillsNamedPlaceholdersAndLeavesOtherBracesAlone) {
  EXPECT_EQ(TextFormat::Fill("LEVEL {n} CLEAR!", {{"n", "12"}}), "LEVEL 12 CLEAR!");
  EXPECT_EQ(TextFormat::Fill("{a} of {b}", {{"b", "9"}, {"a", "3"}}), "3 of 9");
  // An unknown name, empty braces and a brace that never closes are all copied through. The value
  // given for n goes unused, because "{n" is not a placeholder without its closing brace.
  EXPECT_EQ(TextFormat::Fill("{missing} {} {n", {{"n", "1"}}), "{missing} {} {n");
  // Names come back in the order they stand in the text, and the lone brace at the end adds none.
  EXPECT_EQ(TextFormat::Placeholders("{time} left, {n} moves {"),
            (std::vector<std::string>{"time", "n"}));
}

// Plain pointers are enough here, as the cases hold string literals, which live as long as the
// program.
struct Case {
  const char* shown;
  const char* expected;
};

// A shown text arrives with its numbers already filled in, so the catalog has to recognise which
// key it reads as. "5 moves left" reads as "{n} moves left" with n = 5, and that 5 goes into "noch
// {n} Züge". Captured values follow their names: "3 of 9" gives a = 3 and b = 9, so "{b}: {a}"
// becomes "9: 3".
TEST(TextCatalogTest, TranslatesWholeTextsAndTextsReadingAsAKeyWithPlaceholders) {
  TextCatalog catalog;
  catalog.Add("Settings", "Einstellungen");
  catalog.Add("LEVEL {n} CLEAR!", "LEVEL {n} GESCHAFFT!");
  catalog.Add("{n} Moves", "{n} Züge");
  catalog.Add("{n} moves left", "noch {n} Züge");
  catalog.Add("{a} of {b}", "{b}: {a}");
  catalog.Add("Tap this plug {n} times", "Diesen Stecker {n}-mal antippen");
  // Translates to itself, which lets "Level 01" show that a captured number is carried over as
  // text: read as an integer it would lose its leading zero.
  catalog.Add("Level {n}", "Level {n}");
  // Shares its beginning with the key above but has no placeholder. "Level map" must be found as a
  // whole text, while "Level maps" fits neither key, since "maps" is no number.
  catalog.Add("Level map", "Levelkarte");
  // Numbers are taken in their displayed forms: 4K, 1.5M, 01:30 and -3 all fill a placeholder. A K
  // without a digit, or the two letters of 4KB, do not, so those texts come back unchanged.
  const Case cases[] = {
      {"Settings", "Einstellungen"},
      {"Level 01", "Level 01"},
      {"99 moves left", "noch 99 Züge"},
      {"4K of 1.5M", "1.5M: 4K"},
      {"01:30 of -3", "-3: 01:30"},
      // A placeholder holds a number: words in its place make another text.
      {"Level map", "Levelkarte"},
      {"Level maps", "Level maps"},
      {"Tap this plug many times", "Tap this plug many times"},
      {"K Moves", "K Moves"},
      {"4KB Moves", "4KB Moves"},
      {"LEVEL 12 CLEAR!", "LEVEL 12 GESCHAFFT!"},
      {"5 Moves", "5 Züge"},
      // The key with the most literal text wins over a shorter one it also reads as.
      {"5 moves left", "noch 5 Züge"},
      {"3 of 9", "9: 3"},
      {"Tap this plug 2 times", "Diesen Stecker 2-mal antippen"},
      // Not quite a key: shown as written.
      {"LEVEL  CLEAR!", "LEVEL  CLEAR!"},
      {"LEVEL 3 CLEAR", "LEVEL 3 CLEAR"},
      {"settings", "settings"},
      {"", ""},
      {"A text no table knows", "A text no table knows"},
  };
  for (const Case& c : cases) EXPECT_EQ(catalog.Translate(c.shown), c.expected) << c.shown;
}

TEST(TextCatalogTest, AnEmptyCatalogShowsEveryTextAsWritten) {
  TextCatalog catalog;
  EXPECT_TRUE(catalog.Empty());
  EXPECT_EQ(catalog.Language(), "en");
  // Starts out filled so that the check below proves the text is replaced and not appended to,
  // even when no translation is found.
  std::string out = "old";
  catalog.Translate("LEVEL 1 CLEAR!", out);
  EXPECT_EQ(out, "LEVEL 1 CLEAR!");
  EXPECT_TRUE(catalog.CodePoints().empty());
}

// 关 occurs in both translations but is listed once, and the space counts as a character too. The
// order is by code point, not by appearance: 返 (8FD4) is written before 回 (56DE) but sorts after
// it. The Latin letters of the keys are left out.
TEST(TextCatalogTest, CodePointsAreThoseOfTheTranslationsEachOnceInOrder) {
  TextCatalog catalog;
  catalog.Add("Close", "关闭");
  catalog.Add("Back", "返回 关");
  EXPECT_EQ(catalog.CodePoints(), std::u32string(U" \u5173\u56DE\u8FD4\u95ED"));
}

// Gives each test a folder named after the process id and the test, so test processes running side
// by side do not overwrite each other's tables.
class TextCatalogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("plugs-strings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // test goes on to load it.
    std::ofstream(dir_ / name) << text;
  }
  fs::path dir_;
};

TEST_F(TextCatalogFileTest, LoadsATableAndRefusesABrokenOneKeepingWhatItHad) {
  Write("de.json",
        R"({"name": "Deutsch", "strings": {"Close": "Schließen", "{n} Moves": "{n} Züge"}})");
  // This table and the next two break in different ways: a translation that is not a string, a
  // list where an object belongs, and JSON that is cut short. The name "missing" in the loop below
  // adds a table with no file.
  Write("xx.json", R"({"strings": {"Close": 3}})");
  Write("yy.json", R"({"strings": ["Close"]})");
  Write("zz.json", R"({"strings": {"Close": "A", )");
  TextCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.Load(dir_, "de", error)) << error;
  EXPECT_EQ(catalog.Language(), "de");
  EXPECT_EQ(catalog.Translate("Close"), "Schließen");
  EXPECT_EQ(catalog.Translate("7 Moves"), "7 Züge");
  for (const char* bad : {"xx", "yy", "zz", "missing"}) {
    // Without this, a message left by an earlier round could hide that a later failure reports
    // nothing.
    error.clear();
    EXPECT_FALSE(catalog.Load(dir_, bad, error)) << bad;
    // The message has to name the table that failed, so that a broken file can be found from the
    // error alone.
    EXPECT_NE(error.find(bad), std::string::npos) << error;
    // "Schließen" is still there from the German table: a failed load must not leave the catalog
    // empty or half replaced.
    EXPECT_EQ(catalog.Translate("Close"), "Schließen") << bad;
  }
  // The source language needs no table.
  ASSERT_TRUE(catalog.Load(dir_, "en", error));
  // The German entries are gone, so loading the source language clears the catalog although no
  // en.json was written.
  EXPECT_TRUE(catalog.Empty());
}

// The names are the file names without ".json", sorted even though fr is written first. Other
// files are passed over, and a folder that does not exist gives an empty list instead of an
// exception.
TEST_F(TextCatalogFileTest, AvailableNamesTheTablesOfAFolder) {
  Write("fr.json", "{}");
  Write("de.json", "{}");
  Write("notes.txt", "");
  EXPECT_EQ(LanguageChoice::Available(dir_), (std::vector<std::string>{"de", "fr"}));
  EXPECT_TRUE(LanguageChoice::Available(dir_ / "none").empty());
}

// The locales stand in order of preference, the most wanted first.
struct LocaleCase {
  std::vector<std::string> locales;
  const char* expected;
};

// Pick walks the locales in order and falls back to "en" when none is served. For {"zh_TW", "ja"}
// the only Chinese table is the simplified one, so zh_TW is passed over and ja is chosen. An
// English locale counts as served, which is why {"en_GB", "de"} gives "en" and not "de".
TEST(LanguageChoiceTest, TheFirstLocaleATableServesChoosesIt) {
  const std::vector<std::string> shipped = {"de", "en", "es", "fr", "ja", "zh_CN"};
  const LocaleCase cases[] = {
      {{"de_DE.UTF-8"}, "de"},
      {{"de_AT"}, "de"},
      {{"fr-CA"}, "fr"},
      {{"es_MX.utf8@euro"}, "es"},
      {{"ja_JP"}, "ja"},
      {{"zh_CN.UTF-8"}, "zh_CN"},
      {{"zh"}, "zh_CN"},
      {{"zh-Hans-SG"}, "zh_CN"},
      // Traditional script is not served by the simplified table: the next locale is.
      {{"zh_TW", "ja"}, "ja"},
      {{"zh-Hant"}, "en"},
      {{"nl_NL", "fr_FR"}, "fr"},
      {{"en_GB", "de"}, "en"},
      {{"C"}, "en"},
      {{"POSIX", "es"}, "es"},
      {{}, "en"},
      {{"pt_BR"}, "en"},
  };
  // The label checks for an empty list first, because front() on an empty vector is undefined and
  // one case has no locales.
  for (const LocaleCase& c : cases)
    EXPECT_EQ(LanguageChoice::Pick(c.locales, shipped), c.expected)
        << (c.locales.empty() ? "none" : c.locales.front());
  // An exact match goes before the bare language, and a table for another region of the same
  // language is better than none. Serve answers with an empty string when nothing fits, and the
  // fallback to English belongs to Pick.
  EXPECT_EQ(LanguageChoice::Serve("pt_BR", {"pt_BR", "pt"}), "pt_BR");
  EXPECT_EQ(LanguageChoice::Serve("pt_PT", {"pt_BR"}), "pt_BR");
  EXPECT_EQ(LanguageChoice::Serve("nl", shipped), "");
}

}  // namespace
