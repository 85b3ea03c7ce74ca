#include "game/challenge/RegisterChallengeComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"

namespace game {

void RegisterChallengeComponents(engine::ComponentRegistry& registry) {
  registry.Register<ChallengeManager>();
  registry.Register<ChallengePanel>();
}

}  // namespace game
