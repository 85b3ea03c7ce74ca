#pragma once
// The analytics module of the real publisher SDK: a thin forwarder to the
// MeridianCtr controller, which holds the SDK's ready state.

#include "game/sdk/DataAnalyticsInterface.h"

namespace game {

class MeridianModule : public DataAnalyticsInterface {
 public:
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
};

}  // namespace game
