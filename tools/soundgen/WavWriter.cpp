/*
 * Builds the complete WAV file in memory, then saves it with one write. Encode puts the header
 * fields down in the order the format fixes, using small append helpers that shift bytes out low
 * end first, so the result is little-endian on any host. Write calls Encode before it opens the
 * file.
 */
#include "tools/soundgen/WavWriter.h"

#include <fstream>

namespace soundgen {

namespace {

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<unsigned char> WavWriter::Encode(const std::vector<std::int16_t>& samples, int rate) {
  // Each sample takes two bytes: 1000 samples give 2000 data bytes and a 2044-byte file.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // This size counts what follows the field itself: the 36 remaining header bytes plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
  Put16(out, 2);                                     // bytes per frame
  Put16(out, 16);                                    // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool WavWriter::Write(const std::string& path, const std::vector<std::int16_t>& samples, int rate,
                      std::string& error) {
  const std::vector<unsigned char> bytes = Encode(samples, rate);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open also fails here, so a missing folder is reported by the same
  // test.
  if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
    error = path + ": cannot be written; check that the folder exists and is writable";
    return false;
  }
  return true;
}

}  // namespace soundgen
