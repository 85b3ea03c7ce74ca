#include "engine/ui/TextEditBuffer.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

// The length of the well-formed UTF-8 sequence at `i` and its code point, or 0 for a byte
// that starts none (a stray continuation, an overlong form, a surrogate, past U+10FFFF).
std::size_t Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t least = 0;
  if (b0 < 0x80u) {
    cp = b0;
    return 1;
  }
  if ((b0 & 0xE0u) == 0xC0u) {
    n = 2, cp = b0 & 0x1Fu, least = 0x80;
  } else if ((b0 & 0xF0u) == 0xE0u) {
    n = 3, cp = b0 & 0x0Fu, least = 0x800;
  } else if ((b0 & 0xF8u) == 0xF0u) {
    n = 4, cp = b0 & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Characters a one-line field does not hold: C0 and C1 controls (line breaks, tabs), DEL and
// the line and paragraph separators.
bool KeptOut(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

void TextEditBuffer::SetLimit(std::size_t characters) {
  limit_ = characters;
  if (limit_ == 0 || length_ <= limit_) return;
  std::size_t cut = 0;
  for (std::size_t k = 0; k < limit_; ++k) cut = After(cut);
  text_.resize(cut);
  length_ = limit_;
  if (caret_ > cut) caret_ = cut;
}

void TextEditBuffer::SetText(std::string_view utf8) {
  text_.clear();
  caret_ = 0;
  length_ = 0;
  Insert(utf8);
}

void TextEditBuffer::Insert(std::string_view utf8) {
  std::string kept;
  std::size_t added = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t n = Sequence(utf8, i, cp);
    if (n == 0) {
      ++i;  // a byte that is not UTF-8 is dropped, and reading goes on after it
      continue;
    }
    if (!KeptOut(cp)) {
      if (limit_ != 0 && length_ + added >= limit_) break;
      kept.append(utf8.substr(i, n));
      ++added;
    }
    i += n;
  }
  text_.insert(caret_, kept);
  caret_ += kept.size();
  length_ += added;
}

std::size_t TextEditBuffer::Before(std::size_t at) const {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(static_cast<unsigned char>(text_[at]))) --at;
  return at;
}

std::size_t TextEditBuffer::After(std::size_t at) const {
  if (at >= text_.size()) return text_.size();
  ++at;
  while (at < text_.size() && IsContinuation(static_cast<unsigned char>(text_[at]))) ++at;
  return at;
}

void TextEditBuffer::Apply(const TextEntry& entry) {
  switch (entry.edit) {
    case TextEdit::Insert:
      Insert(entry.text);
      return;
    case TextEdit::Backspace:
      if (caret_ == 0) return;
      {
        const std::size_t from = Before(caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        --length_;
      }
      return;
    case TextEdit::Delete:
      if (caret_ >= text_.size()) return;
      text_.erase(caret_, After(caret_) - caret_);
      --length_;
      return;
    case TextEdit::Left:
      caret_ = Before(caret_);
      return;
    case TextEdit::Right:
      caret_ = After(caret_);
      return;
    case TextEdit::Home:
      caret_ = 0;
      return;
    case TextEdit::End:
      caret_ = text_.size();
      return;
    case TextEdit::Submit:
    case TextEdit::Cancel:
      return;
  }
}

}  // namespace engine
