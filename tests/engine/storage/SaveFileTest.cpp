/*
 * Checks the save file that a preferences store carries: typed values, JSON and whole objects come
 * back as saved, and a typed load of another type or a missing key gives the default.
 * SaveOneOfEach and ExpectOneOfEach are a pair, the second expecting exactly the values the first
 * wrote. One test also goes through a file on disk, and the last reaches the save file through the
 * running engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::PrefsStore;
using engine::SaveFile;
using nlohmann::json;

struct Upgrade {
  std::string track;
  int level = 0;
  std::vector<float> values;
  bool operator==(const Upgrade&) const = default;
};
// Must sit in Upgrade's namespace, because nlohmann finds the generated to_json and from_json by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Upgrade, track, level, values)

// Saves one value of every type, under the type's own name.
void SaveOneOfEach(SaveFile& file) {
  file.SaveInt("int", -5);
  file.SaveFloat("float", 0.1f);
  file.SaveDouble("double", 0.1);
  file.SaveBool("bool", true);
  file.SaveString("string", "插头 plug");
  // The outer pairs begin with strings and so become an object; the inner list begins with true
  // and becomes an array.
  file.SaveJson("json", json{{"a", 1}, {"b", {true, "x"}}});
}

void ExpectOneOfEach(const SaveFile& file) {
  EXPECT_EQ(file.LoadInt("int"), -5);
  EXPECT_EQ(file.LoadFloat("float"), 0.1f);
  EXPECT_EQ(file.LoadDouble("double"), 0.1);
  EXPECT_TRUE(file.LoadBool("bool"));
  EXPECT_EQ(file.LoadString("string"), "插头 plug");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(file.Load("json"), (json{{"a", 1}, {"b", {true, "x"}}}));
}

TEST(SaveFile, EveryTypeRoundTripsInMemoryAndThroughTheFile) {
  PrefsStore memory;
  SaveOneOfEach(memory.File());
  ExpectOneOfEach(memory.File());

  storage_test::TempDir dir;
  SaveOneOfEach(PrefsStore::OpenFile(dir / "prefs.db")->File());
  ExpectOneOfEach(PrefsStore::OpenFile(dir / "prefs.db")->File());
}

TEST(SaveFile, TypedLoadsOfAnotherTypeOrAbsentKeysGiveTheDefault) {
  PrefsStore store;
  SaveFile& file = store.File();
  SaveOneOfEach(file);
  for (const char* key : {"float", "double", "bool", "string", "json", "absent"})
    EXPECT_EQ(file.LoadInt(key, 99), 99) << key;
  // Numbers are not converted between types: a stored double is refused here, and a stored float
  // by LoadDouble below.
  for (const char* key : {"int", "double", "absent"})
    EXPECT_EQ(file.LoadFloat(key, 9.5f), 9.5f) << key;
  for (const char* key : {"int", "float", "absent"})
    EXPECT_EQ(file.LoadDouble(key, 9.5), 9.5) << key;
  // Neither -5 nor a non-empty string may count as true.
  for (const char* key : {"int", "string", "absent"})
    EXPECT_FALSE(file.LoadBool(key, false)) << key;
  for (const char* key : {"int", "json", "absent"})
    EXPECT_EQ(file.LoadString(key, "d"), "d") << key;
}

TEST(SaveFile, UntypedLoadGivesAnyStoredValueAsJson) {
  PrefsStore store;
  SaveFile& file = store.File();
  SaveOneOfEach(file);
  EXPECT_EQ(file.Load("int"), json(-5));
  EXPECT_EQ(file.Load("double"), json(0.1));
  EXPECT_EQ(file.Load("bool"), json(true));
  EXPECT_EQ(file.Load("string"), json("插头 plug"));
  EXPECT_EQ(file.Load("absent"), json(nullptr));
  EXPECT_EQ(file.Load("absent", json::array({1})), json::array({1}));
}

TEST(SaveFile, ObjectsGoThroughJson) {
  PrefsStore store;
  SaveFile& file = store.File();
  const Upgrade upgrade{"PlayerSpeed", 2, {1.0f, 1.5f, 2.25f}};
  file.SaveObject("upgrade", upgrade);
  EXPECT_EQ(file.LoadObject("upgrade", Upgrade{}), upgrade);
  file.SaveString("text", "not an upgrade");
  const Upgrade fallback{"none", -1, {}};
  // A stored string cannot be read as an Upgrade, so the fallback comes back rather than an
  // exception or a half-filled object.
  EXPECT_EQ(file.LoadObject("text", fallback), fallback);
  EXPECT_EQ(file.LoadObject("absent", fallback), fallback);
}

TEST(SaveFile, DoubleKeepsFullPrecisionAndNan) {
  PrefsStore store;
  // A float keeps about seven digits, so this would fail if the value were narrowed on the way.
  store.File().SaveDouble("pi", 3.141592653589793);
  store.File().SaveDouble("nan", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(store.File().LoadDouble("pi"), 3.141592653589793);
  EXPECT_TRUE(std::isnan(store.File().LoadDouble("nan", 1.0)));
}

TEST(SaveFile, HasDeleteKeysAndTheirSeparationFromPrefs) {
  PrefsStore store;
  SaveFile& file = store.File();
  file.SaveInt("b", 1);
  file.SaveInt("a", 2);
  store.SetInt("prefs-only", 3);
  // Saved as b, then a, but listed in sorted order, and without the preference key.
  EXPECT_EQ(file.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(file.Has("prefs-only"));
  file.Delete("a");
  EXPECT_FALSE(file.Has("a"));
  file.DeleteAll();
  EXPECT_TRUE(file.Keys().empty());
  EXPECT_EQ(store.GetInt("prefs-only"), 3);
}

TEST(SaveFile, CurrentIsTheRunningEnginesStoresFile) {
  testsupport::StandardTestEngine engine;
  SaveFile::Current().SaveInt("k", 4);
  EXPECT_EQ(engine.Service<PrefsStore>().File().LoadInt("k"), 4);
}

}  // namespace
