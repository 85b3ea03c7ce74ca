#include "engine/services/JsonObjectFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

JsonObjectFileRead ReadJsonObjectFile(const std::filesystem::path& path, const std::string& what,
                                      nlohmann::json& out, std::string& error) {
  error.clear();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return JsonObjectFileRead::Absent;
  const std::string named = what + " " + path.string();
  if (!std::filesystem::is_regular_file(status)) {
    error = named + " is not a file (a folder or a device stands there); put a JSON file there";
    return JsonObjectFileRead::Refused;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = named + " cannot be read (check its permissions)";
    return JsonObjectFileRead::Refused;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    error = named + " is not valid JSON (" + e.what() + ")";
    return JsonObjectFileRead::Refused;
  } catch (const nlohmann::json::exception& e) {
    // The parser reports a number past a double ("1e400") as out of range, not as a
    // parse error; it is the file's fault all the same, and must not stop the game.
    error = named + " holds a value that cannot be read (" + e.what() + "); write a smaller number";
    return JsonObjectFileRead::Refused;
  }
  if (!parsed.is_object()) {
    error = named + " must hold a JSON object, found " + parsed.type_name();
    return JsonObjectFileRead::Refused;
  }
  out = std::move(parsed);
  return JsonObjectFileRead::Read;
}

}  // namespace engine
