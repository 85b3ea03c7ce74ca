/*
 * Starts tweens on nodes that need not have a driver yet. Each function finds or adds the driver
 * component for its kind of value, starts it towards the target and returns it with its end
 * callback cleared. Callers therefore attach OnComplete to the returned driver, after the start.
 * Since a node's existing driver is reused, a new tween of the same kind takes over from the one
 * still running, while tweens of different kinds, such as a scale and a fade, run side by side.
 */
#include "game/coins/TweenDriverExtension.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/coins/TweenAnchorPosDriver.h"
#include "game/coins/TweenColorDriver.h"
#include "game/coins/TweenPositionDriver.h"
#include "game/coins/TweenRotationDriver.h"
#include "game/coins/TweenScaleDriver.h"

namespace game {

namespace {

// Reusing the driver keeps two components from writing the same value in one frame, and repeated
// tweens add no further components to the node.
template <class D>
D& DriverOn(engine::Node& node) {
  if (D* driver = node.GetComponent<D>()) return *driver;
  return *node.AddComponent<D>();
}

// A reused driver may still hold the callback of a run that was cut short; left in place, it would
// fire at the end of the new run. Clearing after the start loses nothing, because the base calls
// back only from Update or an explicit InvokeCompleteAction.
template <class D>
D& Started(D& driver) {
  driver.ClearCompleteAction();
  return driver;
}

}  // namespace

// The driver is on the node once this returns; CoinTween::Land counts on that when it looks the
// driver up again.
TweenScaleDriver& TweenDriverExtension::DriverDoScale(engine::Node& node,
                                                      const engine::Vec3& target, float duration) {
  return Started(DriverOn<TweenScaleDriver>(node).DoScale(target, duration));
}

TweenColorDriver& TweenDriverExtension::DriverDoColor(engine::Graphic& image, float r, float g,
                                                      float b, float a, float duration) {
  TweenColorDriver& driver = DriverOn<TweenColorDriver>(image.GetNode());
  // Set before the start, because DoColor reads the picture's present colour to work out the
  // speed.
  driver._image = &image;
  return Started(driver.DoColor(r, g, b, a, duration));
}

TweenColorDriver& TweenDriverExtension::DriverDoFade(engine::Graphic& image, float alpha,
                                                     float duration) {
  TweenColorDriver& driver = DriverOn<TweenColorDriver>(image.GetNode());
  // The fade also takes its red, green and blue from this picture, so it has to be in place before
  // DoFade runs.
  driver._image = &image;
  return Started(driver.DoFade(alpha, duration));
}

// World and local moves share one driver per node, so starting either replaces the other.
TweenPositionDriver& TweenDriverExtension::DriverDoMove(engine::Node& node,
                                                        const engine::Vec3& target,
                                                        float duration) {
  return Started(DriverOn<TweenPositionDriver>(node).DoMove(target, duration));
}

TweenPositionDriver& TweenDriverExtension::DriverDoLocalMove(engine::Node& node,
                                                             const engine::Vec3& target,
                                                             float duration) {
  return Started(DriverOn<TweenPositionDriver>(node).DoLocalMove(target, duration));
}

// The rectangle is not handed over: the driver looks it up on the node itself when first used.
TweenAnchorPosDriver& TweenDriverExtension::DriverDoAnchorMove(engine::RectTransform& rect,
                                                               const engine::Vec2& target,
                                                               float duration) {
  return Started(
      DriverOn<TweenAnchorPosDriver>(rect.GetNode()).DoAnchorPos(target.x, target.y, duration));
}

// The x and y moves share one driver. Starting y right after x makes the x reached so far the new
// x target, which ends the x move; use DriverDoAnchorMove to move both at once.
TweenAnchorPosDriver& TweenDriverExtension::DriverDoAnchorMoveX(engine::RectTransform& rect,
                                                                float x, float duration) {
  return Started(DriverOn<TweenAnchorPosDriver>(rect.GetNode()).DoAnchorPosX(x, duration));
}

TweenAnchorPosDriver& TweenDriverExtension::DriverDoAnchorMoveY(engine::RectTransform& rect,
                                                                float y, float duration) {
  return Started(DriverOn<TweenAnchorPosDriver>(rect.GetNode()).DoAnchorPosY(y, duration));
}

// The rotation functions from here on, world and local, whole or by single axis, use the same
// driver on a node, so the latest start is the one that runs.
TweenRotationDriver& TweenDriverExtension::DriverDoEuler(engine::Node& node,
                                                         const engine::Vec3& target,
                                                         float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoEuler(target, duration));
}
// Following this with the y or z function restarts the shared driver instead of adding a second
// turn beside it.
TweenRotationDriver& TweenDriverExtension::DriverDoEulerX(engine::Node& node, float x,
                                                          float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoEulerX(x, duration));
}
TweenRotationDriver& TweenDriverExtension::DriverDoEulerY(engine::Node& node, float y,
                                                          float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoEulerY(y, duration));
}
TweenRotationDriver& TweenDriverExtension::DriverDoEulerZ(engine::Node& node, float z,
                                                          float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoEulerZ(z, duration));
}
// A local turn also takes the driver over from a world turn still running on the node, and drops
// that turn's end callback.
TweenRotationDriver& TweenDriverExtension::DriverDoLocalEuler(engine::Node& node,
                                                              const engine::Vec3& target,
                                                              float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoLocalEuler(target, duration));
}
TweenRotationDriver& TweenDriverExtension::DriverDoLocalEulerX(engine::Node& node, float x,
                                                               float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoLocalEulerX(x, duration));
}
TweenRotationDriver& TweenDriverExtension::DriverDoLocalEulerY(engine::Node& node, float y,
                                                               float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoLocalEulerY(y, duration));
}
// As with the others, the returned driver has no end callback, even if the node's previous turn
// had set one.
TweenRotationDriver& TweenDriverExtension::DriverDoLocalEulerZ(engine::Node& node, float z,
                                                               float duration) {
  return Started(DriverOn<TweenRotationDriver>(node).DoLocalEulerZ(z, duration));
}

}  // namespace game
