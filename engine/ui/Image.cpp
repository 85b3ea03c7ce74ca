/*
 * Limits the fill amount and fits the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // NaN needs its own test, since std::clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform::Require(GetNode()).SetSize(sprite->pixelSize);
}

}  // namespace engine
