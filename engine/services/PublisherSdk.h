#pragma once
// The publisher's SDK as the game sees it: a ready listener, initialisation,
// the five level notices and remote configuration values. Everything runs on
// the main thread; the ready listener and the notices' actions are called in a
// later frame, never inside the call that caused them. The engine holds one
// as a service: PublisherSdk::Of(engine) gives it, adding the local stand-in
// (PublisherSdkStandIn) when none was installed, so a build without the real
// SDK still runs and tests can look at what the game told it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/EngineService.h"

namespace engine {

class Engine;

/// The five level notices the SDK takes.
enum class PublisherNotice {
  LevelStarted,
  LevelCompleted,
  LevelFailed,
  LevelRevived,
  LevelSkipped
};

/// The notice's name as logs and dumps spell it ("LevelStarted").
const char* PublisherNoticeName(PublisherNotice notice);

class PublisherSdk : public EngineService {
 public:
  using Action = std::function<void()>;

  /// The SDK of an engine; the local stand-in when none was installed.
  static PublisherSdk& Of(Engine& engine);

  /// Sets the listener called once the SDK is ready (replaces an earlier one).
  virtual void SetReadyListener(Action listener) = 0;
  /// Starts the SDK; the ready listener follows in a later frame.
  virtual void Initialize() = 0;
  /// Whether the SDK has reported ready.
  virtual bool IsReady() const = 0;
  /// Sends a level notice; `action` (may be empty) runs in a later frame.
  virtual void Notify(PublisherNotice notice, std::int64_t level, Action action) = 0;

  /// Remote configuration value under `key`, or `fallback` when there is none
  /// of that type.
  virtual int GetConfigInt(const std::string& key, int fallback) const = 0;
  virtual float GetConfigFloat(const std::string& key, float fallback) const = 0;
  virtual std::string GetConfigString(const std::string& key,
                                      const std::string& fallback) const = 0;
  virtual bool GetConfigBool(const std::string& key, bool fallback) const = 0;
};

}  // namespace engine
