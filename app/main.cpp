// The game's executable: the headless runner with --headless; the windowed
// front end otherwise.

#include <iostream>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  app::RunnerOptions options = app::RunnerOptions::Parse(args, error);
  if (!error.empty()) {
    std::cerr << "error: " << error << "\n" << app::RunnerOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::RunnerOptions::Usage() << "\n" << app::ScriptParser::CommandHelp();
    return 0;
  }
  if (!options.headless) {
    std::cout << "plugpuzzle: the windowed front end is not built yet; running the scene "
                 "headless for two seconds and printing what it shows.\n";
    options.headless = true;
    if (options.scriptPath.empty()) options.inlineScript = "wait 2\ndump\nquit\n";
    app::HeadlessRunner runner(options, std::cout, std::cerr);
    return runner.Run();
  }
  app::HeadlessRunner runner(options, std::cout, std::cerr);
  return runner.Run();
}
