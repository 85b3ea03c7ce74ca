#pragma once
// The analytics module of a build without a publisher SDK: it only logs what
// the game tells it, runs the ready callback at once inside Init, and answers
// every configuration question with the caller's default. The second
// publisher's module (OspreyModule) is this same module under its own log
// texts, so both keep one behaviour.

#include <functional>
#include <string>
#include <vector>

#include "game/sdk/DataAnalyticsInterface.h"

namespace game {

class DevelopMoudle : public DataAnalyticsInterface {
 public:
  /// The lines a module logs; everything else is shared.
  struct LogTexts {
    std::string init;        // the whole line logged by Init
    std::string notify;      // put before each notification's name
    std::string revived;     // the name logged for NotifyLevelRevived
    std::string config;      // put before an int, float or text configuration question
    std::string textConfig;  // put before a text configuration question
    std::string boolConfig;  // put before a bool configuration question
  };

  /// The develop module's own texts.
  DevelopMoudle();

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

 protected:
  /// A module that logs under other texts.
  explicit DevelopMoudle(LogTexts texts);

 private:
  void Notify(const std::string& name, std::int64_t level, const Action& action);

  LogTexts texts_;
};

}  // namespace game
