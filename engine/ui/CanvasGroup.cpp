#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const Node& node) {
  float alpha = 1.0f;
  for (const Node* n = &node; n; n = n->Parent())
    for (const CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled()) alpha *= g->alpha_;
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    for (const CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    for (const CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
