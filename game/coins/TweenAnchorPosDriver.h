#pragma once
// Drives the anchored position of an interface rectangle to a target in a
// straight line, both coordinates or one of them.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/coins/TweenDriverBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TweenAnchorPosDriver : public TweenDriverBase {
  COMPONENT_TYPE(TweenAnchorPosDriver)

 public:
  /// The rectangle driven, found on the node on first use.
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vec2 _target{0.0f};
  engine::Vec2 _speed{0.0f};

  /// Starts the anchored position towards (x, y).
  TweenAnchorPosDriver& DoAnchorPos(float x, float y, float duration);
  /// Starts x towards `x`; y stays.
  TweenAnchorPosDriver& DoAnchorPosX(float x, float duration);
  /// Starts y towards `y`; x stays.
  TweenAnchorPosDriver& DoAnchorPosY(float y, float duration);

 protected:
  void Advance(float deltaTime) override;
  void Finish() override;

 private:
  engine::RectTransform* Rect();
  engine::Vec2 Current();
};

}  // namespace game
