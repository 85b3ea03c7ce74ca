#pragma once
// Reading the small optional settings files of the service stand-ins (launch
// settings, a remote configuration): one JSON object per file. A file that is
// not there is no error, since every setting has a default; anything else that
// keeps the file from being one JSON object is refused with the file's path
// and what was found, and the caller's values stay as they were.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

/// What became of an attempt to read an optional JSON object file.
enum class JsonObjectFileRead { Absent, Read, Refused };

/// Reads `path` into `out` when it holds one JSON object. `what` names the file
/// in messages ("the settings file"); on Refused `error` says what was wrong.
JsonObjectFileRead ReadJsonObjectFile(const std::filesystem::path& path, const std::string& what,
                                      nlohmann::json& out, std::string& error);

}  // namespace engine
