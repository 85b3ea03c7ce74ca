#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {

// Visits the enabled groups at and above a node, nearest first, until the
// visitor returns false. Runs for every picture drawn and every button each
// frame, so it walks the component lists without building any.
template <class F>
void ForEachGroupAbove(const Node& node, F&& visit) {
  for (const Node* n = &node; n; n = n->Parent())
    for (const auto& component : n->Components())
      if (const auto* group = ComponentCast<const CanvasGroup>(component.get());
          group && group->Enabled())
        if (!visit(*group)) return;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const Node& node) {
  float alpha = 1.0f;
  ForEachGroupAbove(node, [&alpha](const CanvasGroup& g) {
    alpha *= g.GetAlpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  bool interactable = true;
  ForEachGroupAbove(node, [&interactable](const CanvasGroup& g) {
    interactable = g.interactable;
    return interactable;
  });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  bool blocks = true;
  ForEachGroupAbove(node, [&blocks](const CanvasGroup& g) {
    blocks = g.blocksRaycasts;
    return blocks;
  });
  return blocks;
}

}  // namespace engine
