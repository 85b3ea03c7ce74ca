#pragma once
// A sound player on a node (the music and effect pools of the audio manager).
// It plays its own `clip` (Play, Stop, Pause, looping or not) and any number of
// one-shots on top (PlayOneShot), which ignore `loop` and do not touch `clip`.
// Playback time is kept here, advanced by the audio service at the end of each
// frame by the frame's real (unscaled) time times `pitch`, so whether a source
// is playing follows exactly from its clips' lengths, headless or not:
// a clip of length L played before a frame stops once the frames ended since
// add up to L. A disabled source stops; with playOnAwake it plays its clip
// whenever it is enabled.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class AudioSource : public Component {
  COMPONENT_TYPE(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0..1 (values outside are clamped when heard).
  float volume = 1.0f;
  /// Speed of playback; 2 plays an octave up in half the time.
  float pitch = 1.0f;
  bool loop = false;
  /// Keeps playing (and counting time) without being heard.
  bool mute = false;
  bool playOnAwake = true;
  /// The mixer group whose volume is laid over this source's voices.
  AudioGroup group = AudioGroup::Effects;

  /// Plays `clip` from its start (restarting it when it already plays); nothing
  /// without a clip, and refused with a log line while the source is disabled.
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Holds the clip and one-shots where they are.
  void Pause();
  /// Goes on after Pause.
  void UnPause();
  /// Plays `oneShotClip` once on top of whatever plays, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);

  /// The clip or a one-shot is sounding (false while paused).
  bool IsPlaying() const;
  /// Whether Pause holds it.
  bool IsPaused() const { return state_->paused; }
  /// Seconds into the clip (0 when it does not play).
  float Time() const;
  /// Jumps within the playing clip.
  void SetTime(float seconds);

  /// Moves playback on by `seconds` of real time (the audio service calls this).
  void Advance(float seconds);
  /// Appends the voices now sounding, as the backend hears them.
  void CollectVoices(std::vector<AudioVoice>& out) const;

  /// Joins the audio service, then plays on awake.
  void OnEnable() override;
  /// Stops, then leaves the audio service.
  void OnDisable() override;

 private:
  struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
  };
  struct State {
    bool paused = false;
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
  };
  AudioVoice MakeVoice(const Voice& v, bool oneShot) const;
  bool CanPlay() const;

  ResetOnCopy<State> state_;
};

}  // namespace engine
