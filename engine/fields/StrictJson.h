#pragma once
// Reading content files as JSON, strictly: syntax errors keep the line and
// column nlohmann reports, and an object that repeats a key is refused instead
// of silently keeping the last value. Comments are not JSON and are refused,
// and so are values nested past kMaxJsonDepth and numbers that overflow.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/fields/ContentFile.h"

namespace engine {

/// Parses a whole JSON text; throws ContentError on a syntax error, a repeated key,
/// nesting past kMaxJsonDepth or a number too large for a double.
nlohmann::json ParseStrictJson(std::string_view text);

/// A key made safe for a JSON pointer step ("~" -> "~0", "/" -> "~1").
std::string EscapePointerStep(std::string_view key);

}  // namespace engine
