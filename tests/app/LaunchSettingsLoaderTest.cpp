/*
 * Checks how two JSON files in the prefs folder and the command-line options reach the engine.
 * Each test writes its files to a temporary folder, calls Apply with a prefs path in it, and reads
 * the values back from the engine's services.
 */
#include "app/LaunchSettingsLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/RunnerOptions.h"
#include "engine/services/LaunchSettings.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/TempDir.h"
#include "support/StandardTestEngine.h"

namespace {

class LaunchSettingsLoaderTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // No test creates this file; its folder tells Apply where to look.
  std::filesystem::path Prefs() const { return dir / "prefs.db"; }

  storage_test::TempDir dir;
  testsupport::StandardTestEngine engine;
  app::RunnerOptions options;
  std::string error;
};

TEST_F(LaunchSettingsLoaderTest, TheCommandLineOverridesTheSettingsFileBesideThePrefs) {
  // SDK is set in both places and AD only in the file, so the result shows that options override
  // single keys, not the whole file.
  Write("settings.json", R"({"SDK": "Osprey", "AD": "MaxAd"})");
  options.sdk = "MD";
  ASSERT_TRUE(app::LaunchSettingsLoader::Apply(engine, Prefs(), options, error)) << error;
  const auto& settings = engine::LaunchSettings::Of(engine);
  EXPECT_EQ(settings.Find("SDK"), "MD");
  EXPECT_EQ(settings.Find("AD"), "MaxAd");
}

TEST_F(LaunchSettingsLoaderTest, WithoutFilesOrOptionsNothingIsSet) {
  ASSERT_TRUE(app::LaunchSettingsLoader::Apply(engine, Prefs(), options, error)) << error;
  EXPECT_TRUE(engine::LaunchSettings::Of(engine).Values().empty());
}

TEST_F(LaunchSettingsLoaderTest, ADamagedFileStopsTheLaunchAndNamesIt) {
  for (const char* name : {"settings.json", "remote-config.json"}) {
    SCOPED_TRACE(name);
    // Each name gets its own folder and engine, so the first damaged file cannot cause the second
    // failure.
    storage_test::TempDir fresh;
    std::ofstream(fresh / name, std::ios::binary) << "{\"SDK\": ";
    testsupport::StandardTestEngine other;
    EXPECT_FALSE(app::LaunchSettingsLoader::Apply(other, fresh / "prefs.db", options, error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST_F(LaunchSettingsLoaderTest, TheRemoteConfigurationReachesThePublisherSdk) {
  Write("remote-config.json", R"({"interAdTime": 45})");
  ASSERT_TRUE(app::LaunchSettingsLoader::Apply(engine, Prefs(), options, error)) << error;
  // The fallback is 60, so 45 can only come from the file.
  EXPECT_EQ(engine::PublisherSdk::Of(engine).GetConfigInt("interAdTime", 60), 45);
}

}  // namespace
