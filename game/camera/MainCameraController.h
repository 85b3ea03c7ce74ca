#pragma once
// Owns the virtual camera that frames the level: each level hands it a target
// and a size; long levels queue one target per part and step through them.
// Also offers the template's look at a point and back (Follow), which moves
// the controller's own node while the virtual camera is switched off. A
// scene without a virtual camera (or without its position stage) gets one
// error line at wake and every operation on the missing part is skipped.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/camera/FollowTarget.h"
#include "game/core/SingletonManager.h"

namespace engine {
class VirtualCamera;
class FramingFollower;
}  // namespace engine

namespace game {

class MainCameraController : public SingletonManager<MainCameraController> {
  COMPONENT_TYPE(MainCameraController)

 public:
  engine::Ref<engine::VirtualCamera> virtualCamera;
  std::vector<FollowTarget> targets;
  float speed = 1.3f;
  float nearClipPlane = -3.0f;
  engine::Ref<engine::Node> player;
  float costTime = 1.0f;
  std::int32_t targetIndex = 0;
  engine::Ref<engine::FramingFollower> framingFollower;

  /// Registers, empties the target list and fetches the position stage.
  void Awake() override;

  /// Forgets the level's targets; the camera follows nothing.
  void Init();
  /// Frames the view on a level's target with its size.
  void SetCamera(const FollowTarget& follow);
  /// Steps to the next queued part (or follows `target` when given).
  void GoToNextLevelPart(engine::Node* target = nullptr);
  /// Follows `finalball`.
  void HomeStretch(engine::Node& finalball);
  /// Looks at `point` and comes back to the player.
  void Follow(const engine::Vec3& point);
  /// The way back of Follow.
  void FollowPlay(const engine::Vec3& point);
  /// Horizontal field of view (degrees) for the position stage's maximum vertical one.
  float GetHorizontalfov() const;
};

}  // namespace game
