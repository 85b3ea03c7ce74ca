#pragma once
// The controller of the real publisher SDK: it starts the SDK, holds the flag
// that the SDK has reported ready, and refuses every call until then (logged
// as an error and dropped, not queued). Calls after ready are logged and
// passed to the engine's PublisherSdk service.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class MeridianCtr : public Singleton<MeridianCtr> {
 public:
  using Action = std::function<void()>;

  /// Ready callbacks handed to InitMeridian.
  std::vector<Action> onReadyAction;

  /// Whether the SDK has reported ready.
  bool isCanMrd() const { return _isCanMrd; }
  void isCanMrd(bool value) { _isCanMrd = value; }

  /// Listens for the SDK's ready notice and asks the SDK to start.
  void InitMeridian(Action readyAction);
  /// The SDK's ready listener: the flag, the callbacks, a log line.
  void OnReady();
  /// Runs `action` when the SDK is ready; otherwise logs an error with failLog.
  void CheckIsCanMrd(const Action& action, const std::string& failLog);

  void NotifyLevelStarted(std::int64_t level, Action action = {});
  void NotifyLevelCompleted(std::int64_t level, Action action = {});
  void NotifyLevelFailed(std::int64_t level, Action action = {});
  void NotifyLevelRevived(std::int64_t level, Action action = {});
  void NotifyLevelSkipped(std::int64_t level, Action action = {});
  /// Remote configuration once ready; the default (and an error line) before.
  int GetConfigValue(const std::string& key, int defaultVal);
  float GetConfigValue(const std::string& key, float defaultVal);
  std::string GetConfigValue(const std::string& key, const std::string& defaultVal);
  bool GetConfigValue(const std::string& key, bool defaultVal);

 private:
  friend class Singleton<MeridianCtr>;
  MeridianCtr() = default;

  bool _isCanMrd = false;
};

}  // namespace game
