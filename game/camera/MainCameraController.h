#pragma once
// Owns the virtual camera that frames the level: each level hands it a target
// and a size; long levels queue one target per part and step through them.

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

  void Awake() override;

  /// Forgets the level's targets; the camera follows nothing.
  void Init();
  /// Frames the view on a level's target with its size.
  void SetCamera(const FollowTarget& follow);
  /// Steps to the next queued part (or follows `target` when given).
  void GoToNextLevelPart(engine::Node* target = nullptr);
  void HomeStretch(engine::Node& finalball);
  void Follow(const engine::Vec3& point);
  void FollowPlay(const engine::Vec3& point);
  float GetHorizontalfov() const;
};

}  // namespace game
