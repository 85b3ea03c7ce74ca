#pragma once
// The final coin box of a level template: opening it plays its lid animation
// and, a moment later, the coin sound and every coin burst.

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SingletonManager.h"

namespace game {

class FinalPart : public SingletonManager<FinalPart> {
  COMPONENT_TYPE(FinalPart)

 public:
  engine::Ref<engine::Node> Mid;
  engine::Ref<engine::Node> CoinBox;
  /// The lid animation.
  engine::Ref<engine::Animation> openAnimation;
  /// The coin bursts.
  std::vector<engine::Ref<engine::ParticleSystem>> coinPS;

  /// Opens the box: the lid now, coins and their sound 0.15 s later.
  void OpenCoinBox();
};

}  // namespace game
