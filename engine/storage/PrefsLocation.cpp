#include "engine/storage/PrefsLocation.h"

#include <cstdlib>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

PrefsLocation PrefsLocation::Resolve(const Sources& sources) {
  if (!sources.flag.empty()) return {sources.flag, "--prefs"};
  if (!sources.environment.empty()) return {sources.environment, std::string(kEnvironmentVariable)};
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (!sources.xdgDataHome.empty() && std::filesystem::path(sources.xdgDataHome).is_absolute())
    return {std::filesystem::path(sources.xdgDataHome) / kFolderName / kFileName, "XDG_DATA_HOME"};
  if (!sources.home.empty())
    return {std::filesystem::path(sources.home) / ".local" / "share" / kFolderName / kFileName,
            "HOME"};
  throw StorageError(
      "cannot tell where to keep the preferences: neither XDG_DATA_HOME nor HOME is set; pass a "
      "file with --prefs PATH or the PLUGS_PREFS environment variable");
}

PrefsLocation PrefsLocation::FromEnvironment(std::string_view flagValue) {
  return Resolve({std::string(flagValue), Env("PLUGS_PREFS"), Env("XDG_DATA_HOME"), Env("HOME")});
}

}  // namespace engine
