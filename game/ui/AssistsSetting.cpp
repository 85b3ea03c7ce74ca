#include "game/ui/AssistsSetting.h"

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/ui/AssistsChanged.h"

namespace game {

bool AssistsSetting::IsOn() {
  // Any stored value but 1 reads as off: a damaged value never turns help on.
  return DataStorage::GetInt(NameCode::PreAssists, 0) == 1;
}

void AssistsSetting::Set(engine::Engine& engine, bool on) {
  DataStorage::SaveInt(NameCode::PreAssists, on ? 1 : 0);
  if (engine::EventBus* bus = engine.FindService<engine::EventBus>()) {
    AssistsChanged changed(on);
    bus->Send(changed);
  }
}

void AssistsSetting::Toggle(engine::Engine& engine) {
  Set(engine, !IsOn());
}

}  // namespace game
