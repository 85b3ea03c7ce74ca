#pragma once
// Runs the game without a window: fixed frame time, fixed seed, a prefs file of
// its own, input from a script, and every log line, traced event and dump on
// standard output. Same binary, seed and script give the same bytes.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameBoot.h"
#include "app/RunnerOptions.h"
#include "app/headless/ScriptCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

class HeadlessRunner {
 public:
  HeadlessRunner(RunnerOptions options, std::ostream& out, std::ostream& err);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  /// Makes the run draw real frames through `frontEnd` (call before Run).
  void SetFrontEnd(GameBoot::FrontEnd frontEnd) { frontEnd_ = std::move(frontEnd); }

  /// Boots the engine and content, runs the script; returns the exit code.
  int Run();

  /// The running engine (after Run has booted it), for tests.
  engine::Engine* GetEngine() const { return engine_.get(); }

 private:
  /// What the run is to do after a command.
  enum class Next { Continue, Quit };

  bool Boot(std::string& error);
  int RunScriptFile(const std::string& path);
  int RunScriptStream(std::istream& in);
  /// Runs one command; returns an error text for "error: line N: ..." or none.
  std::optional<std::string> Execute(const ScriptCommand& command, Next& next);
  /// Runs the frame that delivers a release no frame has seen yet, so a script
  /// may end on `release`.
  void DeliverPendingRelease();
  /// Writes a log line to the output, or keeps it while the content loads.
  void EchoLog(const engine::LogLine& line);
  int Fail(long long line, const std::string& reason);
  int Finish(int code);

  void RunFrames(long long count);
  engine::Vec2 FromScriptScreen(double x, double y) const;
  std::optional<std::string> ScreenPointOf(const std::string& path, engine::Vec2& out) const;
  std::optional<std::string> Click(const std::string& path);
  std::optional<std::string> Screenshot(const std::string& path);
  nlohmann::json Dump() const;

  RunnerOptions options_;
  GameBoot::FrontEnd frontEnd_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::Engine> engine_;
  bool releasePending_ = false;  // a release was given and no frame has run since
  // A key that a `key` command let go of with no frame run since: pressing it
  // again first needs a frame that sees it up, or the input sees no new press.
  std::optional<engine::KeyCode> keyUpPending_;
};

}  // namespace app
