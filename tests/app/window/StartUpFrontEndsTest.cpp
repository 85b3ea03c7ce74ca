// The same launch through each front end: the headless runner, a scripted run
// drawn for real and the window all start through one routine, so the launch
// settings (settings.json beside the prefs, --sdk, --ad) reach the game alike
// and a damaged settings file stops each of them with the same message.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/RunnerOptions.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "app/window/WindowedGame.h"
#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"

namespace {

namespace fs = std::filesystem;

// One row of the launch table. `wantSdk` and `wantAd` are compared only when `starts` is true, so
// a row that must fail can hold anything there.
struct LaunchCase {
  const char* name;
  const char* settingsFile;  // written beside the prefs when not null
  const char* sdk;           // --sdk
  const char* ad;            // --ad
  game::DataAnalyticsSDK wantSdk;
  game::ADSDK wantAd;
  bool starts;
};

// OptionOverFile has the file ask for Osprey and MaxAd while the options say MD and None, and
// expects MD and None: an option wins over the file, even when it names None. DamagedFile cuts the
// JSON off after its first key, and its valid `--ad` must not rescue the launch.
const LaunchCase kCases[] = {
    {"AdvertOption", nullptr, "", "MaxAd", game::DataAnalyticsSDK::None, game::ADSDK::MaxAd, true},
    {"AnalyticsOption", nullptr, "Osprey", "", game::DataAnalyticsSDK::Osprey, game::ADSDK::None,
     true},
    {"SettingsFile", R"({"SDK": "Osprey", "AD": "MaxAd"})", "", "", game::DataAnalyticsSDK::Osprey,
     game::ADSDK::MaxAd, true},
    {"OptionOverFile", R"({"SDK": "Osprey", "AD": "MaxAd"})", "MD", "None",
     game::DataAnalyticsSDK::MD, game::ADSDK::None, true},
    {"DamagedFile", R"({"SDK": )", "", "MaxAd", game::DataAnalyticsSDK::None, game::ADSDK::None,
     false},
};

// What one front end made of the launch.
struct Outcome {
  // Starts at neither 0 nor 2, the two codes the test expects, so an outcome nobody filled in
  // cannot pass.
  int exitCode = -1;
  std::string err;
  game::GameManager* manager = nullptr;  // valid while the front end lives
};

using FrontEnd =
    std::function<void(const app::RunnerOptions&, const std::function<void(Outcome)>&)>;

// Hands the outcome to `check` instead of returning it, because the runner is a local and the
// manager pointer must be read before it is destroyed.
void Headless(const app::RunnerOptions& options, const std::function<void(Outcome)>& check) {
  app::RunnerOptions run = options;
  run.headless = true;
  std::ostringstream out, err;
  app::HeadlessRunner runner(run, out, err);
  Outcome outcome;
  outcome.exitCode = runner.Run();
  outcome.err = err.str();
  // Without an engine the manager stays null, and the test asserts on that before reading through
  // it.
  if (runner.GetEngine()) outcome.manager = game::GameManager::Instance();
  check(outcome);
}

void Rendered(const app::RunnerOptions& options, const std::function<void(Outcome)>& check) {
  // Declared before the runner, so it is destroyed after it and the steps handed over below do not
  // outlive their surface.
  app::RenderedRun surface(options);
  std::ostringstream out, err;
  app::HeadlessRunner runner(options, out, err);
  runner.SetFrontEnd(surface.Steps());
  Outcome outcome;
  outcome.exitCode = runner.Run();
  outcome.err = err.str();
  if (runner.GetEngine()) outcome.manager = game::GameManager::Instance();
  check(outcome);
}

void Window(const app::RunnerOptions& options, const std::function<void(Outcome)>& check) {
  app::WindowOptions window;
  window.runner = options;
  window.sizeGiven = true;
  window.frameLimit = 1;
  // One frame of fixed length without pacing lets `Run` return by itself, with no one there to
  // close the window.
  window.fixedFrameTime = 1.0 / 60.0;
  window.pace = false;
  std::ostringstream err;
  app::WindowedGame game(window, err);
  Outcome outcome;
  outcome.exitCode = game.Run();
  outcome.err = err.str();
  // Here the exit code, not an engine pointer, decides whether there is a manager to look at.
  if (outcome.exitCode == 0) outcome.manager = game::GameManager::Instance();
  check(outcome);
}

struct FrontEndCase {
  const char* name;
  FrontEnd run;
};

const FrontEndCase kFrontEnds[] = {
    {"headless", Headless}, {"rendered", Rendered}, {"window", Window}};

class StartUpFrontEndsTest : public ::testing::TestWithParam<LaunchCase> {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id and the case name keep cases running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("plugs-start-up-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(StartUpFrontEndsTest, EachFrontEndAppliesTheLaunchSettingsAlike) {
  const LaunchCase& launch = GetParam();
  for (const FrontEndCase& frontEnd : kFrontEnds) {
    SCOPED_TRACE(frontEnd.name);
    // A fresh prefs folder for each front end: the window keeps its size in it.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // front end starts.
    if (launch.settingsFile)
      std::ofstream(dir_ / "settings.json", std::ios::binary) << launch.settingsFile;
    app::RunnerOptions options;
    options.prefsPath = (dir_ / "prefs.db").string();
    options.width = 180;
    options.height = 320;
    options.sizeGiven = true;
    options.sdk = launch.sdk;
    options.ad = launch.ad;
    // An ASSERT that fails in this lambda leaves only the lambda, so the remaining front ends are
    // still tried.
    frontEnd.run(options, [&launch](const Outcome& outcome) {
      if (!launch.starts) {
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("settings.json"), std::string::npos) << outcome.err;
        return;
      }
      ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
      ASSERT_NE(outcome.manager, nullptr);
      EXPECT_EQ(outcome.manager->SDK, launch.wantSdk);
      EXPECT_EQ(outcome.manager->AD, launch.wantAd);
    });
  }
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique,
// which binds the names in `kCases`.
std::string CaseName(const ::testing::TestParamInfo<LaunchCase>& launch) {
  return launch.param.name;
}

INSTANTIATE_TEST_SUITE_P(Launches, StartUpFrontEndsTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
