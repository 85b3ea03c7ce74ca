#pragma once
// A full-screen transition over everything a frame shows: at factor 0 it is
// not there, at 1 the screen is covered by its colour. The engine only
// publishes it as a record of the frame (RenderFrame::screenEffects); how the
// cover grows with the factor is the front end's choice of drawing.

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TransitionEffect : public Renderer {
  COMPONENT_TYPE(TransitionEffect)

 public:
  /// How far the transition has run: 0 none, 1 the whole screen covered.
  float factor = 0.0f;
  /// The colour that covers the screen.
  Color color{0.0f, 0.0f, 0.0f, 1.0f};

  /// Publishes the effect when it shows at all (factor above 0).
  void Gather(RenderFrame& frame) const override;
};

}  // namespace engine
