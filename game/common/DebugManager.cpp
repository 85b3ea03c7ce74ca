#include "game/common/DebugManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"

namespace game {

void DebugManager::Start() {
  GetLog().SetEnabled(logEnabled);
}

void DebugManager::Update() {
  engine::Engine* running = GetEngine();
  if (!running || !running->input.GetKeyDown(engine::KeyCode::D)) return;
  running->log.Write(engine::LogLevel::Info, "DeleteAll:" + std::string(36, '-'));
  running->Service<engine::PrefsStore>().DeleteAll();
}

}  // namespace game
