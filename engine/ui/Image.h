#pragma once
// A picture on the interface: a sprite (or a plain rectangle of its colour
// when it has none), drawn whole, nine-sliced, or filled part way. A filled
// image shows the part `fillAmount` of it, growing from `fillOrigin` along the
// fill method: charge bars and progress bars are filled images.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
  COMPONENT_TYPE(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  /// Images catch presses unless told otherwise.
  Image() : Graphic(true) {}

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Where the fill starts: 0 left (horizontal) or bottom (vertical), 1 the
  /// opposite edge; for radial fills 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  /// Radial fills turn clockwise.
  bool fillClockwise = true;
  /// Simple and filled images keep the sprite's proportions inside the rectangle.
  bool preserveAspect = false;

  /// The part shown, 0..1.
  float FillAmount() const { return fillAmount_; }
  /// Sets the part shown, kept within 0..1 (a value that is not a number reads as 0).
  void SetFillAmount(float amount);
  /// Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
