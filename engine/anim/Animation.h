#pragma once
// A plain clip player for one-off animations on props (a box lid opening):
// Play runs the clip from its start for its length, or round and round when
// the clip loops. It keeps time only, in scaled frame time, like Animator.

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class Animation : public Component {
  COMPONENT_TYPE(Animation)
 public:
  std::shared_ptr<AnimationClip> clip;
  /// Plays the clip whenever the component is enabled.
  bool playAutomatically = true;

  /// Plays the clip from its start; false without a clip.
  bool Play();
  /// Stops and rewinds.
  void Stop();
  /// Whether the clip is running.
  bool IsPlaying() const { return state_->playing; }
  /// Seconds into the clip.
  float Time() const { return state_->time; }

  void OnEnable() override;
  void Update() override;

 private:
  struct State {
    bool playing = false;
    float time = 0.0f;
  };
  ResetOnCopy<State> state_;
};

}  // namespace engine
