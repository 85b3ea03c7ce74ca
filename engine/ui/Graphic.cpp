/*
 * Combines a picture's colour, tint and group alpha on demand, and keeps the picture listed with
 * the interface gatherer while it is enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceGatherer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

Color Graphic::DrawColor() const {
  Color c = color_ * tint_;
  // Own alpha 0.8, tint alpha 0.5 and a group at 0.5 give 0.2.
  c.a *= CanvasGroup::AlphaAt(GetNode());
  return c;
}

RectTransform* Graphic::GetRectTransform() const {
  return RectTransform::Of(GetNode());
}

void Graphic::Awake() {
  RectTransform::Require(GetNode());
}

void Graphic::OnEnable() {
  if (InterfaceGatherer* gatherer = UiEventSystem::GathererOf(*this)) gatherer->AddGraphic(*this);
}

void Graphic::OnDisable() {
  if (InterfaceGatherer* gatherer = UiEventSystem::GathererOf(*this))
    gatherer->RemoveGraphic(*this);
}

}  // namespace engine
