#pragma once
// One coin picture of a coin flight: flies itself along a quadratic Bézier
// curve from its start through a control point to a target node (followed
// even while it moves), then grows and fades out and deactivates, which gives
// it back to the flight panel's pool.
//
// States: idle (inactive), flying (active, timer below duration) and landing
// (active, scale and fade drivers running). A coin started again drops what
// its drivers were still doing from an earlier landing.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class CoinTween : public engine::Component {
  COMPONENT_TYPE(CoinTween)

 public:
  /// Seconds of flight time travelled.
  float tweenTimer = 0.0f;
  /// Seconds of flight time in all.
  float tweenDuration = 0.0f;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 midPos{0.0f};
  engine::Ref<engine::Node> targetTrans;
  /// The coin's place in its flight; later coins fly faster.
  std::int32_t index = 0;
  /// The coin's own picture, found at creation.
  engine::Ref<engine::Image> image;
  std::function<void()> onComplete;
  /// Flight-time speed factor; -1 means 1 + 0.1 × index.
  float accelerate = -1.0f;
  /// Which flight of its panel the coin now carries (0: none).
  std::uint32_t flightId = 0;

  void Awake() override;
  void Update() override;

  /// Starts the coin from `startPos` through `midPos` to `targetTrans`.
  void Move(int index, const engine::Vec3& startPos, const engine::Vec3& midPos,
            engine::Node* targetTrans, float accelerate, std::function<void()> onComplete,
            float tweenDuration);
  /// The point at `t` of the curve from `start` through `center` to `end`.
  static engine::Vec3 GetBezierPos(float t, const engine::Vec3& start, const engine::Vec3& center,
                                   const engine::Vec3& end);

 private:
  void Land();

  bool flying_ = false;
};

}  // namespace game
