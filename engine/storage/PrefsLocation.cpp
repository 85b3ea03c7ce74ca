#include "engine/storage/PrefsLocation.h"

#include <cstdlib>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The XDG rules say a relative base folder is invalid and must be ignored.
bool IsUsableBase(const std::string& folder) {
  return !folder.empty() && fs::path(folder).is_absolute();
}

// A path the player typed, made absolute: a leading "~/" is the home folder
// (as a shell would have done, had the path not been quoted), and anything
// else relative is taken against the folder the game started in.
fs::path MakeAbsolute(const std::string& given, std::string_view origin,
                      const PrefsLocation::Sources& sources) {
  if (given == "~" || given.rfind("~/", 0) == 0) {
    if (!IsUsableBase(sources.home))
      throw StorageError("cannot expand the ~ in " + std::string(origin) + " " + given +
                         ": HOME is not set to an absolute folder; write the full path instead");
    return fs::path(sources.home) / given.substr(given.size() > 1 ? 2 : 1);
  }
  const fs::path path(given);
  if (path.is_absolute()) return path;
  const fs::path current =
      sources.currentFolder.empty() ? fs::current_path() : fs::path(sources.currentFolder);
  return current / path;
}

}  // namespace

PrefsLocation PrefsLocation::Resolve(const Sources& sources) {
  if (!sources.flag.empty()) return {MakeAbsolute(sources.flag, "--prefs", sources), "--prefs"};
  if (!sources.environment.empty())
    return {MakeAbsolute(sources.environment, kEnvironmentVariable, sources),
            std::string(kEnvironmentVariable)};
  if (IsUsableBase(sources.xdgDataHome))
    return {fs::path(sources.xdgDataHome) / kFolderName / kFileName, "XDG_DATA_HOME"};
  if (IsUsableBase(sources.home))
    return {fs::path(sources.home) / ".local" / "share" / kFolderName / kFileName, "HOME"};
  throw StorageError(
      "cannot tell where to keep the preferences: neither XDG_DATA_HOME nor HOME is set to an "
      "absolute folder; pass a file with --prefs PATH or the PLUGS_PREFS environment variable");
}

PrefsLocation PrefsLocation::FromEnvironment(std::string_view flagValue) {
  return Resolve(
      {std::string(flagValue), Env("PLUGS_PREFS"), Env("XDG_DATA_HOME"), Env("HOME"), {}});
}

}  // namespace engine
