/*
 * Keeps two colours and writes them into the gradient of the trail on the same node. The setters
 * may run before Awake: the colours are stored either way, and Awake applies them once the trail
 * is found.
 */
#include "game/demo/TrailRender.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Gradient.h"

namespace game {

void TrailRender::Awake() {
  trail_ = GetNode().GetComponent<engine::TrailRenderer>();
  engine::TrailRenderer* trail = trail_.Get();
  if (!trail) {
    engine::Log::Error("TrailRender on \"" + GetNode().Path() +
                       "\" finds no TrailRenderer on its node to colour; add one beside it");
    return;
  }
  trail->SetMaterial(std::make_shared<engine::Material>(kShader));
  ApplyColors();
}

void TrailRender::SetStartColor(const engine::Color& color) {
  startColor_ = color;
  ApplyColors();
}

void TrailRender::SetEndColor(const engine::Color& color) {
  endColor_ = color;
  ApplyColors();
}

void TrailRender::ApplyColors() {
  engine::TrailRenderer* trail = trail_.Get();
  if (!trail) return;
  // Opacity has its own keys, falling from 1 at the gradient's start to 0 at its end.
  trail->colorGradient.SetKeys({{startColor_, 0.0f}, {endColor_, 1.0f}},
                               {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

}  // namespace game
