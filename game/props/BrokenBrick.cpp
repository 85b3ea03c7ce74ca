/*
 * Replays a shatter on a reusable group of rigid bodies. The first call records where the pieces
 * sit, and each call puts them back there, throws them outward and starts a shrinking tween on
 * each. A delayed action then deactivates the whole node, unless a newer call has raised the
 * shared counter meanwhile.
 */
#include "game/props/BrokenBrick.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ActionSequence.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void BrokenBrick::RecordPieces() {
  *recorded_ = true;
  pieces_->clear();
  for (engine::RigidBody* body : GetNode().GetComponentsInChildren<engine::RigidBody>(false)) {
    const engine::Node& node = body->GetNode();
    pieces_->push_back({body, node.LocalPosition(), node.LocalRotation()});
  }
}

void BrokenBrick::Break(const std::shared_ptr<engine::Material>& material) {
  try {
    // Recording has to come before the loop moves anything, since these poses are what later calls
    // restore.
    if (!*recorded_) RecordPieces();
    engine::Engine& engine = OwnEngine();
    engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
    for (const Piece& piece : *pieces_) {
      engine::RigidBody* body = piece.body.Get();
      if (!body || !body->GetNode().ActiveInHierarchy()) continue;
      engine::Node& node = body->GetNode();
      if (material)
        if (auto* renderer = node.GetComponent<engine::MeshRenderer>())
          renderer->SetMaterial(material);
      // A shrink still running from an earlier call would keep overwriting the scale set below.
      tweens.KillAll(node);
      node.SetLocalPosition(piece.localPosition);
      node.SetLocalRotation(piece.localRotation);
      node.SetLocalScale(engine::Vec3(1.0f));
      // Out from the debris' centre and a little up, with a tumble of its own.
      engine::Vec3 out = node.Position() - GetNode().Position();
      out.y = 0.0f;
      const float length = glm::length(out);
      // A piece straight above or below the centre has no sideways direction, so it only flies up
      // instead of dividing by zero. Offset (3, 5, 4) flattens to length 5 and direction (0.6, 0,
      // 0.8).
      const engine::Vec3 direction = length > 1e-4f ? out / length : engine::Vec3(0.0f);
      body->velocity = direction * burstSpeed + engine::Vec3(0.0f, burstSpeed, 0.0f);
      body->angularVelocity = engine.random.InsideUnitSphere() * 360.0f;
      body->WakeUp();
      tweens.Scale(node, engine::Vec3(0.0f), animationTime);
    }
    // With 0.7 seconds, calls at 0 and 0.3 are numbered 1 and 2; the delay ending at 0.7 sees 2
    // and does nothing, and the one ending at 1.0 hides the node.
    const int breakNumber = ++*breaks_;
    engine::Ref<BrokenBrick> self(this);
    engine::ActionSequence::Delay(animationTime, [self, breakNumber] {
      BrokenBrick* brick = self.Get();
      if (brick && *brick->breaks_ == breakNumber) brick->GetNode().SetActive(false);
    }).Start(*this);
  } catch (const std::exception& error) {
    engine::Log::Error("BrokenBrick.Break on \"" + GetNode().Path() + "\" failed: " + error.what() +
                       "; the debris is left as it is");
  }
}

}  // namespace game
