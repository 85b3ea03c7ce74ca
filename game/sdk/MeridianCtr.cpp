/*
 * Carries level notices and configuration reads to the engine's PublisherSdk, behind a flag that
 * the ready notice sets. InitMeridian stores the callback, registers OnReady as listener and
 * starts the SDK; OnReady then opens the gate. Notices go through Forward, which hands a lambda to
 * CheckIsCanMrd, while the GetConfigValue overloads test the flag themselves, since they have a
 * value to return either way. The service is looked up anew on each use, so no pointer to it is
 * kept between calls.
 */
#include "game/sdk/MeridianCtr.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PublisherSdk.h"
#include "game/sdk/SdkLogText.h"

namespace game {

namespace {

// The running engine's SDK; null (with an error line) when no engine runs.
engine::PublisherSdk* Sdk(const std::string& forWhat) {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  if (!running) {
    engine::Log::Error("MeridianCtr: no engine is running, so " + forWhat +
                       " cannot reach the publisher SDK (call it while the game runs)");
    return nullptr;
  }
  return &engine::PublisherSdk::Of(*running);
}

}  // namespace

// The callback is stored before the engine check, so it stays in the list even when this throws.
// The list is not cleared after a ready notice, so a later notice runs earlier callbacks again.
void MeridianCtr::InitMeridian(Action readyAction) {
  if (readyAction) onReadyAction.push_back(std::move(readyAction));
  engine::Engine* running = engine::Engine::CurrentOrNull();
  if (!running)
    throw std::runtime_error(
        "MeridianCtr.InitMeridian: no engine is running to reach the publisher SDK");
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(*running);
  // The listener goes in before Initialize, so a ready notice raised during the start is not
  // missed. It holds a bare this, so the controller must outlive it.
  sdk.SetReadyListener([this] { OnReady(); });
  sdk.Initialize();
}

void MeridianCtr::OnReady() {
  // The flag rises before the callbacks run, so a callback can already send notices or read
  // configuration.
  _isCanMrd = true;
  // The loop walks a copy because a callback may call InitMeridian, and growing the member would
  // invalidate the iterators. Such an addition waits for the next ready notice.
  const std::vector<Action> actions = onReadyAction;
  for (const Action& action : actions)
    if (action) action();
  engine::Log::Info("MeridianManager_MrdReady");
}

void MeridianCtr::CheckIsCanMrd(const Action& action, const std::string& failLog) {
  if (!_isCanMrd) {
    engine::Log::Error("Meridian未初始化，调用失败：" + failLog);
    return;
  }
  if (action) action();
}

namespace {

// The lambda runs inside this call or not at all. The action is passed on to Notify and not run
// here, so it is dropped when the flag is down or no engine runs. For level 12, a started notice
// logs "Meridian.Api.NotifyLevelStarted12", and a refused one ends in "NotifyLevelStarted:12".
void Forward(MeridianCtr& ctr, const char* name, const char* logText,
             engine::PublisherNotice notice, std::int64_t level, MeridianCtr::Action action) {
  ctr.CheckIsCanMrd(
      [=] {
        engine::Log::Info(logText + std::to_string(level));
        if (engine::PublisherSdk* sdk = Sdk(name)) sdk->Notify(notice, level, action);
      },
      std::string(name) + ":" + std::to_string(level));
}

}  // namespace

void MeridianCtr::NotifyLevelStarted(std::int64_t level, Action action) {
  Forward(*this, "NotifyLevelStarted", "Meridian.Api.NotifyLevelStarted",
          engine::PublisherNotice::LevelStarted, level, std::move(action));
}
void MeridianCtr::NotifyLevelCompleted(std::int64_t level, Action action) {
  Forward(*this, "NotifyLevelCompleted", "Meridian.Api.NotifyLevelCompleted",
          engine::PublisherNotice::LevelCompleted, level, std::move(action));
}
void MeridianCtr::NotifyLevelFailed(std::int64_t level, Action action) {
  Forward(*this, "NotifyLevelFailed", "Meridian.Api.NotifyLevelFailed",
          engine::PublisherNotice::LevelFailed, level, std::move(action));
}
void MeridianCtr::NotifyLevelRevived(std::int64_t level, Action action) {
  Forward(*this, "NotifyLevelRevived", " Meridian.Api.NotifyLevelRevived",
          engine::PublisherNotice::LevelRevived, level, std::move(action));
}
void MeridianCtr::NotifyLevelSkipped(std::int64_t level, Action action) {
  Forward(*this, "NotifyLevelSkipped", "Meridian.Api.NotifyLevelSkipped",
          engine::PublisherNotice::LevelSkipped, level, std::move(action));
}

// The default comes back before ready and also when no engine runs.
int MeridianCtr::GetConfigValue(const std::string& key, int defaultVal) {
  const std::string text = key + std::to_string(defaultVal);
  if (!_isCanMrd) {
    engine::Log::Error("Meridian未初始化，调用失败：GetConfigValue" + text);
    return defaultVal;
  }
  engine::Log::Info("Meridian.Api.GetConfigValue" + text);
  engine::PublisherSdk* sdk = Sdk("GetConfigValue");
  return sdk ? sdk->GetConfigInt(key, defaultVal) : defaultVal;
}

float MeridianCtr::GetConfigValue(const std::string& key, float defaultVal) {
  // std::to_string would write 1.5 as "1.500000"; this gives "1.5".
  const std::string text = key + SdkLogText::Float(defaultVal);
  if (!_isCanMrd) {
    engine::Log::Error("Meridian未初始化，调用失败：GetConfigValue" + text);
    return defaultVal;
  }
  engine::Log::Info("Meridian.Api.GetConfigValue" + text);
  engine::PublisherSdk* sdk = Sdk("GetConfigValue");
  return sdk ? sdk->GetConfigFloat(key, defaultVal) : defaultVal;
}

std::string MeridianCtr::GetConfigValue(const std::string& key, const std::string& defaultVal) {
  const std::string text = key + defaultVal;
  if (!_isCanMrd) {
    engine::Log::Error("Meridian未初始化，调用失败：GetConfigValue" + text);
    return defaultVal;
  }
  engine::Log::Info("Meridian.Api.GetConfigValue" + text);
  engine::PublisherSdk* sdk = Sdk("GetConfigValue");
  return sdk ? sdk->GetConfigString(key, defaultVal) : defaultVal;
}

// A string literal as default selects this overload, since pointer to bool ranks ahead of a
// conversion to std::string. Text defaults must therefore be passed as std::string.
bool MeridianCtr::GetConfigValue(const std::string& key, bool defaultVal) {
  if (!_isCanMrd) {
    engine::Log::Error("Meridian未初始化，调用失败：GetConfigValue" + key +
                       SdkLogText::TitleBool(defaultVal));
    return defaultVal;
  }
  engine::Log::Info("Meridian.Api.GetConfigValue" + key + SdkLogText::LowerBool(defaultVal));
  engine::PublisherSdk* sdk = Sdk("GetConfigValue");
  return sdk ? sdk->GetConfigBool(key, defaultVal) : defaultVal;
}

}  // namespace game
