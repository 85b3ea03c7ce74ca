/*
 * Keeps a clip's running time in a small state that Play and Stop rewind and Update moves on while
 * a clip plays.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

bool Animation::Play() {
  if (!clip) return false;
  state_->playing = true;
  state_->time = 0.0f;
  return true;
}

void Animation::Stop() {
  state_->playing = false;
  state_->time = 0.0f;
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::Update() {
  if (!state_->playing || !clip) return;
  const Engine* engine = GetEngine();
  if (!engine) return;
  state_->time += engine->time.DeltaTime();
  if (state_->time < clip->length) return;
  // Keeps the overshoot: 2.3 s on a 2 s loop becomes 0.3 s.
  if (clip->loop && clip->length > 0.0f)
    state_->time = std::fmod(state_->time, clip->length);
  else
    Stop();
}

}  // namespace engine
