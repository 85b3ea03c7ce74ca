#pragma once
// The analytics module of a build without a publisher SDK: it only logs what
// the game tells it, runs the ready callback at once inside Init, and answers
// every configuration question with the caller's default.

#include <functional>
#include <vector>

#include "game/sdk/DataAnalyticsInterface.h"

namespace game {

class DevelopMoudle : public DataAnalyticsInterface {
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
  void Notify(const char* name, std::int64_t level, const Action& action);
};

}  // namespace game
