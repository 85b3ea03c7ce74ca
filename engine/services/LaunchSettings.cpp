/*
 * Holds text settings in one map that Set and ReadFile both write, the later write winning.
 * ReadFile first collects and checks every member in a list, then stores the list through Set, so
 * one bad member leaves the map unchanged.
 */
#include "engine/services/LaunchSettings.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/JsonObjectFile.h"

namespace engine {

LaunchSettings& LaunchSettings::Of(Engine& engine) {
  if (LaunchSettings* existing = engine.FindService<LaunchSettings>()) return *existing;
  return engine.EmplaceService<LaunchSettings>();
}

void LaunchSettings::Set(std::string key, std::string value) {
  values_[std::move(key)] = std::move(value);
}

std::optional<std::string> LaunchSettings::Find(std::string_view key) const {
  // The map's std::less<> comparator lets a string_view be looked up without building a
  // std::string.
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// File values replace those already set under the same keys, so a value meant to override the file
// must be set after this call.
bool LaunchSettings::ReadFile(const std::filesystem::path& path, std::string& error) {
  nlohmann::json j;
  switch (ReadJsonObjectFile(path, "the settings file", j, error)) {
    case JsonObjectFileRead::Absent:
      return true;
    case JsonObjectFileRead::Refused:
      error += "; write an object of texts, for example {\"SDK\": \"None\"}";
      return false;
    case JsonObjectFileRead::Read:
      break;
  }
  std::vector<std::pair<std::string, std::string>> read;
  for (const auto& [key, value] : j.items()) {
    // With {"A": "x", "B": 1} the 1 is refused and A is not stored either.
    if (!value.is_string()) {
      error = "the settings file " + path.string() + ": /" + key + ": expected a text, found " +
              value.type_name() + " (write it in quotes)";
      return false;
    }
    read.emplace_back(key, value.get<std::string>());
  }
  for (auto& [key, value] : read) Set(std::move(key), std::move(value));
  return true;
}

}  // namespace engine
