#pragma once
// An arrow on the interface that points from the player towards a world
// target: it sits where the line from the player to the target leaves its
// frame (the corners of its own rectangle), or on the target when the line
// stays inside, turned so that its tip points away from the player. It stays
// idle until Init gives it a target.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Image;
}  // namespace engine

namespace game {

class UIArrow : public engine::Component {
  COMPONENT_TYPE(UIArrow)

 public:
  engine::Ref<engine::Canvas> canvas;
  /// The interface camera canvas points are seen through.
  engine::Ref<engine::Camera> cam;
  /// The arrow's picture.
  engine::Ref<engine::Image> find;
  /// The node the line starts from; configured.
  engine::Ref<engine::Node> player;
  engine::Ref<engine::Node> target;
  /// The frame's corners, in order around it.
  std::vector<engine::Vec3> points;
  bool isInit = false;

  /// Starts pointing at `targetNode`.
  void Init(engine::Node& targetNode);
  void Update() override;

  /// Where a world point shows on the canvas; a point behind `sceneCamera` is first
  /// brought in front of it, so that it lands on the side it lies towards.
  static std::optional<engine::Vec2> ToCanvas(const engine::Camera& sceneCamera,
                                              const engine::Canvas& onCanvas,
                                              const engine::Camera* canvasCamera,
                                              engine::Vec3 world);
};

}  // namespace game
