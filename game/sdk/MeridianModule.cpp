/*
 * Passes each analytics call unchanged to the MeridianCtr singleton and keeps no state of its own.
 * Every instance of this module therefore shares one ready flag and one callback list, and Init
 * must come first, because the controller refuses notices and answers with defaults until the SDK
 * reports ready.
 */
#include "game/sdk/MeridianModule.h"

#include "engine/core/Log.h"
#include "game/sdk/MeridianCtr.h"

namespace game {

void MeridianModule::Init(Action readyAction) {
  MeridianCtr::Instance().InitMeridian(std::move(readyAction));
  // Reached only when InitMeridian returns, as it throws without a running engine. The line tells
  // that the start was requested; readiness has its own log line in OnReady.
  engine::Log::Info("MeridianSDK实例化成功");
}

void MeridianModule::NotifyLevelStarted(std::int64_t level, Action action) {
  MeridianCtr::Instance().NotifyLevelStarted(level, std::move(action));
}
void MeridianModule::NotifyLevelCompleted(std::int64_t level, Action action) {
  MeridianCtr::Instance().NotifyLevelCompleted(level, std::move(action));
}
void MeridianModule::NotifyLevelFailed(std::int64_t level, Action action) {
  MeridianCtr::Instance().NotifyLevelFailed(level, std::move(action));
}
void MeridianModule::NotifyLevelRevived(std::int64_t level, Action action) {
  MeridianCtr::Instance().NotifyLevelRevived(level, std::move(action));
}
void MeridianModule::NotifyLevelSkipped(std::int64_t level, Action action) {
  MeridianCtr::Instance().NotifyLevelSkipped(level, std::move(action));
}
int MeridianModule::GetConfigValue(const std::string& key, int defaultVal) {
  return MeridianCtr::Instance().GetConfigValue(key, defaultVal);
}
float MeridianModule::GetConfigValue(const std::string& key, float defaultVal) {
  return MeridianCtr::Instance().GetConfigValue(key, defaultVal);
}
std::string MeridianModule::GetConfigValue(const std::string& key, const std::string& defaultVal) {
  return MeridianCtr::Instance().GetConfigValue(key, defaultVal);
}
bool MeridianModule::GetConfigValue(const std::string& key, bool defaultVal) {
  return MeridianCtr::Instance().GetConfigValue(key, defaultVal);
}

}  // namespace game
