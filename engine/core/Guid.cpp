/*
 * Builds a random id by drawing sixteen bytes, stamping the version and variant bits, then
 * printing them as hyphenated hex.
 */
#include "engine/core/Guid.h"

#include <cstdint>
#include <random>

namespace engine {

std::string Guid::NewText() {
  std::random_device entropy;
  std::uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    const std::uint32_t word = entropy();
    for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  // Only the high nibble changes: 0xAB becomes 0x4B, so the third group starts with 4.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace engine
