#pragma once
// Settings a launch hands the game on top of what its scene configures: text
// values under text keys (for example "SDK" = "Osprey"), filled by the front
// end from a settings file and its command line. The game reads the keys it
// knows when it starts; a key nobody reads does nothing. Reach it with
// LaunchSettings::Of(engine), which adds an empty one on first use.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class LaunchSettings : public EngineService {
 public:
  /// The launch settings of an engine, added empty on first use.
  static LaunchSettings& Of(Engine& engine);

  /// Sets one value; a later Set of the same key replaces it.
  void Set(std::string key, std::string value);
  /// The value under `key`, or none.
  std::optional<std::string> Find(std::string_view key) const;
  /// Every value, by key.
  const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }

  /// Adds the values of a settings file: a JSON object whose members are texts.
  /// A missing file adds nothing and is no error. False, with `error` naming the
  /// file, the place and what was expected, when the file cannot be used; nothing
  /// of it is taken then.
  bool ReadFile(const std::filesystem::path& path, std::string& error);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
