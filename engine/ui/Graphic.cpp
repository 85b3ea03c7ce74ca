#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::DrawColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::AlphaAt(GetNode());
  return c;
}

RectTransform* Graphic::GetRectTransform() const {
  return RectTransform::Of(GetNode());
}

void Graphic::Awake() {
  RectTransform::Require(GetNode());
}

}  // namespace engine
