// The files beside the prefs that a player may edit: the launch settings
// (settings.json) and the remote configuration. Each reader takes the bytes
// from a real file, as at start; a refusal with a message is its answer, an
// exception or a crash is a finding (a number past a double once stopped the
// game at every start).

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "engine/core/Engine.h"
#include "engine/services/LaunchSettings.h"
#include "engine/services/PublisherSdkStandIn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("plugs-fuzz-settings-" + std::to_string(getpid()) + ".json");
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Engine engine;
  engine.log.ClearSinks();
  std::string error;
  engine::LaunchSettings::Of(engine).ReadFile(path, error);
  if (auto* sdk = dynamic_cast<engine::PublisherSdkStandIn*>(&engine::PublisherSdk::Of(engine)))
    sdk->LoadRemoteConfig(path, error);
  return 0;
}
