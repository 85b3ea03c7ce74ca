/*
 * Cuts a stream into lines byte by byte, straight from its buffer. Two flags carry over between
 * calls: one drops a LF that follows a CR, the other limits the byte-order mark check to the first
 * line.
 */
#include "app/headless/ScriptLineReader.h"

#include <istream>
#include <streambuf>

namespace app {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptLineReader::ScriptLineReader(std::istream& in) : in_(in) {}

bool ScriptLineReader::Next(std::string& line) {
  line.clear();
  tooLong_ = false;
  std::streambuf* buffer = in_.rdbuf();
  if (!buffer || !in_.good()) return false;
  using Traits = std::streambuf::traits_type;
  // Peeking happens only now that a new line is wanted, so a CR-ended line was
  // answered before the next character arrived.
  if (skipLineFeed_) {
    skipLineFeed_ = false;
    if (buffer->sgetc() == '\n') buffer->sbumpc();
  }
  bool readAny = false;
  while (true) {
    const Traits::int_type c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in_.setstate(std::ios::eofbit);
      break;
    }
    readAny = true;
    const char ch = Traits::to_char_type(c);
    if (ch == '\n') break;
    if (ch == '\r') {
      skipLineFeed_ = true;
      break;
    }
    // Bytes past the limit are read but not kept, so the next call starts at the next line.
    if (line.size() < kMaxLineBytes)
      line += ch;
    else
      tooLong_ = true;
  }
  // Input that ends in a line end gives no extra empty line.
  if (!readAny) return false;
  if (atStart_) {
    atStart_ = false;
    if (std::string_view(line).substr(0, kByteOrderMark.size()) == kByteOrderMark)
      line.erase(0, kByteOrderMark.size());
  }
  ++lineNumber_;
  return true;
}

}  // namespace app
