#pragma once
// Conversions between the scene and the interface canvas: where a world
// position shows on the interface (coin flights start there), moving a scene
// node into the interface, and the angle of a direction.
//
// "The interface root" is the rectangle of the panel registry's node. The
// tools reach it through a replaceable provider, so the registry can name its
// node once it exists (SetUiRootProvider); until then, and whenever the
// provider is reset, the root is the rectangle of the first root canvas of the
// scene in ScreenSpaceOverlay or ScreenSpaceCamera mode.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TransformTools {
 public:
  /// Finds the interface root's rectangle, or null when there is none.
  using UiRootProvider = std::function<engine::RectTransform*()>;

  /// Where a world position (seen by the main camera) lies on the interface, in
  /// canvas units from the middle of the interface root.
  static engine::Vec2 WorldPosToUgui(engine::Engine& engine, const engine::Vec3& worldPos);
  /// Moves a scene node into the interface at the place it shows on screen: layer
  /// UI, local scale `scale` (100 when zero), world rotation `rotation` in Euler
  /// degrees (33, 142, -19 when zero), and a rectangle at that place. UIPos is
  /// not read.
  static void ConvertToRectTransform(engine::Node& node, const engine::Vec2& UIPos,
                                     const engine::Vec3& scale = engine::Vec3(0.0f),
                                     const engine::Vec3& rotation = engine::Vec3(0.0f));
  /// The angle of (x, y) in degrees, counted from the +y axis (the +x axis is -90).
  static float CalculaAngle(float x, float y);

  /// The interface root's rectangle, from the provider; null when there is none.
  static engine::RectTransform* UiRoot(engine::Engine& engine);
  /// Replaces the provider of the interface root; an empty one restores the default.
  static void SetUiRootProvider(UiRootProvider provider);
  /// The default root: the first overlay or screen-camera root canvas's rectangle.
  static engine::RectTransform* DefaultUiRoot(engine::Engine& engine);
};

}  // namespace game
