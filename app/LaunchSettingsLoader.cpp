#include "app/LaunchSettingsLoader.h"

#include "app/RunnerOptions.h"
#include "engine/core/Engine.h"
#include "engine/services/LaunchSettings.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/PublisherSdkStandIn.h"

namespace app {

std::filesystem::path LaunchSettingsLoader::SettingsFile(const std::filesystem::path& prefsPath) {
  return prefsPath.parent_path() / "settings.json";
}

std::filesystem::path LaunchSettingsLoader::RemoteConfigFile(
    const std::filesystem::path& prefsPath) {
  return prefsPath.parent_path() / "remote-config.json";
}

bool LaunchSettingsLoader::Apply(engine::Engine& engine, const std::filesystem::path& prefsPath,
                                 const RunnerOptions& options, std::string& error) {
  engine::LaunchSettings& settings = engine::LaunchSettings::Of(engine);
  // Read first so the options below win: "Osprey" in the file and --sdk None end as "None". An
  // empty option keeps the file's value.
  if (!settings.ReadFile(SettingsFile(prefsPath), error)) return false;
  if (!options.sdk.empty()) settings.Set("SDK", options.sdk);
  if (!options.ad.empty()) settings.Set("AD", options.ad);
  if (!options.levelCode.empty()) settings.Set("LevelCode", options.levelCode);
  // With another SDK the cast gives null and remote-config.json is not read.
  if (auto* standIn = dynamic_cast<engine::PublisherSdkStandIn*>(&engine::PublisherSdk::Of(engine)))
    return standIn->LoadRemoteConfig(RemoteConfigFile(prefsPath), error);
  return true;
}

}  // namespace app
