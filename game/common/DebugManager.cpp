#include "game/common/DebugManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"

namespace game {

void DebugManager::Start() {
  engine::Engine::Current().log.SetEnabled(logEnabled);
}

void DebugManager::Update() {
  if (!engine::Engine::Current().input.GetKeyDown(engine::KeyCode::D)) return;
  engine::Log::Info("DeleteAll:" + std::string(36, '-'));
  engine::PrefsStore::Current().DeleteAll();
}

}  // namespace game
