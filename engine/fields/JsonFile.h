#pragma once
// Reading the small JSON asset files of the render, audio and animation data
// (meshes, materials, animator controllers): one place that turns a missing
// file or a syntax error into a message naming the file and the position.

#include <string>
#include <string_view>

#include "engine/fields/FieldCodec.h"

namespace engine {

/// Parses `text`; on failure returns false and sets `error` to
/// "<source>: <what is wrong> (line L, column C)".
bool ParseJsonText(std::string_view text, const std::string& source, Json& out, std::string& error);

/// Reads and parses a file; on failure returns false and sets `error`.
bool ReadJsonFile(const std::string& path, Json& out, std::string& error);

/// "<source>: at <pointer>: <what>" (the pointer left out when empty).
std::string AssetFileError(const std::string& source, const std::string& pointer,
                           const std::string& what);

/// The file name without folders and extension ("content/meshes/plug.json" -> "plug").
std::string AssetNameFromPath(const std::string& path);

}  // namespace engine
