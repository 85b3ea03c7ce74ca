#include "engine/render/TransitionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderFrame.h"

namespace engine {

void TransitionEffect::Gather(RenderFrame& frame) const {
  // A factor loaded or tweened out of range is drawn at its nearest bound.
  const float shown = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
  if (shown <= 0.0f) return;
  ScreenEffectDraw draw;
  draw.factor = shown;
  draw.color = color;
  draw.sortingOrder = sortingOrder;
  frame.screenEffects.push_back(draw);
}

}  // namespace engine
