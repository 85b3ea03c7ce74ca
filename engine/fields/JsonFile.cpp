#include "engine/fields/JsonFile.h"

#include <filesystem>
#include <system_error>

#include "engine/fields/ContentError.h"
#include "engine/fields/StrictJson.h"

namespace engine {

bool ParseJsonText(std::string_view text, const std::string& source, Json& out,
                   std::string& error) {
  try {
    out = ParseStrictJson(text);
    return true;
  } catch (const ContentError& e) {
    // A syntax error carries its line and column; a refused value its pointer.
    error = e.Pointer().empty() ? source + ": not valid JSON: " + e.what()
                                : AssetFileError(source, e.Pointer(), e.what());
    return false;
  }
}

bool ReadJsonFile(const std::string& path, Json& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = path + ": cannot be opened; check that the file exists and is readable";
    return false;
  }
  std::string text;
  try {
    text = ReadContentFile(path);
  } catch (const ContentError& e) {
    error = path + ": " + e.what();
    return false;
  }
  return ParseJsonText(text, path, out, error);
}

std::string AssetFileError(const std::string& source, const std::string& pointer,
                           const std::string& what) {
  return source + ": " + (pointer.empty() ? std::string() : "at " + pointer + ": ") + what;
}

std::string AssetNameFromPath(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

}  // namespace engine
