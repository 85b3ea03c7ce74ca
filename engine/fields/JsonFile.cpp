/*
 * Reads a whole file into memory and hands its text to the parser. A file that cannot be opened or
 * a syntax error comes back as false plus a message led by the source name, not as an exception.
 */
#include "engine/fields/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool ParseJsonText(std::string_view text, const std::string& source, Json& out,
                   std::string& error) {
  try {
    // When the parse throws, the assignment never happens, so out keeps its earlier value.
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::parse_error& e) {
    // nlohmann's text already carries the line and column.
    error = source + ": not valid JSON: " + e.what();
    return false;
  }
}

bool ReadJsonFile(const std::string& path, Json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened; check that the file exists and is readable";
    return false;
  }
  std::ostringstream text;
  // An empty file leaves this text empty, which the parser then reports as invalid JSON.
  text << in.rdbuf();
  return ParseJsonText(text.str(), path, out, error);
}

std::string AssetFileError(const std::string& source, const std::string& pointer,
                           const std::string& what) {
  return source + ": " + (pointer.empty() ? std::string() : "at " + pointer + ": ") + what;
}

std::string AssetNameFromPath(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

}  // namespace engine
