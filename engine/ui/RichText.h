#pragma once
// A text label whose text may carry inline markup: <b>, <i>, <u>, <s>,
// <size=N>, <color=NAME or #RRGGBB[AA]> and their closing tags. The front end
// renders the markup; DisplayText gives the words without it.

#include <string>
#include <string_view>

#include "engine/ui/TextGraphic.h"

namespace engine {

class RichText : public TextGraphic {
  COMPONENT_TYPE(RichText)
 public:
  /// The text without its markup tags.
  std::string DisplayText() const override { return StripMarkup(text); }
  /// A text with the markup tags above removed; anything else in angle brackets stays.
  static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
