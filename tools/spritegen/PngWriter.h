#pragma once
// Encodes 8-bit RGBA pixels as PNG bytes. The encoder is deterministic, so
// the same pixels always give the same file.

#include <string>
#include <vector>

namespace spritegen {

class PngWriter {
 public:
  /// The PNG bytes of `rgba` (rows from the top), or empty if encoding failed.
  static std::vector<unsigned char> Encode(int width, int height,
                                           const std::vector<unsigned char>& rgba);
  /// Writes the PNG to `path`; false with `error` set when it cannot.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<unsigned char>& rgba, std::string& error);
};

}  // namespace spritegen
