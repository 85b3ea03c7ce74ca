#pragma once
// The game's component types that scene and prefab files may place, with the
// fields a file may configure, under the names the game uses. Call once at
// start-up, after engine::StandardEngine::Install.

#include "engine/fields/ComponentRegistry.h"

namespace game {

/// Registers the game's components (idempotent).
void RegisterGameComponents(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());

}  // namespace game
