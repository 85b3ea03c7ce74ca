/*
 * Forwards handle calls to a tween that is held only weakly. Settings pass through Editable and
 * control calls through Controllable; both start from Lock and return null when the call must not
 * take effect, so callers need a single null test. Setters return the handle even then, which
 * keeps a chain going. IsComplete, CompletedLoops and Duration read the weak pointer directly and
 * so still answer for a killed tween while its object exists.
 */
#include "engine/tween/TweenHandle.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A killed tween counts as gone at once, although the engine's list may own it until the end of
// the next tween phase.
std::shared_ptr<TweenCore> TweenHandle::Lock() const {
  std::shared_ptr<TweenCore> core = core_.lock();
  return core && !core->IsKilled() ? core : nullptr;
}

std::shared_ptr<TweenCore> TweenHandle::Editable(const char* what, bool timing) const {
  std::shared_ptr<TweenCore> core = Lock();
  // Only changes to loops, delay or the whole settings block are refused inside a sequence. A dead
  // handle returns null without a message.
  if (core && timing && core->InSequence()) {
    Log::Error(std::string("tween ") + what +
               ": the tween is inside a sequence, whose timeline is already laid out; set its "
               "timing before appending it");
    return nullptr;
  }
  return core;
}

std::shared_ptr<TweenCore> TweenHandle::Controllable(const char* what) const {
  std::shared_ptr<TweenCore> core = Lock();
  // Stricter than Editable: being in a sequence is enough to refuse, whatever the call.
  if (core && core->InSequence()) {
    Log::Error(std::string("tween ") + what +
               ": the tween is inside a sequence and runs only with it; control the sequence "
               "instead");
    return nullptr;
  }
  return core;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto core = Editable("SetEase", false)) core->settings.ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto core = Editable("SetLoops", true)) {
    core->settings.loops = loops;
    core->settings.loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto core = Editable("SetDelay", true)) core->settings.delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
  if (auto core = Editable("SetUnscaledTime", false)) core->settings.unscaledTime = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetKeepAlive(bool keepAlive) {
  if (auto core = Editable("SetKeepAlive", false)) core->settings.keepAlive = keepAlive;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto core = Editable("SetRelative", false)) core->settings.relative = relative;
  return *this;
}

// Counts as a timing change because the settings include loops and delay. Callbacks are replaced
// too, so in OnComplete(done).Set(s) the callback done is lost; call Set first.
TweenHandle& TweenHandle::Set(const TweenSettings& settings) {
  if (auto core = Editable("Set", true)) core->settings = settings;
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
  // There is one slot per event, so a second call replaces the earlier callback.
  if (auto core = Editable("OnStart", false)) core->settings.onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto core = Editable("OnUpdate", false)) core->settings.onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (auto core = Editable("OnStepComplete", false))
    core->settings.onStepComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto core = Editable("OnComplete", false)) core->settings.onComplete = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // The local shared pointer keeps the tween alive until Kill returns, even while its callbacks
  // run.
  if (auto core = Controllable("Kill")) core->Kill(complete);
}

void TweenHandle::Pause() {
  if (auto core = Controllable("Pause")) core->SetPaused(true);
}

void TweenHandle::Play() {
  auto core = Controllable("Play");
  // A tween that is already running must not be restamped, or the time since its last advance
  // would be dropped.
  if (!core || !core->IsPaused()) return;
  core->SetPaused(false);
  if (Engine* engine = Engine::CurrentOrNull()) core->Restamp(engine->time);
}

void TweenHandle::Restart() {
  auto core = Controllable("Restart");
  // A finished tween that was not kept alive is no longer live and cannot be replayed.
  if (!core || !core->IsLive()) return;
  core->Rewind();
  // A paused tween also starts running again; the new stamp makes its time count from now.
  core->SetPaused(false);
  if (Engine* engine = Engine::CurrentOrNull()) core->Restamp(engine->time);
}

bool TweenHandle::IsActive() const {
  auto core = Lock();
  return core && core->IsLive();
}

bool TweenHandle::IsPlaying() const {
  auto core = Lock();
  return core && core->IsLive() && !core->IsPaused() && !core->IsComplete();
}

bool TweenHandle::IsComplete() const {
  auto core = core_.lock();
  // Skips the killed test in Lock, so a tween killed with completion can still report it. Once the
  // last owner lets go the answer is false.
  return core && core->IsComplete();
}

std::int64_t TweenHandle::CompletedLoops() const {
  auto core = core_.lock();
  return core ? core->CompletedLoops() : 0;
}

float TweenHandle::Duration() const {
  auto core = core_.lock();
  // One loop only: three loops of 0.5 s give 0.5, and a tween that is gone gives 0.
  return core ? static_cast<float>(core->LoopDuration()) : 0.0f;
}

}  // namespace engine
