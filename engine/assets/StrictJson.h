#pragma once
// Reading content files as JSON, strictly: syntax errors keep the line and
// column nlohmann reports, and an object that repeats a key is refused instead
// of silently keeping the last value. Comments are not JSON and are refused.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Parses a whole JSON text; throws ContentError on a syntax error or a repeated key.
nlohmann::json ParseStrictJson(std::string_view text);

/// The bytes of a file; throws ContentError when it cannot be read.
std::string ReadContentFile(const std::filesystem::path& file);

/// A key made safe for a JSON pointer step ("~" -> "~0", "/" -> "~1").
std::string EscapePointerStep(std::string_view key);

}  // namespace engine
