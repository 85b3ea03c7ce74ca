#pragma once
// Where the preferences file lives. In order of precedence: the --prefs value
// the app was given, the PLUGS_PREFS environment variable, then prefs.db in the
// game's data folder, $XDG_DATA_HOME/plugpuzzle/ or, without that,
// ~/.local/share/plugpuzzle/. The result is always absolute: a leading "~/" in
// --prefs or PLUGS_PREFS stands for $HOME, and a relative path is taken against
// the folder the game was started in. A relative XDG_DATA_HOME or HOME is
// ignored, as the XDG rules say. Resolving only computes the path; opening the
// store creates the missing folders.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct PrefsLocation {
  /// The environment variable that names a preferences file.
  static constexpr std::string_view kEnvironmentVariable = "PLUGS_PREFS";
  /// The game's folder under the user's data folder.
  static constexpr std::string_view kFolderName = "plugpuzzle";
  /// The file's name inside that folder.
  static constexpr std::string_view kFileName = "prefs.db";

  /// The inputs of a resolution; empty means not given.
  struct Sources {
    std::string flag;           // value of --prefs
    std::string environment;    // value of PLUGS_PREFS
    std::string xdgDataHome;    // value of XDG_DATA_HOME
    std::string home;           // value of HOME
    std::string currentFolder;  // what relative paths are taken against; empty: this process's
  };

  /// The preferences file, as an absolute path.
  std::filesystem::path path;
  /// What chose it, for the start-up log: "--prefs", "PLUGS_PREFS", "XDG_DATA_HOME" or "HOME".
  std::string origin;

  /// Picks the file from explicit inputs; throws StorageError when none of them gives one.
  static PrefsLocation Resolve(const Sources& sources);
  /// Picks the file from the --prefs value (empty: not given) and this process's environment.
  static PrefsLocation FromEnvironment(std::string_view flagValue);
};

}  // namespace engine
