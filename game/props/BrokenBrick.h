#pragma once
// The pooled debris of an end-line cube: its pieces (the rigid bodies below
// it) fly apart, shrink to nothing in animationTime seconds, and then the
// debris goes back to the pool by deactivating. Each Break puts the pieces
// back where the template had them first, so a reused debris object
// shatters like a fresh one.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"

namespace game {

class BrokenBrick : public engine::Component {
  COMPONENT_TYPE(BrokenBrick)

 public:
  /// Seconds the pieces take to shrink away.
  float animationTime = 0.7f;
  /// Speed (units per second) the pieces fly apart with.
  float burstSpeed = 3.0f;

  /// Shatters the debris, giving each piece `material` when one is given.
  void Break(const std::shared_ptr<engine::Material>& material);

 private:
  struct Piece {
    engine::Ref<engine::RigidBody> body;
    engine::Vec3 localPosition{0.0f};
    engine::Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  /// The pieces as the template placed them, recorded at the first Break.
  void RecordPieces();

  engine::ResetOnCopy<std::vector<Piece>> pieces_;
  engine::ResetOnCopy<bool> recorded_;
  engine::ResetOnCopy<int> breaks_;  // a later Break outlives an earlier one's delay
};

}  // namespace game
