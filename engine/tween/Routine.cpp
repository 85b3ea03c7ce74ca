/*
 * Keeps one owner per coroutine frame: a move assignment destroys the frame held before and
 * empties the source.
 */
#include "engine/tween/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (frame_) frame_.destroy();
    frame_ = other.frame_;
    other.frame_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

}  // namespace engine
