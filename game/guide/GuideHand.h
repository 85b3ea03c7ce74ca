#pragma once
// The tutorial's pointing hand on the interface canvas: placed over a plug by
// the current guide step, it presses (shrinks), drags towards where the plug
// should go, lifts, and starts again, for as long as it is shown. Each show
// restarts the cycle from the press; hiding stops it and puts the hand back
// on its start point.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Routine.h"
#include "engine/tween/RoutineHandle.h"
#include "game/guide/BallGuideDir.h"

namespace engine {
class RectTransform;
}

namespace game {

class GuideHand : public engine::Component {
  COMPONENT_TYPE(GuideHand)

 public:
  engine::Ref<engine::RectTransform> rect;
  /// The hand's scale as laid out.
  engine::Vec3 originScale{1.0f};
  /// The hand's anchored position minus that of its sibling "Pvoit".
  engine::Vec2 offest{0.0f};
  engine::Vec2 originAnmiPos{0.0f};
  engine::Vec2 targetAnmiPos{0.0f};
  engine::Vec3 startPos{0.0f};
  engine::Vec3 tarMovPos{0.0f};
  float moveDis = 1.0f;
  float targetDisRate = 1.8f;
  float startScaleTime = 0.5f;
  float startScale = 0.8f;
  float toTarGetTime = 0.6f;
  float upScaleTime = 0.3f;
  float upScale = 1.0f;
  float deltaValue = 78.0f;
  std::int32_t levelResFieldView = 39;
  /// Whether any step has placed the hand yet (for the whole program).
  static inline bool isSet = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Places the hand over `pivot`, to drag along its axis `ballMoveDir`.
  void SetRectPos(engine::Node& pivot, BallGuideDir ballMoveDir);
  /// Places the hand over the world point `from`, to drag to the world point `to`
  /// (the same point: the hand only taps there).
  void PointFromTo(const engine::Vec3& from, const engine::Vec3& to);
  /// Back on the press point at the placement scale, once a step has placed it.
  void SetOrigin();
  /// The scale factor the placement gives the laid-out scale.
  float PlacementScale() const;

 private:
  engine::Routine Animate();
  engine::RectTransform* Rect();

  engine::RoutineHandle animation_;
};

}  // namespace game
