#pragma once
// A picture that follows the pointer over the interface, placed through the
// canvas named "ScreenUIManager", with a little scale bump on click. When it
// is not switched on (isEnable) it hides itself whenever it is shown.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class UIFollowMouse : public engine::Component {
  COMPONENT_TYPE(UIFollowMouse)

 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> rectTransform;
  /// The last pointer position on the canvas.
  engine::Vec2 pos{0.0f};
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::RectTransform> canvasRectTransform;
  engine::Vec3 startScale{1.0f};
  /// How much the click bump adds to the scale.
  engine::Vec3 offest{0.0f};
  /// Whether the picture follows the pointer at all.
  bool isEnable = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// Bumps the scale up and back.
  void OnClick();

 private:
  bool warnedMode_ = false;
};

}  // namespace game
