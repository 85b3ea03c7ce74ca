#pragma once
// A named stretch of animation time: a length, whether it loops, and events
// that call named handlers when playback passes their time (once per pass).
// The engine keeps no curves; clips exist so animators can time states and
// events exactly, headless or not. Events may be added while the game runs;
// a clip is shared by every animator whose controller holds it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A call made when playback passes `time` seconds into the clip.
struct AnimationEvent {
  float time = 0.0f;
  /// Name of the handler called (see Animator::SetEventHandler).
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("time", &AnimationEvent::time).Field("functionName", &AnimationEvent::functionName);
    f.Field("floatParameter", &AnimationEvent::floatParameter);
    f.Field("intParameter", &AnimationEvent::intParameter);
    f.Field("stringParameter", &AnimationEvent::stringParameter);
  }
};

class AnimationClip {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "animationClip"; }

  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, bool looping)
      : name(std::move(clipName)), length(clipLength), loop(looping) {}

  std::string name;
  /// Seconds of one pass.
  float length = 1.0f;
  bool loop = false;

  /// The events in time order.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  /// Adds an event, after any others at the same time.
  void AddEvent(AnimationEvent event);
  /// Removes every event.
  void ClearEvents() { events_.clear(); }

 private:
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
