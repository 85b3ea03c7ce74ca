#pragma once
// Base of everything the interface draws on a node with a rectangle: images
// and text labels. A picture has its own colour, a tint laid over it by the
// button or slider it belongs to, and the alpha of the canvas groups above it;
// the front end draws DrawColor(). A picture that is a raycast target catches
// pointer presses inside its rectangle (see UiEventSystem).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  /// Whether presses inside the rectangle land on this picture.
  bool raycastTarget = true;

  /// The picture's own colour.
  const Color& GetColor() const { return color_; }
  /// Replaces the picture's own colour.
  void SetColor(const Color& color) { color_ = color; }
  /// The alpha of the picture's own colour.
  float GetAlpha() const { return color_.a; }
  /// Replaces only the alpha of the picture's own colour.
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// The tint of the selectable this picture shows (white when none).
  const Color& Tint() const { return tint_; }
  /// For buttons and sliders: the tint of their current state.
  void SetTint(const Color& tint) { tint_ = tint; }
  /// The colour to draw: own colour times tint, alpha times the canvas groups' alpha.
  Color DrawColor() const;

  /// The rectangle transform of the picture's node, or null.
  RectTransform* GetRectTransform() const;

  void Awake() override;
  /// Joins the pictures the render service gathers.
  void OnEnable() override;
  /// Leaves the pictures the render service gathers.
  void OnDisable() override;

 protected:
  explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}

 private:
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
