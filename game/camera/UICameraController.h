#pragma once
// Marks the camera that draws the interface and converts positions between
// it and the main camera: a point of the interface to the world in front of
// the main camera and back, and a pooled object dropped from an interface
// element into the world along a curved path.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"

namespace engine {
class Camera;
}

namespace game {

class UICameraController : public SingletonManager<UICameraController> {
  COMPONENT_TYPE(UICameraController)

 public:
  /// The camera component of this node, fetched at wake.
  engine::Ref<engine::Camera> UICamera;

  /// Registers and fetches the interface camera of its own node.
  void Awake() override;

  /// The world point 1 unit in front of the main camera under the screen point
  /// where the interface camera shows `uguiPos`.
  engine::Vec3 UguiInUICameraToWorldPointInMainCamera(const engine::Vec3& uguiPos) const;
  /// The main camera's screen point of `worldPos` (with its depth), taken back
  /// to world space through the interface camera.
  engine::Vec3 UguiInUICameraToWorldPointInMainCameraWithOutZ(const engine::Vec3& worldPos) const;
  /// Drops a pooled object from an interface element to `target` along a curve
  /// in `speed` seconds, then gives it back and ticks the vibrator.
  void DropDownFromUI(const std::string& PName, engine::Node& UITransform,
                      const engine::Vec3& target, const engine::Vec2& offset, float speed = 2.0f);
};

}  // namespace game
