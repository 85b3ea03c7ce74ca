#include "engine/services/LaunchSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

LaunchSettings& LaunchSettings::Of(Engine& engine) {
  if (LaunchSettings* existing = engine.FindService<LaunchSettings>()) return *existing;
  return engine.EmplaceService<LaunchSettings>();
}

void LaunchSettings::Set(std::string key, std::string value) {
  values_[std::move(key)] = std::move(value);
}

std::optional<std::string> LaunchSettings::Find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool LaunchSettings::ReadFile(const std::filesystem::path& path, std::string& error) {
  error.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the settings file " + path.string() + " cannot be read (check its permissions)";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    error = "the settings file " + path.string() + " is not valid JSON (" + e.what() +
            "); write an object of texts, for example {\"SDK\": \"None\"}";
    return false;
  }
  if (!j.is_object()) {
    error = "the settings file " + path.string() +
            " must hold a JSON object of texts, for example {\"SDK\": \"None\"}, found " +
            j.type_name();
    return false;
  }
  std::vector<std::pair<std::string, std::string>> read;
  for (const auto& [key, value] : j.items()) {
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
