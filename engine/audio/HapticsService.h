#pragma once
// The platform's vibration: plays a haptic kind on the device while the
// service is enabled. The front end hands it a device function; without one
// (headless, desktop) it vibrates nothing and writes no log, but remembers the
// kinds it was asked for so tests can check them.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/HapticTypes.h"
#include "engine/core/EngineService.h"

namespace engine {

class HapticsService : public EngineService {
 public:
  using Device = std::function<void(HapticTypes)>;

  /// The service's own switch (the game's vibration setting is checked by the caller).
  bool hapticsEnabled = true;

  /// Vibrates with `kind` when enabled.
  void Play(HapticTypes kind);
  /// Sets the function that makes the device vibrate (empty: none).
  void SetDevice(Device device) { device_ = std::move(device); }

  /// The kinds played while enabled, oldest first (the newest 64 at most).
  const std::vector<HapticTypes>& Played() const { return played_; }
  /// Forgets the kinds played so far.
  void ClearPlayed() { played_.clear(); }

 private:
  Device device_;
  std::vector<HapticTypes> played_;
};

}  // namespace engine
