#pragma once
// A rectangle to draw into a render target, in the target's projection
// coordinates: a corner and a size along the projection's x and y.

namespace engine {

struct RenderTextureRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

}  // namespace engine
