#pragma once
// What every analytics module offers the game: start-up with a ready callback,
// the five level notices and remote configuration values.

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class DataAnalyticsInterface {
 public:
  using Action = std::function<void()>;
  virtual ~DataAnalyticsInterface() = default;
  /// Starts the module; `readyAction` runs once it is ready.
  virtual void Init(Action readyAction = {}) = 0;
  /// A normal level started.
  virtual void NotifyLevelStarted(std::int64_t level, Action action = {}) = 0;
  /// A normal level was won.
  virtual void NotifyLevelCompleted(std::int64_t level, Action action = {}) = 0;
  /// A normal level was lost.
  virtual void NotifyLevelFailed(std::int64_t level, Action action = {}) = 0;
  /// A normal level was restarted.
  virtual void NotifyLevelRevived(std::int64_t level, Action action = {}) = 0;
  /// A level was skipped.
  virtual void NotifyLevelSkipped(std::int64_t level, Action action = {}) = 0;
  /// Remote configuration values, with the caller's default as fallback.
  virtual int GetConfigValue(const std::string& key, int defaultVal) = 0;
  virtual float GetConfigValue(const std::string& key, float defaultVal) = 0;
  virtual std::string GetConfigValue(const std::string& key, const std::string& defaultVal) = 0;
  virtual bool GetConfigValue(const std::string& key, bool defaultVal) = 0;
};

}  // namespace game
