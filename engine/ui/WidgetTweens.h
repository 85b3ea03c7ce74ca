#pragma once
// Tweens of interface widgets: colour and alpha of pictures and labels, alpha of
// canvas groups, anchored positions of rectangles. Each is tied to the widget's
// node, so it stops with it and answers kill-by-target and IsTweening.

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Graphic;
class CanvasGroup;
class RectTransform;

class WidgetTweens {
 public:
  /// Tweens a picture's or label's colour.
  static TweenHandle Color(Graphic& graphic, const engine::Color& end, float duration);
  /// Tweens a picture's or label's alpha.
  static TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
  /// Tweens a canvas group's alpha.
  static TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
  /// Tweens a rectangle's anchored position.
  static TweenHandle AnchorPos(RectTransform& rect, const Vec2& end, float duration);
  /// Tweens the x of a rectangle's anchored position alone.
  static TweenHandle AnchorPosX(RectTransform& rect, float endX, float duration);
  /// Tweens the y of a rectangle's anchored position alone.
  static TweenHandle AnchorPosY(RectTransform& rect, float endY, float duration);
  /// Tweens a rectangle's anchored position with its depth.
  static TweenHandle AnchorPos3D(RectTransform& rect, const Vec3& end, float duration);
};

}  // namespace engine
