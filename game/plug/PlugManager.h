#pragma once
// Knows which of a level's plugs are off and which are on; switching on the
// last one wins the level and plays the win sequence: each plug flashes in
// switch-on order, `interval` apart, then the rainbow starts, and one second
// later a LevelState notice asks for the success panel. The sequence runs on
// this component, so a level replaced during the flashes shows no panel.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlugCtrl;

class PlugManager : public engine::Component {
  COMPONENT_TYPE(PlugManager)

 public:
  /// At creation every plug below; afterwards the plugs still off.
  std::vector<engine::Ref<PlugCtrl>> allPlugs;
  /// Switched-on plugs, in switch-on order.
  std::vector<engine::Ref<PlugCtrl>> switchOnPlugs;
  /// Seconds between two flashes of the win sequence.
  float interval = 0.3f;

  /// Creation: gathers the level's plugs and spaces the flashes.
  void Awake() override;

  /// A pin switched its plug on (before the plug's own state changes).
  void AddSwitchOnPlug(PlugCtrl* plug);
  /// A pin switched its plug off.
  void RemoveSwitchOnPlug(PlugCtrl* plug);

  /// Seconds between two flashes for `plugCount` plugs: all flashes together
  /// take at most 2 s and no gap exceeds 0.3 s.
  static float IntervalFor(std::size_t plugCount);

 private:
  void PlayWinSequence();
};

}  // namespace game
