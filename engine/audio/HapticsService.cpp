/*
 * Remembers each enabled request before calling the device, dropping the oldest kind once 64 are
 * held.
 */
#include "engine/audio/HapticsService.h"

namespace engine {

namespace {
constexpr std::size_t kKept = 64;
}

void HapticsService::Play(HapticTypes kind) {
  if (!hapticsEnabled) return;
  if (played_.size() >= kKept) played_.erase(played_.begin());
  played_.push_back(kind);
  if (device_) device_(kind);
}

}  // namespace engine
