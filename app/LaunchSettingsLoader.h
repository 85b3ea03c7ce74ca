#pragma once
// Fills the engine's launch settings for a run: first settings.json beside the
// prefs file (a JSON object of texts, {"SDK": "Osprey", "AD": "MaxAd"}), then
// the command line's --sdk and --ad on top. Also hands remote-config.json
// beside the prefs to the publisher SDK's local stand-in as its remote
// configuration. A damaged file stops the launch with a message that names it.

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct RunnerOptions;

class LaunchSettingsLoader {
 public:
  /// The settings file that belongs to a prefs file.
  static std::filesystem::path SettingsFile(const std::filesystem::path& prefsPath);
  /// The remote configuration file that belongs to a prefs file.
  static std::filesystem::path RemoteConfigFile(const std::filesystem::path& prefsPath);
  /// Reads both files and applies the options; false with `error` on a damaged file.
  static bool Apply(engine::Engine& engine, const std::filesystem::path& prefsPath,
                    const RunnerOptions& options, std::string& error);
};

}  // namespace app
