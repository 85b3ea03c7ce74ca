#pragma once
// Opening content files safely: only a regular file is read (never a folder, a
// device such as /dev/zero or a pipe that would block), and never one larger
// than kMaxContentFileBytes. Kept apart from StrictJson so that loaders of
// non-JSON files (sounds) need not include the JSON library.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// The size of a content file; throws ContentError when it is missing, not a
/// regular file, or larger than kMaxContentFileBytes.
std::size_t CheckContentFile(const std::filesystem::path& file);

/// The bytes of a content file; throws ContentError when it cannot be read or
/// CheckContentFile refuses it.
std::string ReadContentFile(const std::filesystem::path& file);

}  // namespace engine
