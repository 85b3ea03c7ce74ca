#pragma once
// A text label whose text may carry inline markup: <b>, <i>, <u>, <s>,
// <size=N>, <color=NAME or #RRGGBB[AA]> and their closing tags. The front end
// renders the markup; DisplayText gives the words without it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RichTextRun.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

class RichText : public TextGraphic {
  COMPONENT_TYPE(RichText)
 public:
  /// The text without its markup tags.
  std::string DisplayText() const override { return StripMarkup(text); }
  /// A text with the markup tags above removed; anything else in angle brackets stays.
  static std::string StripMarkup(std::string_view text);
  /// Splits a marked-up text into the words shown (`display`) and the runs of
  /// one style over them, starting from `size` and `color`; both outputs are
  /// overwritten and keep their storage. An unclosed tag runs to the end; a
  /// closing tag with nothing open, or a colour that cannot be read, is ignored.
  static void ParseMarkup(std::string_view text, float size, const Color& color,
                          std::string& display, std::vector<RichTextRun>& runs);
};

}  // namespace engine
