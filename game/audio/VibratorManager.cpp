#include "game/audio/VibratorManager.h"

#include <exception>

#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/core/FuncManager.h"

namespace game {

void VibratorManager::Trigger(const engine::Component& from, int level) {
  // Vibration is a nicety: nothing that goes wrong here may reach the player.
  try {
    if (level < static_cast<int>(engine::HapticTypes::Selection) ||
        level > static_cast<int>(engine::HapticTypes::Failure))
      return;
    engine::Engine* engine = from.GetEngine();
    engine::HapticsService* haptics =
        engine ? engine->FindService<engine::HapticsService>() : nullptr;
    if (!haptics || !haptics->hapticsEnabled) return;
    AudioManager* audio = FuncManager::GetManager<AudioManager>();
    if (!audio || audio->vibratorSwitch() != 1) return;
    haptics->Play(static_cast<engine::HapticTypes>(level));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): ignored on purpose
  }
}

}  // namespace game
