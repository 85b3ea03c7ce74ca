/*
 * Playing a sound puts a Voice with a fresh id into state_, and the backend learns of it only when
 * the audio service next collects. At the end of a frame the service calls CollectVoices on its
 * sources first and Advance afterwards, so a new voice is reported at its starting time before it
 * moves or ends. Advance then drops the voices that have finished, and their missing ids make the
 * service stop them a frame later.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Voice ids only need to be unique while the program runs.
std::uint64_t NextVoiceId() {
  static std::uint64_t next = 0;
  return ++next;
}

// Moves a voice on; returns false when a non-looping voice has reached its end.
bool AdvanceVoice(float& time, float length, bool looping, float seconds) {
  time += seconds;
  // A clip without length has no place to wrap to, and fmod by 0 would give NaN. A looping one
  // stays at 0, any other ends on its first advance.
  if (length <= 0.0f) {
    time = 0.0f;
    return looping;
  }
  if (time < length) return true;
  if (!looping) return false;
  // Keeps the overshoot so loops do not drift: at length 2, a time of 2.2 goes on from 0.2.
  time = std::fmod(time, length);
  return true;
}

}  // namespace

bool AudioSource::CanPlay() const {
  if (IsActiveAndEnabled()) return true;
  // Such a source would never be advanced and would seem to play for ever.
  Log::Error("AudioSource on '" + GetNode().Path() +
             "' cannot play while it is disabled or its node is inactive; enable it first");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  // The new id makes the service stop the old voice and start this one. The voice holds its own
  // pointer to the clip, so assigning `clip` later does not change what is playing.
  state_->main = Voice{NextVoiceId(), clip, 1.0f, 0.0f};
  state_->paused = false;
}

void AudioSource::Stop() {
  state_->main.reset();
  state_->oneShots.clear();
  state_->paused = false;
}

void AudioSource::Pause() {
  // With nothing playing the pause is not remembered, so a one-shot started afterwards is not
  // held.
  if (state_->main || !state_->oneShots.empty()) state_->paused = true;
}

void AudioSource::UnPause() {
  state_->paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip || !CanPlay()) return;
  state_->oneShots.push_back(Voice{NextVoiceId(), std::move(oneShotClip), volumeScale, 0.0f});
}

bool AudioSource::IsPlaying() const {
  return !state_->paused && (state_->main.has_value() || !state_->oneShots.empty());
}

float AudioSource::Time() const {
  return state_->main ? state_->main->time : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!state_->main) return;
  // A jump is a new voice for the backend: it restarts the sound at the new place.
  const float length = state_->main->clip->length;
  // A place past the end lands on the end: 5 in a 3-second clip gives 3, and the next advance
  // finishes the clip or wraps it to 0.
  state_->main->time = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
  state_->main->id = NextVoiceId();
}

void AudioSource::Advance(float seconds) {
  State& s = *state_;
  if (s.paused || seconds <= 0.0f) return;
  // Pitch 2 turns half a second into a full second of clip. A negative pitch counts as 0, so the
  // voice stays where it is and does not end.
  const float step = seconds * std::max(pitch, 0.0f);
  if (s.main && !AdvanceVoice(s.main->time, s.main->clip->length, loop, step)) s.main.reset();
  s.oneShots.erase(std::remove_if(s.oneShots.begin(), s.oneShots.end(),
                                  [step](Voice& v) {
                                    return !AdvanceVoice(v.time, v.clip->length, false, step);
                                  }),
                   s.oneShots.end());
}

AudioVoice AudioSource::MakeVoice(const Voice& v, bool oneShot) const {
  AudioVoice out;
  out.id = v.id;
  out.clip = v.clip;
  // Muting only zeroes the volume; the voice is still collected and keeps its id. Otherwise 0.8 at
  // scale 2 gives 1.6, heard as 1.
  out.volume = mute ? 0.0f : std::clamp(volume * v.volumeScale, 0.0f, 1.0f);
  out.pitch = pitch;
  out.loop = !oneShot && loop;
  out.paused = state_->paused;
  out.time = v.time;
  out.oneShot = oneShot;
  return out;
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
  if (state_->main) out.push_back(MakeVoice(*state_->main, false));
  for (const Voice& v : state_->oneShots) out.push_back(MakeVoice(v, true));
}

void AudioSource::OnEnable() {
  if (Engine* engine = GetEngine())
    if (AudioService* service = engine->FindService<AudioService>()) service->AddSource(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (Engine* engine = GetEngine())
    if (AudioService* service = engine->FindService<AudioService>()) service->RemoveSource(*this);
}

}  // namespace engine
