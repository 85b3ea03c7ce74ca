#include "game/common/DebugManager.h"

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name beside the prefs file that nothing uses yet.
std::filesystem::path FreeCopyName(const std::string& prefsFile) {
  const std::string base = prefsFile + ".before-wipe-" + TimeStamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

void DebugManager::Start() {
  engine::Engine::Current().log.SetEnabled(logEnabled);
}

void DebugManager::Update() {
  if (!engine::Engine::Current().input.GetKeyDown(engine::KeyCode::D)) return;
  engine::PrefsStore& prefs = engine::PrefsStore::Current();
  // An accidental press must lose nothing: the whole file is copied aside
  // first, and without a copy there is no wipe.
  if (!prefs.IsInMemory()) {
    const std::filesystem::path copy = FreeCopyName(prefs.Location());
    if (!prefs.CopyTo(copy)) {
      engine::Log::Error("DeleteAll refused: the stored values could not be copied to " +
                         copy.string() + " first, so nothing was wiped");
      return;
    }
    engine::Log::Info("DeleteAll: every stored value was copied to " + copy.string() +
                      " (to undo the wipe, quit and put that file in place of " + prefs.Location() +
                      ")");
  }
  engine::Log::Info("DeleteAll:" + std::string(36, '-'));
  prefs.DeleteAll();
}

}  // namespace game
