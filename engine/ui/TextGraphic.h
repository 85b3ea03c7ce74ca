#pragma once
// Base of the interface's text labels: the text, the font it is set in, its
// size in canvas units and where it sits in the rectangle. The plain label
// (Text) and the label with inline markup (RichText) are separate kinds, so a
// search for one never finds the other.

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextGraphic : public Graphic {
 public:
  std::string text;
  /// The font's name; empty for the front end's default font.
  std::string font;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Whether the text is put into the player's language as it is drawn; what a player
  /// typed is shown as typed.
  bool translated = true;
  /// Where a text caret shows, as a byte offset into `text`; -1 for none (text fields set it).
  int caret = -1;

  /// The text as shown, without markup.
  virtual std::string DisplayText() const { return text; }

 protected:
  // Labels let presses through by default: a caption over the scene or over a
  // button should not catch the pointer itself.
  TextGraphic() : Graphic(false) {}
};

}  // namespace engine
