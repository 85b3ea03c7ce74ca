#pragma once
// The analytics module for the second publisher: like the develop module it
// logs every call under its own name, runs the ready callback at once inside
// Init and answers configuration questions with the caller's default.

#include <functional>
#include <vector>

#include "game/sdk/DataAnalyticsInterface.h"

namespace game {

class OspreyModule : public DataAnalyticsInterface {
 public:
  /// Ready callbacks handed to Init.
  std::vector<Action> onReadyAction;

  void Init(Action readyAction = {}) override;
  void NotifyLevelStarted(std::int64_t level, Action action = {}) override;
  void NotifyLevelCompleted(std::int64_t level, Action action = {}) override;
  void NotifyLevelFailed(std::int64_t level, Action action = {}) override;
  void NotifyLevelRevived(std::int64_t level, Action action = {}) override;
  void NotifyLevelSkipped(std::int64_t level, Action action = {}) override;
  int GetConfigValue(const std::string& key, int defaultVal) override;
  float GetConfigValue(const std::string& key, float defaultVal) override;
  std::string GetConfigValue(const std::string& key, const std::string& defaultVal) override;
  bool GetConfigValue(const std::string& key, bool defaultVal) override;
  /// Runs the ready callbacks again.
  void OnReady();

 private:
  void Notify(const char* logName, std::int64_t level, const Action& action);
};

}  // namespace game
