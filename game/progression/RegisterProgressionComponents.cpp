#include "game/progression/RegisterProgressionComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/progression/CreatePlayerData.h"

namespace game {

// The area and upgrade components only the demo scene places are registered
// with the demo's parts (game/demo); what is left here is the player data kind.
void RegisterProgressionComponents(engine::ComponentRegistry& /*registry*/) {
  CreatePlayerData::RegisterPackageKind();
}

}  // namespace game
