#pragma once
// Start functions for the per-node tween drivers, called on what is animated:
// each takes the driver of its kind already on the node (or adds one), starts
// it, clears its end callback and returns it, so the caller may set a new one
// with OnComplete. Starting a running driver replaces its run and drops the
// earlier callback.

#include "engine/core/Math.h"

namespace engine {
class Node;
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

class TweenScaleDriver;
class TweenColorDriver;
class TweenAnchorPosDriver;
class TweenPositionDriver;
class TweenRotationDriver;

class TweenDriverExtension {
 public:
  /// Local scale to `target`.
  static TweenScaleDriver& DriverDoScale(engine::Node& node, const engine::Vec3& target,
                                         float duration);
  /// The picture's colour to (r, g, b, a).
  static TweenColorDriver& DriverDoColor(engine::Graphic& image, float r, float g, float b, float a,
                                         float duration);
  /// The picture's alpha to `alpha`.
  static TweenColorDriver& DriverDoFade(engine::Graphic& image, float alpha, float duration);
  /// World position to `target`.
  static TweenPositionDriver& DriverDoMove(engine::Node& node, const engine::Vec3& target,
                                           float duration);
  /// Local position to `target`.
  static TweenPositionDriver& DriverDoLocalMove(engine::Node& node, const engine::Vec3& target,
                                                float duration);
  /// Anchored position to `target`.
  static TweenAnchorPosDriver& DriverDoAnchorMove(engine::RectTransform& rect,
                                                  const engine::Vec2& target, float duration);
  static TweenAnchorPosDriver& DriverDoAnchorMoveX(engine::RectTransform& rect, float x,
                                                   float duration);
  static TweenAnchorPosDriver& DriverDoAnchorMoveY(engine::RectTransform& rect, float y,
                                                   float duration);
  /// World Euler angles to `target`; the axis forms keep the other two angles.
  static TweenRotationDriver& DriverDoEuler(engine::Node& node, const engine::Vec3& target,
                                            float duration);
  static TweenRotationDriver& DriverDoEulerX(engine::Node& node, float x, float duration);
  static TweenRotationDriver& DriverDoEulerY(engine::Node& node, float y, float duration);
  static TweenRotationDriver& DriverDoEulerZ(engine::Node& node, float z, float duration);
  /// Local Euler angles to `target`; the axis forms keep the other two angles.
  static TweenRotationDriver& DriverDoLocalEuler(engine::Node& node, const engine::Vec3& target,
                                                 float duration);
  static TweenRotationDriver& DriverDoLocalEulerX(engine::Node& node, float x, float duration);
  static TweenRotationDriver& DriverDoLocalEulerY(engine::Node& node, float y, float duration);
  static TweenRotationDriver& DriverDoLocalEulerZ(engine::Node& node, float z, float duration);
};

}  // namespace game
