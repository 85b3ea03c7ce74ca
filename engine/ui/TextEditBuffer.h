#pragma once
// The text of a one-line field and its caret, edited the way text boxes
// everywhere are: typing and pasting insert at the caret, Backspace and Delete
// remove the character before or after it, the arrows, Home and End move it.
// A character is a Unicode code point: removing one takes all of its UTF-8
// bytes, and the caret never stands inside one. What cannot be shown on one
// line is kept out: line breaks, tabs and other control characters, and bytes
// that are not UTF-8, so a pasted "1N0M4\n7P8KG\n" reads "1N0M47P8KG". With a
// limit, text past it is dropped as it comes.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/TextEntry.h"

namespace engine {

class TextEditBuffer {
 public:
  /// The text, UTF-8.
  const std::string& Text() const { return text_; }
  /// The caret as a byte offset into Text(), always between two characters.
  std::size_t Caret() const { return caret_; }
  /// Characters (code points) in the text.
  std::size_t Length() const { return length_; }
  /// Most characters the text may hold; 0 for no limit.
  std::size_t Limit() const { return limit_; }
  /// Sets the limit; text beyond it is cut off.
  void SetLimit(std::size_t characters);

  /// Replaces the text (kept to what a line shows and to the limit); the caret goes to its end.
  void SetText(std::string_view utf8);
  /// Inserts typed or pasted text at the caret and puts the caret after it.
  void Insert(std::string_view utf8);
  /// Applies one edit; Submit and Cancel leave the text as it is (the field acts on them).
  void Apply(const TextEntry& entry);

 private:
  // The byte offset of the character before or after `at`.
  std::size_t Before(std::size_t at) const;
  std::size_t After(std::size_t at) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t length_ = 0;
  std::size_t limit_ = 0;
};

}  // namespace engine
