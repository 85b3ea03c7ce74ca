/*
 * Keeps the level's plugs split between an off list and an on list as pins report them, and ends
 * the level when the off list runs empty. Awake fills the off list and fixes the flash spacing, so
 * it has to run before a pin reports. The win is decided inside AddSwitchOnPlug, which sets the
 * game state and then starts the timed win sequence.
 */
#include "game/plug/PlugManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ActionSequence.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelState.h"
#include "game/core/RainBow.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugPin.h"

namespace game {

namespace {
using PlugList = std::vector<engine::Ref<PlugCtrl>>;

bool Holds(const PlugList& list, const PlugCtrl* plug) {
  return std::any_of(list.begin(), list.end(), [plug](const auto& p) { return p == plug; });
}
void Drop(PlugList& list, const PlugCtrl* plug) {
  std::erase_if(list, [plug](const auto& p) { return p == plug; });
}
}  // namespace

// Six plugs would give 0.33 s, so the 0.3 s cap applies; ten give 0.2 s. Zero returns early to
// avoid a division by zero.
float PlugManager::IntervalFor(std::size_t plugCount) {
  if (plugCount == 0) return 0.3f;
  return std::min(2.0f / static_cast<float>(plugCount), 0.3f);
}

void PlugManager::Awake() {
  allPlugs.clear();
  for (PlugCtrl* plug : GetNode().GetComponentsInChildren<PlugCtrl>()) allPlugs.emplace_back(plug);
  interval = IntervalFor(allPlugs.size());
  switchOnPlugs.clear();
}

void PlugManager::RemoveSwitchOnPlug(PlugCtrl* plug) {
  if (!plug) return;
  Drop(switchOnPlugs, plug);
  // A plug reported off twice is still listed once.
  if (!Holds(allPlugs, plug)) allPlugs.emplace_back(plug);
}

void PlugManager::AddSwitchOnPlug(PlugCtrl* plug) {
  if (!plug) return;
  if (!Holds(switchOnPlugs, plug)) switchOnPlugs.emplace_back(plug);
  Drop(allPlugs, plug);
  // Plugs destroyed with their nodes no longer count as off.
  std::erase_if(allPlugs, [](const auto& p) { return !p; });
  if (!allPlugs.empty()) return;
  // Fail is accepted: the move that used the last allowed step may still win.
  const GameState state = GameManager::gameState;
  // Once the state is Completed, a further switch-on cannot start a second sequence.
  if (state != GameState::Playing && state != GameState::Fail) return;
  GameManager::gameState = GameState::Completed;
  PlayWinSequence();
}

void PlugManager::PlayWinSequence() {
  engine::ActionSequence sequence = engine::ActionSequence::Sequence();
  const float gap = interval;
  for (const engine::Ref<PlugCtrl>& entry : switchOnPlugs) {
    // The reference is captured by value because the on list may change while the sequence runs; a
    // plug destroyed meanwhile is skipped, though its gap still passes.
    sequence.Callback([entry, gap] {
      PlugCtrl* plug = entry.Get();
      if (!plug) return;
      plug->WinColor(gap);
      if (PlugPin* pin = plug->plugPin.Get())
        if (engine::ParticleSystem* effect = pin->electric.Get()) effect->Play();
    });
    sequence.Delay(gap);
  }
  // The bus lives as long as the engine; the sequence stops with this manager.
  engine::EventBus* bus = engine::EventBus::FindOf(*this);
  sequence.Callback([bus] {
    if (bus) bus->Send(RainBow{});
  });
  sequence.Delay(1.0f);
  sequence.Callback([bus] {
    engine::Log::Info("游戏胜利");
    if (bus) bus->Send(LevelState{});
  });
  sequence.Start(*this);
}

}  // namespace game
