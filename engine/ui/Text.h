#pragma once
// A plain text label: the text is shown exactly as written.

#include "engine/ui/TextGraphic.h"

namespace engine {

class Text : public TextGraphic {
  COMPONENT_TYPE(Text)
};

}  // namespace engine
