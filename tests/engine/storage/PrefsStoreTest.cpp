/*
 * Pins down the behaviour of the key-value preference store, both in memory and backed by a file.
 * Values pass through Set and Get, which choose the typed call from the variant's held type, so
 * one table can drive the int, float and string cases. The tests then cover reads of the wrong
 * type, defaults, deletion, revision numbers and the order of listed entries. The last two check
 * how the store is reached as an engine service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::PrefsEntry;
using engine::PrefsStore;
using engine::PrefsType;
using Value = std::variant<int, float, std::string>;

// A variant holds one alternative at a time, so one of the three setters runs. The type of the
// value thus decides the type stored: 3 is kept as an int and 3.0f as a float.
void Set(PrefsStore& store, const std::string& key, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Reads back in the value's own type, with defaults that no case stores.
Value Get(const PrefsStore& store, const std::string& key, const Value& like) {
  if (std::holds_alternative<int>(like)) return store.GetInt(key, -77);
  if (std::holds_alternative<float>(like)) return store.GetFloat(key, -77.5f);
  return store.GetString(key, "<default>");
}

// A key and a value that must come back unchanged, in memory and from a file.
struct RoundTrip {
  const char* name;
  std::string key;
  Value value;
};

// The table is a local static, built on first call, so it is ready when the suite is instantiated
// during static initialisation, whatever the order of other globals.
const std::vector<RoundTrip>& RoundTrips() {
  // Strings with a NUL inside are built with an explicit length of 3; from a plain literal, "a\0b"
  // would stop after the "a" and the case would test nothing special.
  static const std::vector<RoundTrip> cases = {
      {"IntLevel", "LevelNum", 12},
      {"IntZero", "sound", 0},
      {"IntMin", "min", std::numeric_limits<int>::min()},
      {"IntMax", "max", std::numeric_limits<int>::max()},
      {"FloatCoins", "TotalMoney", 12.5f},
      {"FloatNegative", "neg", -0.1f},
      {"FloatTiny", "tiny", std::numeric_limits<float>::denorm_min()},
      {"FloatLargest", "big", std::numeric_limits<float>::max()},
      {"FloatInfinity", "inf", std::numeric_limits<float>::infinity()},
      {"StringAscii", "name", std::string("plug")},
      {"StringEmpty", "empty", std::string()},
      {"StringChinese", "获取等级数据为空！", std::string("更新 数据 = 1.5")},
      {"StringQuotesAndSql", "k'); DROP TABLE prefs; --", std::string("a'b\"c;--")},
      {"StringEmbeddedNul", std::string("a\0b", 3), std::string("x\0y", 3)},
      {"EmptyKey", "", 5},
      {"PerLevelKey", "Chan_Normal_LevelStateStr12", 4},
  };
  return cases;
}

// Test names show the case by its name.
void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

// Both tests below run for each row of the table.
class PrefsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PrefsRoundTrip, InMemoryGivesBackWhatWasSet) {
  PrefsStore store;
  Set(store, GetParam().key, GetParam().value);
  EXPECT_EQ(Get(store, GetParam().key, GetParam().value), GetParam().value);
  EXPECT_TRUE(store.HasKey(GetParam().key));
}

TEST_P(PrefsRoundTrip, FileKeepsItAcrossReopening) {
  storage_test::TempDir dir;
  // The store returned by OpenFile is a temporary that is destroyed at the end of this statement,
  // so the next line opens the file with no earlier store still holding it.
  Set(*PrefsStore::OpenFile(dir / "prefs.db"), GetParam().key, GetParam().value);
  const auto reopened = PrefsStore::OpenFile(dir / "prefs.db");
  EXPECT_EQ(Get(*reopened, GetParam().key, GetParam().value), GetParam().value);
  // One entry means that opening the file adds no keys of its own to the listing.
  EXPECT_EQ(reopened->Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Values, PrefsRoundTrip, ::testing::ValuesIn(RoundTrips()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Kept out of the table because NaN is not equal to itself, so an equality check would fail even
// on a correct round trip.
TEST(PrefsStore, NanFloatRoundTrips) {
  PrefsStore store;
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
  EXPECT_EQ(store.TypeOf("nan"), PrefsType::Float);
}

// A stored value and a different type to read it as.
struct Mismatch {
  const char* name;
  Value stored;
  Value askedLike;  // the type read, and the default expected back
};

// Test names show the case by its name.
void PrintTo(const Mismatch& c, std::ostream* os) {
  *os << c.name;
}

class PrefsTypeMismatch : public ::testing::TestWithParam<Mismatch> {};

TEST_P(PrefsTypeMismatch, ReadingAnotherTypeGivesTheDefault) {
  PrefsStore store;
  Set(store, "key", GetParam().stored);
  // Get looks at the type of askedLike and supplies its own default, so reading the int 3 as a
  // float must give -77.5, the same as for an absent key, and not 3.0.
  EXPECT_EQ(Get(store, "key", GetParam().askedLike), Get(store, "absent", GetParam().askedLike));
  // The failed read must leave the stored value's key in place.
  EXPECT_TRUE(store.HasKey("key"));
}

INSTANTIATE_TEST_SUITE_P(Types, PrefsTypeMismatch,
                         ::testing::Values(Mismatch{"IntAsFloat", 3, 0.0f},
                                           Mismatch{"IntAsString", 3, std::string()},
                                           Mismatch{"FloatAsInt", 3.0f, 0},
                                           Mismatch{"FloatAsString", 3.0f, std::string()},
                                           Mismatch{"StringAsInt", std::string("3"), 0},
                                           Mismatch{"StringAsFloat", std::string("3.5"), 0.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PrefsStore, AbsentKeysGiveTheCallersDefault) {
  PrefsStore store;
  EXPECT_EQ(store.GetInt("LevelNum", 1), 1);
  EXPECT_EQ(store.GetFloat("PlayerPref_CountDown", 900.0f), 900.0f);
  EXPECT_EQ(store.GetString("name", "fallback"), "fallback");
  // With no default passed, an absent int reads as 0.
  EXPECT_EQ(store.GetInt("LevelNum"), 0);
  EXPECT_FALSE(store.HasKey("LevelNum"));
  EXPECT_EQ(store.TypeOf("LevelNum"), std::nullopt);
}

// A key has one value and one type at a time, so after the string is stored the earlier 7 is gone,
// and an int read gives its default of -1.
TEST(PrefsStore, SettingAnotherTypeReplacesValueAndType) {
  PrefsStore store;
  store.SetInt("k", 7);
  store.SetString("k", "seven");
  EXPECT_EQ(store.TypeOf("k"), PrefsType::String);
  EXPECT_EQ(store.GetString("k"), "seven");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  store.SetInt("k", 8);
  EXPECT_EQ(store.GetInt("k"), 8);
}

TEST(PrefsStore, DeleteKeyAndDeleteAll) {
  PrefsStore store;
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "3");
  store.DeleteKey("b");
  // Deleting a key that is absent must do no harm to the others.
  store.DeleteKey("never-stored");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("a"), 1);
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(store.GetString("c", "gone"), "gone");
}

// Readers keep a value while the revision stands, so every change must move it
// and no read may; two stores never share one.
TEST(PrefsStore, EveryChangeAndNoReadMovesTheRevision) {
  PrefsStore store;
  store.SetInt("kept", 1);
  // Taken before the changes, so that the Restore step has an earlier state to go back to.
  const auto snapshot = store.Snapshot();
  // The journal has to run before the writes below, since UndoOwnWrites is there to take them
  // back.
  ASSERT_TRUE(store.StartWriteJournal());
  // The steps share one store and run in this order: DeleteKey needs the "c" that SetString
  // stored, and the undo needs the writes ahead of it. Storing the same value again also counts as
  // a change.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"SetInt", [&] { store.SetInt("a", 1); }},
      {"SetInt, same value", [&] { store.SetInt("a", 1); }},
      {"SetFloat", [&] { store.SetFloat("b", 2.0f); }},
      {"SetString", [&] { store.SetString("c", "3"); }},
      {"DeleteKey", [&] { store.DeleteKey("c"); }},
      {"DeleteAll", [&] { store.DeleteAll(); }},
      {"UndoOwnWrites", [&] { store.UndoOwnWrites(); }},
      {"Restore", [&] { store.Restore(snapshot); }},
  };
  for (const auto& [what, change] : changes) {
    const auto before = store.Revision();
    change();
    EXPECT_NE(store.Revision(), before) << what;
  }
  // Taken after the last change; the reads below, of both present and absent keys, must leave it
  // as it is.
  const auto settled = store.Revision();
  store.GetInt("a");
  store.GetFloat("b");
  store.GetString("c");
  store.Entries();
  store.HasKey("kept");
  EXPECT_EQ(store.Revision(), settled);
  // Both temporaries live until the end of the statement, so this compares two stores that exist
  // at the same time and have had no writes.
  EXPECT_NE(PrefsStore().Revision(), PrefsStore().Revision());
}

TEST(PrefsStore, DeleteAllLeavesTheSaveFileAlone) {
  PrefsStore store;
  store.SetInt("a", 1);
  // The save file uses the same key "a" on purpose: the two keep separate values, and DeleteAll
  // clears the preference while the save file still gives 2.
  store.File().SaveInt("a", 2);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.File().LoadInt("a"), 2);
}

// Keys go in unsorted and come back in byte order: capitals before small letters, a key before a
// longer one that begins with it (…Str3 before …Str30), and Chinese text after ASCII.
TEST(PrefsStore, EntriesListEveryKeyWithItsTypeSortedByKey) {
  PrefsStore store;
  store.SetString("vibrator", "on");
  store.SetInt("LevelNum", 3);
  store.SetFloat("TotalMoney", 12.5f);
  store.SetInt("Chan_Normal_LevelStateStr3", 2);
  store.SetInt("Chan_Normal_LevelStateStr30", 4);
  store.SetString("中文", "值");
  const std::vector<PrefsEntry> expected = {
      {"Chan_Normal_LevelStateStr3", 2},
      {"Chan_Normal_LevelStateStr30", 4},
      {"LevelNum", 3},
      {"TotalMoney", 12.5f},
      {"vibrator", std::string("on")},
      {"中文", std::string("值")},
  };
  EXPECT_EQ(store.Entries(), expected);
  // Index 3 in the sorted list is TotalMoney and index 4 is vibrator.
  EXPECT_EQ(store.Entries()[3].Type(), PrefsType::Float);
  EXPECT_EQ(engine::PrefsTypeName(store.Entries()[4].Type()), "string");
}

TEST(PrefsStore, EveryEngineStartsWithAnEmptyInMemoryStore) {
  {
    // The inner scope ends the first engine before the second is made, so a value that outlived it
    // would show up below.
    testsupport::StandardTestEngine engine;
    EXPECT_TRUE(PrefsStore::Current().IsInMemory());
    PrefsStore::Current().SetInt("LevelNum", 5);
    // Written through Current and read through the engine, which shows that both reach the same
    // store.
    EXPECT_EQ(engine.Service<PrefsStore>().GetInt("LevelNum"), 5);
  }
  testsupport::StandardTestEngine next;
  EXPECT_FALSE(PrefsStore::Current().HasKey("LevelNum"));
}

TEST(PrefsStore, AppReplacesTheServiceWithTheFileStore) {
  storage_test::TempDir dir;
  {
    testsupport::StandardTestEngine engine;
    // Adding the service again takes the place of the in-memory store, and Current must follow to
    // the file-backed one, as its location shows.
    engine.AddService<PrefsStore>(PrefsStore::OpenFile(dir / "prefs.db"));
    EXPECT_EQ(PrefsStore::Current().Location(), (dir / "prefs.db").string());
    PrefsStore::Current().SetInt("LevelNum", 9);
  }
  // Read through a new store after the engine is gone, so the value must have come from the file.
  EXPECT_EQ(PrefsStore::OpenFile(dir / "prefs.db")->GetInt("LevelNum", 1), 9);
}

}  // namespace
