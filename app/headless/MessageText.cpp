/*
 * Walks the text one UTF-8 sequence at a time, copying printable characters and writing control
 * characters and malformed bytes as hex escapes. The sequence check decides at each position how
 * far the walk moves.
 */
#include "app/headless/MessageText.h"

namespace app {

namespace {

// Length of the well-formed UTF-8 sequence at `text[i]`, or 0 when the bytes
// there are not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // Refuses a sequence cut off by the end of the text, which also keeps the reads below in bounds.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
  const unsigned char second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second > 0x9F) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second > 0x8F) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string MessageText::Shown(std::string_view text) {
  std::string out;
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Tested only while text remains, so exactly 80 characters get no dots. An escaped control
    // character counts as one, though it may print as eight.
    if (shown == kMaxShownCharacters) {
      out += "...";
      break;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = SequenceLength(text, i);
    const bool c0Control = lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F; the length test comes first so that text[i +
    // 1] exists.
    const bool c1Control =
        length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (length == 0 || c0Control || c1Control) {
      // A malformed position uses up one byte, so a good character right after it is still found.
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < bytes; ++k)
        AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
      i += bytes;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
    ++shown;
  }
  return out;
}

std::string MessageText::Quoted(std::string_view text) {
  // Appended, not `"'" + Shown(text)`: GCC 12 at -O2 warns falsely about that form.
  std::string quoted = "'";
  return quoted.append(Shown(text)).append("'");
}

}  // namespace app
