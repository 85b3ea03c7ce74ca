#pragma once
// The game's command line: windowed or headless, and the settings of a
// headless run (frame time, seed, prefs file, screen size, script, tracing,
// SDK and advert modules).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
  bool headless = false;
  double dt = 1.0 / 120.0;
  std::uint64_t seed = 1;
  std::string prefsPath;  // empty: the player's data folder (or PLUGS_PREFS)
  int width = 1080;
  int height = 1920;
  std::string scriptPath;  // "-" reads standard input; empty: no script
  bool traceEvents = false;
  std::string scenePath;   // empty: the game's main scene
  std::string contentDir;  // empty: the built-in content folder
  bool help = false;
  /// Commands to run when no script is given (used by the windowed stand-in).
  std::string inlineScript;
  /// Analytics module (None, MD, Osprey); empty: settings.json beside the prefs, else the scene.
  std::string sdk;
  /// Advert module (None, MaxAd); empty: settings.json beside the prefs, else the scene.
  std::string ad;

  /// Parses argv; on a bad command line returns what was wrong in `error`.
  static RunnerOptions Parse(const std::vector<std::string>& args, std::string& error);
  /// The usage text printed for --help and after a bad command line.
  static const char* Usage();
};

}  // namespace app
