/*
 * Stands in for an analytics service by logging. Level notices go through one shared helper that
 * logs a line and then runs the caller's action, while configuration questions log the key with
 * the default and hand that default back. The wording comes from a set of texts fixed at
 * construction, which is how a derived module changes its log without overriding a method.
 */
#include "game/sdk/DevelopMoudle.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/sdk/SdkLogText.h"

namespace game {

// The texts are matched to the fields of LogTexts by position. All are strings, so a swapped pair
// would still compile and only mislabel the log.
DevelopMoudle::DevelopMoudle()
    : DevelopMoudle(LogTexts{"开发者模式实例化成功", "开发者模式:", "NotifyLevelRevived",
                             "开发者模式:GetConfigValue:", "DevelopMrdMoudle:GetConfigValue:",
                             "DevelopMrdMoudle: GetConfigValue:"}) {}

DevelopMoudle::DevelopMoudle(LogTexts texts) : texts_(std::move(texts)) {}

void DevelopMoudle::Init(Action readyAction) {
  // Stored before OnReady runs, so this callback is part of the same round. Nothing here empties
  // the list, so a second Init runs the earlier callbacks too.
  if (readyAction) onReadyAction.push_back(std::move(readyAction));
  engine::Log::Info(texts_.init);
  OnReady();
}

void DevelopMoudle::OnReady() {
  // Copied: a callback may hand the module another one.
  const std::vector<Action> actions = onReadyAction;
  for (const Action& action : actions)
    if (action) action();
}

void DevelopMoudle::Notify(const std::string& name, std::int64_t level, const Action& action) {
  // Name and level are joined without a separator: level 12 started ends in
  // "NotifyLevelStarted12".
  engine::Log::Info(texts_.notify + name + std::to_string(level));
  if (action) action();
}

void DevelopMoudle::NotifyLevelStarted(std::int64_t level, Action action) {
  Notify("NotifyLevelStarted", level, action);
}
void DevelopMoudle::NotifyLevelCompleted(std::int64_t level, Action action) {
  Notify("NotifyLevelCompleted", level, action);
}
void DevelopMoudle::NotifyLevelFailed(std::int64_t level, Action action) {
  Notify("NotifyLevelFailed", level, action);
}
void DevelopMoudle::NotifyLevelRevived(std::int64_t level, Action action) {
  Notify(texts_.revived, level, action);
}
void DevelopMoudle::NotifyLevelSkipped(std::int64_t level, Action action) {
  Notify("NotifyLevelSkipped", level, action);
}

int DevelopMoudle::GetConfigValue(const std::string& key, int defaultVal) {
  engine::Log::Info(texts_.config + key + ":" + std::to_string(defaultVal));
  return defaultVal;
}
float DevelopMoudle::GetConfigValue(const std::string& key, float defaultVal) {
  engine::Log::Info(texts_.config + key + ":" + SdkLogText::Float(defaultVal));
  return defaultVal;
}
// Callers need a real std::string as the default: a bare literal would convert to bool and pick
// that overload.
std::string DevelopMoudle::GetConfigValue(const std::string& key, const std::string& defaultVal) {
  engine::Log::Info(texts_.textConfig + key + ":" + defaultVal);
  return defaultVal;
}
bool DevelopMoudle::GetConfigValue(const std::string& key, bool defaultVal) {
  engine::Log::Info(texts_.boolConfig + key + ":" + SdkLogText::TitleBool(defaultVal));
  return defaultVal;
}

}  // namespace game
