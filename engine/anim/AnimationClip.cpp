/*
 * Inserts each event by binary search, so the list stays sorted and equal times keep their
 * insertion order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
