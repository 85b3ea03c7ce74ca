#pragma once
// Fades, freezes or lets the pointer pass through a whole subtree of the
// interface at once: its alpha multiplies the drawn alpha of every picture
// below it, a group that is not interactable makes every button and slider
// below it refuse the pointer, and one that does not block raycasts lets
// presses fall through to whatever lies beneath (the scene included). Groups
// nest: alphas multiply, and any group above can switch interaction off.

#include "engine/core/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
  COMPONENT_TYPE(CanvasGroup)
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  /// The group's own alpha, 0..1.
  float GetAlpha() const { return alpha_; }
  /// Sets the alpha, kept within 0..1.
  void SetAlpha(float alpha);

  /// Product of the alphas of the enabled groups at and above a node.
  static float AlphaAt(const Node& node);
  /// Whether no enabled group at or above a node switches interaction off.
  static bool InteractableAt(const Node& node);
  /// Whether no enabled group at or above a node lets presses through.
  static bool BlocksRaycastsAt(const Node& node);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
