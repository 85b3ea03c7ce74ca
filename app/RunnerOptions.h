#pragma once
// The game's command line: windowed or headless, the settings of a run (frame
// time, seed, prefs file, screen size, script, tracing, SDK and advert
// modules) and the window's own (--frames). One option table gives the
// parsing, the --help text and the errors, so the three cannot drift apart.

#include <cstdint>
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
  /// --size was given (a window is then exactly that many pixels).
  bool sizeGiven = false;
  std::string scriptPath;  // "-" reads standard input; empty: no script
  bool traceEvents = false;
  std::string scenePath;   // empty: the game's main scene
  std::string contentDir;  // empty: the built-in content folder
  /// Frames a window runs before closing by itself; 0 runs until it is closed.
  long long frames = 0;
  bool help = false;
  bool version = false;
  /// Commands to run when no script is given (used by the windowed stand-in).
  std::string inlineScript;
  /// Analytics module (None, MD, Osprey); empty: settings.json beside the prefs, else the scene.
  std::string sdk;
  /// Advert module (None, MaxAd); empty: settings.json beside the prefs, else the scene.
  std::string ad;
  /// The language texts are shown in (a locale or string table code: de, zh_CN); empty: the
  /// player's locales in a window, English for a script.
  std::string language;
  /// A made level's code to play first instead of the stored level; empty: none.
  std::string levelCode;

  /// Parses argv (without the program name); on a bad command line returns what was wrong in
  /// `error`.
  static RunnerOptions Parse(const std::vector<std::string>& args, std::string& error);
  /// The usage text printed for --help and after a bad command line.
  static std::string Usage();
  /// The line --version prints: the program's name and version.
  static std::string VersionLine();
};

}  // namespace app
