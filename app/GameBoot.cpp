#include "app/GameBoot.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "app/GameContent.h"
#include "app/GameLanguage.h"
#include "app/LaunchSettingsLoader.h"
#include "app/platform/StartTimeline.h"
#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "engine/storage/PrefsLocation.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/StorageError.h"

namespace app {

GameBoot::GameBoot(RunnerOptions options) : options_(std::move(options)) {}

GameBoot::~GameBoot() = default;

std::unique_ptr<engine::Engine> GameBoot::TakeEngine() {
  return std::move(engine_);
}

bool GameBoot::Start(std::string& error) {
  engine::EngineConfig config;
  config.seed = options_.seed;
  config.screenWidth = options_.width;
  config.screenHeight = options_.height;
  engine_ = std::make_unique<engine::Engine>(config);
  engine::StandardEngine::Install(*engine_);
  StartTimeline::Mark("engine built");

  // Held while starting: the loader on its thread and a front end's renderer may both write.
  std::mutex heldMutex;
  engine_->log.ClearSinks();
  const int holder = engine_->log.AddSink([this, &heldMutex](const engine::LogLine& line) {
    const std::lock_guard<std::mutex> lock(heldMutex);
    held_.push_back(line);
  });
  const bool started =
      Prepare(error) && (StartTimeline::Mark("prepared"), true) && LoadAlongsideFrontEnd(error);
  StartTimeline::Mark("started");
  engine_->log.RemoveSink(holder);
  ReleaseHeldLog(started, error);
  return started;
}

bool GameBoot::Prepare(std::string& error) {
  // What can be checked without a window is, so a bad start shows no empty window first.
  content_ = GameContent::ContentFolder(options_.contentDir);
  scene_ = GameContent::ScenePath(content_, options_.scenePath);
  if (!GameContent::Check(content_, scene_, error)) return false;
  if (!OpenPrefs(error)) return false;
  if (journal_ && !engine::PrefsStore::Current().StartWriteJournal()) {
    // Only this run's own writes are taken back after an error: another process may share
    // the file and commit meanwhile.
    error = "cannot keep track of this run's writes to the preferences file " +
            engine::PrefsStore::Current().Location() +
            ", so an error could not undo them; pass another path with --prefs PATH";
    return false;
  }
  if (!GameLanguage::Install(*engine_, content_, options_.language, locales_, error)) return false;
  return !frontEnd_.prepare || frontEnd_.prepare(*engine_, error);
}

bool GameBoot::OpenPrefs(std::string& error) {
  try {
    const auto location = engine::PrefsLocation::FromEnvironment(options_.prefsPath);
    prefsFile_ = location.path;
    engine_->AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(location.path));
    return LaunchSettingsLoader::Apply(*engine_, location.path, options_, error);
  } catch (const engine::StorageError& e) {
    error = e.what();
    return false;
  }
}

bool GameBoot::LoadAlongsideFrontEnd(std::string& error) {
  if (!frontEnd_.open) {
    if (!GameContent::Load(*engine_, content_, scene_, error)) return false;
    return !frontEnd_.install || frontEnd_.install(*engine_, error);
  }
  std::string loadError;
  bool loaded = false;
  std::atomic<bool> loaderDone{false};
  std::thread loader([this, &loaded, &loadError, &loaderDone] {
    try {
      loaded = GameContent::Load(*engine_, content_, scene_, loadError);
      StartTimeline::Mark("content loaded");
    } catch (const std::exception& e) {
      loadError = std::string("the content could not be loaded: ") + e.what();
    }
    loaderDone = true;
  });
  std::string openError;
  bool opened = false;
  try {
    opened = frontEnd_.open(openError);
    StartTimeline::Mark("front end open");
    if (opened && frontEnd_.warm) {
      frontEnd_.warm([&loaderDone] { return loaderDone.load(); });
      StartTimeline::Mark("front end warm");
    }
  } catch (...) {
    loader.join();
    throw;
  }
  loader.join();
  StartTimeline::Mark("content and front end both ready");
  // A window that cannot open is the first thing to fix, as when it opened before the load.
  if (!opened) {
    error = openError;
    return false;
  }
  if (!loaded) {
    error = loadError;
    return false;
  }
  return !frontEnd_.install || frontEnd_.install(*engine_, error);
}

void GameBoot::ReleaseHeldLog(bool started, const std::string& error) {
  // A refused scene or content file is logged by the loader and then reported as the start's
  // error: the reader should see it once, as the error.
  std::vector<engine::LogLine> held = std::move(held_);
  held_.clear();
  if (sink_) engine_->log.AddSink(sink_);
  if (!sink_) return;
  for (const engine::LogLine& line : held)
    if (started || line.level != engine::LogLevel::Error || line.text != error) sink_(line);
}

}  // namespace app
