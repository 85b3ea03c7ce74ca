#include "game/demo/CollisionCoinBox.h"

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void CollisionCoinBox::PlayWinRainbow() {
  // A box at the top of the scene has no parent: it celebrates alone with its own subtree.
  const engine::Node& family = GetNode().Parent() ? *GetNode().Parent() : GetNode();
  for (CollisionCoinBox* box : family.GetComponentsInChildren<CollisionCoinBox>())
    if (box->rainbowPS) box->rainbowPS->Play();
}

}  // namespace game
