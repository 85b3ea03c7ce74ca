/*
 * Moves a plug through press, drag and release. Trigger callbacks keep overSocket_ current during
 * the drag, and the release reads it to choose between the socket and home_, the position recorded
 * in Start.
 */
#include "app/demo/DemoPlug.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/core/LevelStep.h"

namespace app {

namespace {
constexpr int kSocketLayer = 7;
}

void DemoPlug::Start() {
  home_ = GetNode().Position();
}

void DemoPlug::OnMouseDown() {
  // A slide left from the last release would otherwise keep moving the plug against the pointer.
  engine::TweenEngine::Of(*this).KillAll(GetNode(), false);
  if (pluggedInto_) {
    engine::Log::Info("demo: " + GetNode().Name() + " unplugged from " + pluggedInto_->Name());
    pluggedInto_ = nullptr;
  }
  engine::Vec3 p = GetNode().Position();
  p.y = liftHeight;
  GetNode().SetPosition(p);
}

void DemoPlug::OnMouseDrag() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(OwnEngine().input.MousePosition());
  // A ray almost parallel to the carrying plane would make the division below blow up.
  if (std::abs(ray.direction.y) < 1e-5f) return;
  // Follow the pointer on the carrying plane.
  const float distance = (liftHeight - ray.origin.y) / ray.direction.y;
  // The plane lies behind the ray. From height 5 with direction y -0.8 and liftHeight 0.6, the
  // distance is -4.4 / -0.8 = 5.5, which passes.
  if (distance <= 0.0f) return;
  GetNode().SetPosition(ray.GetPoint(distance));
}

void DemoPlug::OnMouseUp() {
  // Every release is one move, as in the game.
  game::LevelStep step;
  engine::EventBus::Of(*this).Send(step);
  auto& tweens = engine::TweenEngine::Of(*this);
  if (engine::Node* socket = overSocket_.Get()) {
    pluggedInto_ = socket;
    tweens.Move(GetNode(), socket->Position(), 0.15f);
    if (auto* renderer = GetNode().GetComponent<engine::MeshRenderer>())
      renderer->GetMaterial().SetColor("_BaseColor", onColor);
    engine::Log::Info("demo: " + GetNode().Name() + " plugged into " + socket->Name());
    return;
  }
  tweens.Move(GetNode(), home_, 0.25f);
  engine::Log::Info("demo: " + GetNode().Name() + " went back home");
}

void DemoPlug::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode().Layer() == kSocketLayer) overSocket_ = other.NodePtr();
}

void DemoPlug::OnTriggerExit(engine::Collider& other) {
  // Only the remembered socket clears it: entering B before leaving A keeps B.
  if (overSocket_.Get() == other.NodePtr()) overSocket_ = nullptr;
}

}  // namespace app
