/*
 * Checks the launch settings, a set of named texts kept by a service of the engine and filled by
 * Set or from a JSON file. The tests reach the service through LaunchSettings::Of, which adds it
 * on the first call and returns the same object afterwards. A file is taken whole or not at all.
 */
#include "engine/services/LaunchSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

TEST(LaunchSettingsTest, OfAddsOneEmptyServiceAndSetReplaces) {
  Engine engine;
  LaunchSettings& settings = LaunchSettings::Of(engine);
  EXPECT_EQ(&LaunchSettings::Of(engine), &settings);
  EXPECT_EQ(settings.Find("SDK"), std::nullopt);
  settings.Set("SDK", "MD");
  settings.Set("SDK", "Osprey");
  EXPECT_EQ(settings.Find("SDK"), "Osprey");
}

TEST(LaunchSettingsTest, ReadsAnObjectOfTextsAndRefusesAnythingElseWhole) {
  struct Case {
    const char* name;
    const char* text;
    bool accepted;
    const char* errorFragment;
  };
  const Case cases[] = {
      {"texts", R"({"SDK": "MD", "AD": "MaxAd"})", true, ""},
      {"empty object", "{}", true, ""},
      {"not json", "{\"SDK\": ", false, "not valid JSON"},
      {"array", R"(["MD"])", false, "must hold a JSON object"},
      {"number value", R"({"SDK": "MD", "AD": 1})", false, "/AD: expected a text, found number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storage_test::TempDir dir;
    std::ofstream(dir / "settings.json", std::ios::binary) << c.text;
    Engine engine;
    LaunchSettings& settings = LaunchSettings::Of(engine);
    // Set before reading, so a refused file can be seen to leave the earlier value in place.
    settings.Set("SDK", "None");
    std::string error;
    EXPECT_EQ(settings.ReadFile(dir / "settings.json", error), c.accepted);
    EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
    if (c.accepted) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find("settings.json"), std::string::npos);
      EXPECT_EQ(settings.Find("SDK"), "None");  // nothing of a refused file is taken
    }
  }
}

TEST(LaunchSettingsTest, AMissingFileIsNoError) {
  Engine engine;
  // The old text must be cleared even though there was nothing to read.
  std::string error = "stale";
  EXPECT_TRUE(LaunchSettings::Of(engine).ReadFile("/nonexistent/settings.json", error));
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace engine
