#pragma once
// Encodes sound as a canonical 16-bit PCM mono WAV file: the 44-byte RIFF
// header and the samples, little-endian, nothing else, so identical samples
// always give identical bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class WavWriter {
 public:
  /// The bytes of a WAV file holding `samples` at `rate`.
  static std::vector<unsigned char> Encode(const std::vector<std::int16_t>& samples, int rate);
  /// Writes those bytes to `path`; false with `error` set when the file cannot be written.
  static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int rate,
                    std::string& error);
};

}  // namespace soundgen
