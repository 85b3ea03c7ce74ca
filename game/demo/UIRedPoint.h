#pragma once
// A red notice point that bobs while it is shown: it rises, wobbles and sinks
// back, over and over. Hidden mid-bob it is put back at its resting place and
// turn at once, and it starts from the rise when shown again.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/tween/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
class Routine;
}  // namespace engine

namespace game {

class UIRedPoint : public engine::Component {
  COMPONENT_TYPE(UIRedPoint)

 public:
  /// The position tween running now.
  engine::ResetOnCopy<engine::TweenHandle> tween;
  float goTime = 0.3f;
  float backTime = 0.5f;
  float rotaTime = 0.8f;
  engine::Ref<engine::RectTransform> rectTrans;
  /// Anchored position at creation: where it rests.
  engine::Vec3 originRectPos{0.0f};
  /// Local rotation at creation.
  engine::Quat originrota = engine::QuatIdentity();
  float yOffest = 15.0f;
  float punchZ = 15.0f;
  std::int32_t vibrato = 6;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Bob();
  engine::ResetOnCopy<engine::TweenHandle> wobble_;
  engine::ResetOnCopy<engine::RoutineHandle> bobbing_;
};

}  // namespace game
