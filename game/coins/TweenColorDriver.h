#pragma once
// Drives the colour of an interface picture (an image or a label) to a target
// in a straight line, or only its alpha (a fade).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/coins/TweenDriverBase.h"

namespace engine {
class Graphic;
}

namespace game {

class TweenColorDriver : public TweenDriverBase {
  COMPONENT_TYPE(TweenColorDriver)

 public:
  engine::Color _target{1.0f};
  engine::Color _speed{0.0f};
  /// The picture driven, found on the node on first use.
  engine::Ref<engine::Graphic> _image;
  /// The running colour, starting at the picture's colour.
  engine::Color _nowColor{1.0f};
  engine::Color _targetColor{1.0f};

  /// Starts the colour towards (r, g, b, a).
  TweenColorDriver& DoColor(float r, float g, float b, float a, float duration);
  /// Starts the alpha towards `alpha`, keeping the colour's r, g, b.
  TweenColorDriver& DoFade(float alpha, float duration);

 protected:
  void Advance(float deltaTime) override;
  void Finish() override;

 private:
  engine::Graphic* Picture();
};

}  // namespace game
