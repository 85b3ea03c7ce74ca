// The game's executable: the headless runner with --headless; the windowed
// front end otherwise.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "app/platform/StartTimeline.h"
#include "app/window/RenderedRun.h"
#include "app/window/WindowedGame.h"

// Each outcome returns, so the order of the tests is the order of precedence: a parse error ends
// with code 2 before help, version or a run is looked at, and --help given with a script still
// just prints the help.
int main(int argc, char** argv) {
  app::StartTimeline::Mark("main");
  // The lambda captures nothing, so it converts to the plain function pointer std::atexit takes;
  // the mark is made after main has returned.
  if (app::StartTimeline::On()) std::atexit([] { app::StartTimeline::Mark("exit"); });
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const app::RunnerOptions options = app::RunnerOptions::Parse(args, error);
  if (!error.empty()) {
    std::cerr << "error: " << error << "\n" << app::RunnerOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::RunnerOptions::Usage() << "\n" << app::ScriptParser::CommandHelp();
    return 0;
  }
  if (options.version) {
    std::cout << app::RunnerOptions::VersionLine() << "\n";
    return 0;
  }
  if (!options.headless && !options.scriptPath.empty()) {
    // A script without --headless: the runner's run, drawn for real.
    app::RenderedRun surface(options);
    // Declared after `surface`, so it is destroyed first and the steps it was given do not outlive
    // the object they came from.
    app::HeadlessRunner runner(options, std::cout, std::cerr);
    runner.SetFrontEnd(surface.Steps());
    return runner.Run();
  }
  if (!options.headless) {
    app::WindowOptions window;
    window.runner = options;
    window.sizeGiven = options.sizeGiven;
    window.frameLimit = options.frames;
    app::WindowedGame game(window, std::cerr);
    return game.Run();
  }
  app::HeadlessRunner runner(options, std::cout, std::cerr);
  return runner.Run();
}
