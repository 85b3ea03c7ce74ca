/*
 * Makes the challenge components known to the registry by type, along with the one field that can
 * be configured.
 */
#include "game/challenge/RegisterChallengeComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/challenge/BossLevelOffer.h"
#include "game/challenge/ChallengeEntry.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/challenge/ChanMode_Hard_LevelBtn.h"
#include "game/challenge/ChanMode_normal_LevelBtn.h"

namespace game {

void RegisterChallengeComponents(engine::ComponentRegistry& registry) {
  registry.Register<ChallengeManager>();
  registry.Register<ChallengePanel>();
  registry.Register<ChanMode_normal_LevelBtn>();
  registry.Register<ChanMode_Hard_LevelBtn>();
  registry.Register<ChallengeEntry>();
  // The string is the configured name and is separate from the member pointer, so renaming the C++
  // member leaves it unchanged.
  registry.Register<BossLevelOffer>().Field("offerEvery", &BossLevelOffer::offerEvery);
}

}  // namespace game
