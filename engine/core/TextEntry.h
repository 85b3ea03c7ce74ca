#pragma once
// What reaches a text field in one frame, in the order it happened: typed (or
// pasted) text as UTF-8, and the editing keys. Typed text is its own input,
// not key presses, so a layout's letters, accents and pasted text arrive as
// the player meant them; the editing keys come from the keyboard's own keys
// (held keys repeat at the system's rate in a window).

#include <string>

namespace engine {

enum class TextEdit {
  Insert,     // `text` is typed or pasted
  Backspace,  // remove the character before the caret
  Delete,     // remove the character after the caret
  Left,       // caret one character back
  Right,      // caret one character on
  Home,       // caret to the start
  End,        // caret to the end
  Submit,     // Return: the text is done
  Cancel,     // Escape: leave the field
};

struct TextEntry {
  TextEdit edit = TextEdit::Insert;
  /// The UTF-8 text of an Insert; empty for the editing keys.
  std::string text;
};

}  // namespace engine
