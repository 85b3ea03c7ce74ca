/*
 * Converts points between the interface camera and the main camera, and drops pooled objects along
 * a curve. Awake must run first to fetch UICamera; until then the conversions hand their input
 * back unchanged. DropDownFromUI converts the start point, takes a node from the pool, tweens it
 * to the target, then hides it and asks for a vibration.
 */
#include "game/camera/UICameraController.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenOptions.h"
#include "game/audio/VibratorManager.h"
#include "game/common/LPoolManager.h"

namespace game {

void UICameraController::Awake() {
  SingletonManager<UICameraController>::Awake();
  UICamera = GetNode().GetComponent<engine::Camera>();
  if (!UICamera)
    engine::Log::Error("UICameraController on \"" + GetNode().Path() +
                       "\": its node has no Camera; place it on the interface camera's node");
}

engine::Vec3 UICameraController::UguiInUICameraToWorldPointInMainCamera(
    const engine::Vec3& uguiPos) const {
  const engine::Camera* ui = UICamera.Get();
  const engine::Camera* main = engine::Camera::Main();
  if (!ui || !main) return uguiPos;
  engine::Vec3 screen = ui->WorldToScreenPoint(uguiPos);
  // Replaces the depth measured from the interface camera with a fixed 1, since that depth means
  // nothing to the main camera.
  screen.z = 1.0f;
  return main->ScreenToWorldPoint(screen);
}

engine::Vec3 UICameraController::UguiInUICameraToWorldPointInMainCameraWithOutZ(
    const engine::Vec3& worldPos) const {
  const engine::Camera* ui = UICamera.Get();
  const engine::Camera* main = engine::Camera::Main();
  if (!ui || !main) return worldPos;
  // Runs the opposite way, from main camera to interface camera, and passes the projected depth on
  // unchanged.
  return ui->ScreenToWorldPoint(main->WorldToScreenPoint(worldPos));
}

void UICameraController::DropDownFromUI(const std::string& PName, engine::Node& UITransform,
                                        const engine::Vec3& target, const engine::Vec2& offset,
                                        float speed) {
  const engine::Vec3 start = UguiInUICameraToWorldPointInMainCameraWithOutZ(UITransform.Position());
  engine::Node* dropped = LPoolManager::Release(PName, start);
  if (!dropped) return;  // the pool has said what is missing
  engine::Random& random = OwnEngine().random;
  const float rx = random.Range(-offset.x, offset.x);
  const float rz = random.Range(-offset.y, offset.y);
  // The control point is the midpoint, shifted at random in x and z so that drops spread out;
  // offset.y drives z, and height is not varied. With start x 0, target x 4 and offset.x 1, it
  // lies between x 1 and 3.
  const engine::Vec3 control((target.x + start.x) * 0.5f + rx, (target.y + start.y) * 0.5f,
                             (target.z + start.z) * 0.5f + rz);
  // A quadratic Bézier curve from start through the control point to target,
  // followed as straight segments.
  constexpr int kSegments = 10;
  std::vector<engine::Vec3> path;
  // Starts at 1 because the node is already released at the start point. At i = 5 the weights are
  // 0.25, 0.5 and 0.25; at i = 10 they are 0, 0 and 1, so the path ends on the target.
  for (int i = 1; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    const float u = 1.0f - t;
    path.push_back(u * u * start + 2.0f * u * t * control + t * t * target);
  }
  engine::PathOptions options;
  options.resolution = 10;
  const engine::Ref<engine::Node> alive(dropped);
  const engine::Ref<UICameraController> self(this);
  engine::TweenEngine::Of(*this)
      .MovePath(*dropped, std::move(path), speed, options)
      .OnComplete([alive, self] {
        // Deactivated, not destroyed, as the node came from the pool. The controller is checked
        // separately, because Trigger needs a live component to find the engine.
        if (engine::Node* node = alive.Get()) node->SetActive(false);
        if (const UICameraController* controller = self.Get())
          VibratorManager::Trigger(*controller, 0);
      });
}

}  // namespace game
