/*
 * Answers the analytics interface locally, with log lines and no SDK behind them. Init stores the
 * callback and calls OnReady at once, the notices share Notify, and configuration reads return the
 * default they were given. There is no ready flag, so notices and reads work before Init too.
 */
#include "game/sdk/OspreyModule.h"

#include <string>

#include "engine/core/Log.h"
#include "game/sdk/SdkLogText.h"

namespace game {

// OnReady runs the whole list, so a second Init also runs the callback of the first again.
void OspreyModule::Init(Action readyAction) {
  if (readyAction) onReadyAction.push_back(std::move(readyAction));
  engine::Log::Info("OspreyModule:Init");
  OnReady();
}

void OspreyModule::OnReady() {
  // A copy keeps the loop valid when a callback calls Init and so grows the member.
  const std::vector<Action> actions = onReadyAction;
  for (const Action& action : actions)
    if (action) action();
}

// The action runs before this returns, right after the log line.
void OspreyModule::Notify(const char* logName, std::int64_t level, const Action& action) {
  engine::Log::Info(std::string("OspreyModule:") + logName + std::to_string(level));
  if (action) action();
}

void OspreyModule::NotifyLevelStarted(std::int64_t level, Action action) {
  Notify("NotifyLevelStarted", level, action);
}
void OspreyModule::NotifyLevelCompleted(std::int64_t level, Action action) {
  Notify("NotifyLevelCompleted", level, action);
}
void OspreyModule::NotifyLevelFailed(std::int64_t level, Action action) {
  Notify("NotifyLevelFailed", level, action);
}
void OspreyModule::NotifyLevelRevived(std::int64_t level, Action action) {
  // A revive has its own wording in the log: level 5 gives "OspreyModule:LevelRestart5".
  Notify("LevelRestart", level, action);
}
void OspreyModule::NotifyLevelSkipped(std::int64_t level, Action action) {
  Notify("NotifyLevelSkipped", level, action);
}

int OspreyModule::GetConfigValue(const std::string& key, int defaultVal) {
  engine::Log::Info("OspreyModule:GetConfigValue:" + key + ":" + std::to_string(defaultVal));
  return defaultVal;
}
float OspreyModule::GetConfigValue(const std::string& key, float defaultVal) {
  engine::Log::Info("OspreyModule:GetConfigValue:" + key + ":" + SdkLogText::Float(defaultVal));
  return defaultVal;
}
std::string OspreyModule::GetConfigValue(const std::string& key, const std::string& defaultVal) {
  engine::Log::Info("OspreyModule:GetConfigValue:" + key + ":" + defaultVal);
  return defaultVal;
}
bool OspreyModule::GetConfigValue(const std::string& key, bool defaultVal) {
  engine::Log::Info("OspreyModule: GetConfigValue:" + key + ":" +
                    SdkLogText::TitleBool(defaultVal));
  return defaultVal;
}

}  // namespace game
