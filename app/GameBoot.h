#pragma once
// The one start-up of every front end (the headless runner, a scripted run
// drawn for real, the window): builds the engine with the run's seed and
// screen size and installs the standard services, checks that the content
// folder and the scene can be read before anything else starts, opens the
// prefs file, applies the launch settings (settings.json and
// remote-config.json beside the prefs, then --sdk and --ad on top) and loads
// the content and the scene. A front end that draws opens its window and
// builds its renderer while the content loads on a second thread, and puts
// the renderer into the engine once both are done: the window costs as long
// as the content, so the two together cost about the longer one. Log lines
// written while it starts are held and handed to the run's sink afterwards,
// in order, leaving out a loader's refusal that comes back as the start's
// error, so the reader sees it once. The time the window is ready before the
// content is spent on the front end's warm-up. docs/start-up.md tells the order.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "engine/core/Log.h"

namespace engine {
class Engine;
}

namespace app {

class GameBoot {
 public:
  /// What a front end does around the content load; every step may be left empty.
  struct FrontEnd {
    /// Before the load, on the starting thread, prefs open: reads what the window needs.
    std::function<bool(engine::Engine&, std::string& error)> prepare;
    /// While the content loads on the other thread: opens the window, builds the renderer.
    /// It must not touch the engine, which is the loader's until both are done.
    std::function<bool(std::string& error)> open;
    /// After a successful `open`, while the content may still load: work that only speeds
    /// up the first frame (the renderer's warm-up), which stops once `loaded()` is true.
    std::function<void(const std::function<bool()>& loaded)> warm;
    /// After the load, on the starting thread: puts the renderer and back ends into the engine.
    std::function<bool(engine::Engine&, std::string& error)> install;
  };

  explicit GameBoot(RunnerOptions options);
  ~GameBoot();
  GameBoot(const GameBoot&) = delete;
  GameBoot& operator=(const GameBoot&) = delete;

  /// Where the engine's log lines go once the start is over (they are held until then).
  void SetLogSink(engine::Log::Sink sink) { sink_ = std::move(sink); }
  /// Makes the start keep track of the run's own prefs writes, so an error can take them back.
  void KeepWriteJournal() { journal_ = true; }
  /// The player's languages, most wanted first, for a front end that follows the
  /// machine's locale; without them the game speaks --lang, else English.
  void SetLocales(std::vector<std::string> locales) { locales_ = std::move(locales); }
  /// Gives the start a front end that draws.
  void SetFrontEnd(FrontEnd frontEnd) { frontEnd_ = std::move(frontEnd); }

  /// Starts the game; false with `error` saying what failed and where. The held log lines
  /// reach the sink either way.
  bool Start(std::string& error);

  /// The engine Start built (also after a failed start that got that far).
  engine::Engine* GetEngine() const { return engine_.get(); }
  /// Hands the engine over to the front end that runs it.
  std::unique_ptr<engine::Engine> TakeEngine();
  /// The prefs file the run uses (after Start has opened it).
  const std::filesystem::path& PrefsFile() const { return prefsFile_; }
  /// The content folder the run reads (after Start).
  const std::filesystem::path& ContentFolder() const { return content_; }

 private:
  bool Prepare(std::string& error);
  bool OpenPrefs(std::string& error);
  /// Loads the content, beside the front end's `open` when there is one.
  bool LoadAlongsideFrontEnd(std::string& error);
  void ReleaseHeldLog(bool started, const std::string& error);

  RunnerOptions options_;
  engine::Log::Sink sink_;
  FrontEnd frontEnd_;
  bool journal_ = false;
  std::unique_ptr<engine::Engine> engine_;
  std::filesystem::path content_;
  std::filesystem::path scene_;
  std::filesystem::path prefsFile_;
  std::vector<engine::LogLine> held_;
  std::vector<std::string> locales_;
};

}  // namespace app
