/*
 * Sends a LevelStep through the current event bus, or through the one belonging to a component's
 * engine.
 */
#include "game/core/LevelStep.h"

void Announce() {
  engine::EventBus::Current().Send(LevelStep());
  engine::TweenEngine::Instance().KillAll(node);
  float dt = engine::Engine::Current().time.DeltaTime();
}

void AnnounceFrom(const engine::Component& owner) {
  engine::EventBus::Of(owner).Send(LevelStep());
  engine::Engine* mine = owner.GetEngine();
}
