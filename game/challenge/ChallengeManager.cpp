/*
 * Keeps challenge progress in the prefs store and moves it forward from level-end records. Each
 * record reaches four handlers that filter by level type: two open the next easy or hard level,
 * and two store states and best results. States and move records go through a helper that never
 * lowers a stored number. The life countdown works differently: it is a static that is loaded at
 * wake, reduced each frame while lives are missing, and written back on pause and quit.
 */
#include "game/challenge/ChallengeManager.h"

#include <algorithm>

#include "game/common/DataStorage.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PrefsStore.h"
#include "game/common/NameCode.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/UnlockNewChallengeLevel.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"

namespace game {

namespace {

engine::PrefsStore& Prefs() {
  return engine::PrefsStore::Current();
}

std::string LevelKey(const char* key, std::int32_t level) {
  return std::string(key) + std::to_string(level);
}

// A level with nothing stored reads as the state numbered 0.
ChallengeResultType ReadState(const char* key, std::int32_t level) {
  return static_cast<ChallengeResultType>(Prefs().GetInt(LevelKey(key, level), 0));
}

// Stores `value` for the level unless a larger one is stored: a state only
// rises (locked, unlocked, passed) and a best number of moves left only grows.
void KeepLarger(const char* key, std::int32_t level, std::int32_t value) {
  const std::string name = LevelKey(key, level);
  // With 7 stored, 4 is ignored and 9 replaces it. A missing entry counts as 0, so a win with 0
  // moves left writes nothing and still reads back as 0.
  if (Prefs().GetInt(name, 0) < value) Prefs().SetInt(name, value);
}

// A best time means something only on a level that ran a clock: one limited by moves
// alone still reports the idle timer's full value, which is no time the player kept.
// With no level in play the record is taken as sent.
bool LevelInPlayRunsNoClock() {
  const LevelManager* levels = LevelManager::Instance();
  const LevelMessage* message = levels ? levels->levelMessage.Get() : nullptr;
  if (!message) return false;
  const LevelLimit limit = message->levelData.levelLimit;
  return limit == LevelLimit::Step || limit == LevelLimit::Unlimited;
}

}  // namespace

// The countdown asks for the lives every frame; the stored value is read again
// only after the store has changed.
std::int32_t ChallengeManager::Life() {
  static std::uint64_t readAt = 0;
  static std::int32_t lives = 0;
  engine::PrefsStore& prefs = Prefs();
  // The revision belongs to the store as a whole, so a change to another key also leads to a fresh
  // read.
  if (prefs.Revision() != readAt) {
    // A damaged count (a billion lives, a negative one) reads as the nearer bound.
    lives = DataStorage::GetIntInRange(NameCode::LifeStr, 3, 0, MaxLife);
    readAt = prefs.Revision();
  }
  return lives;
}
void ChallengeManager::Life(std::int32_t value) {
  // Stored as the change, so a life another copy of the game spent or won meanwhile stays.
  const std::int32_t held = std::clamp(value, 0, MaxLife);
  // From 3 lives, Life(4) sends a change of +1, and Life(9) is first held to 5 and sends +2.
  // Life(-1) at 0 lives sends 0, so callers may subtract without checking.
  Prefs().AddInt(NameCode::LifeStr, held - Life(), held, 0, MaxLife);
}
std::int32_t ChallengeManager::Chan_Normal_Unlock1Index() {
  return Prefs().GetInt(NameCode::Chan_Normal_Unlock1Str, 0);
}
void ChallengeManager::Chan_Normal_Unlock1Index(std::int32_t value) {
  Prefs().SetInt(NameCode::Chan_Normal_Unlock1Str, value);
}
std::int32_t ChallengeManager::Chan_Hard_Unlock1Index() {
  return Prefs().GetInt(NameCode::Chan_Hard_Unlock1Str, 0);
}
void ChallengeManager::Chan_Hard_Unlock1Index(std::int32_t value) {
  Prefs().SetInt(NameCode::Chan_Hard_Unlock1Str, value);
}

ChallengeResultType ChallengeManager::GetChanNomalLevelState(std::int32_t level) {
  return ReadState(NameCode::Chan_Normal_LevelStateStr, level);
}
ChallengeResultType ChallengeManager::GetChanHardLevelState(std::int32_t level) {
  return ReadState(NameCode::Chan_Hard_LevelStateStr, level);
}
void ChallengeManager::SetChanNomalLevelState(std::int32_t levelID, std::int32_t state) {
  KeepLarger(NameCode::Chan_Normal_LevelStateStr, levelID, state);
}
void ChallengeManager::SetChanHardLevelState(std::int32_t levelID, std::int32_t state) {
  KeepLarger(NameCode::Chan_Hard_LevelStateStr, levelID, state);
}

bool ChallengeManager::CheckUnlockCondition(std::int32_t levelid) {
  // Level 20 passes and 25 fails on the remainder. The second test shuts out 0 and negative
  // multiples of ten, whose remainder is 0 as well.
  return levelid % 10 == 0 && levelid > 6;
}

std::int32_t ChallengeManager::EasyHighestStep(std::int32_t level) {
  return Prefs().GetInt(LevelKey(NameCode::Chan_Normal_LevelHighestStep, level), 0);
}
std::int32_t ChallengeManager::HardHighestStep(std::int32_t level) {
  return Prefs().GetInt(LevelKey(NameCode::Chan_Hard_LevelHighestStep, level), 0);
}
float ChallengeManager::HardLeastTime(std::int32_t level) {
  return Prefs().GetFloat(LevelKey(NameCode::Chan_Hard_LevelLeastTime, level), 0.0f);
}

std::int32_t ChallengeManager::EasyLevelCount() {
  const LevelManager* levels = LevelManager::Instance();
  return levels ? static_cast<std::int32_t>(levels->challengeEasyLevelRes.size()) : 0;
}
std::int32_t ChallengeManager::HardLevelCount() {
  const LevelManager* levels = LevelManager::Instance();
  return levels ? static_cast<std::int32_t>(levels->challengeHardLevelRes.size()) : 0;
}

void ChallengeManager::SaveCountdown() {
  Prefs().SetFloat(NameCode::PlayerPref_CountDown, Countdown);
}

void ChallengeManager::LoadCountdown() {
  const float stored = Prefs().GetFloat(NameCode::PlayerPref_CountDown, WaitTime);
  // A damaged value would stop the refill for good (NaN never reaches 0) or
  // hold it off for ages; a full wait is what a player would expect instead.
  if (!std::isfinite(stored) || stored < 0.0f || stored > WaitTime) {
    engine::Log::Error("ChallengeManager: the stored life countdown \"" +
                       std::string(NameCode::PlayerPref_CountDown) + "\" reads " +
                       std::to_string(stored) + ", outside 0.." + std::to_string(WaitTime) +
                       "; it starts again from a full wait");
    Countdown = WaitTime;
    return;
  }
  Countdown = stored;
}

void ChallengeManager::Awake() {
  // Loaded at wake so that the first Update counts down from the saved time and not from the
  // in-class default.
  LoadCountdown();
}

void ChallengeManager::Start() {
  engine::EventBus& bus = engine::EventBus::Of(*this);
  const engine::Component& owner = *this;
  // An easy win is acted on by both SendUnlockHardEvent and LevelEndEvent, but they write
  // different keys and neither reads what the other writes, so the order of these registrations
  // does not matter.
  bus.Register<LevelEndInfo>([this](LevelEndInfo& info) { SendUnlocknormalEvent(info); }, owner);
  bus.Register<LevelEndInfo>([this](LevelEndInfo& info) { SendUnlockHardEvent(info); }, owner);
  bus.Register<LevelEndInfo>([this](LevelEndInfo& info) { LevelEndEvent(info); }, owner);
  bus.Register<LevelEndInfo>([this](LevelEndInfo& info) { HardLevelEndEvent(info); }, owner);
}

void ChallengeManager::Update() {
  engine::Engine& running = OwnEngine();
  // Nothing stops the value at 0 here. It can run below while the challenge panel is not updating,
  // and the panel's refill then gives one life, however far below it went.
  if (Life() < MaxLife) Countdown -= running.time.DeltaTime();
  if (running.input.GetKeyDown(engine::KeyCode::U)) UnlockEasyShortCut();
  if (running.input.GetKeyDown(engine::KeyCode::I)) UnlockHardShortCut();
}

void ChallengeManager::OnApplicationPause(bool /*paused*/) {
  SaveCountdown();
}

void ChallengeManager::OnApplicationQuit() {
  SaveCountdown();
}

void ChallengeManager::SendUnlocknormalEvent(LevelEndInfo& info) {
  if (info.levelType != LevelType::NormaLevel) return;
  if (!CheckUnlockCondition(info.levelNum)) return;
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  const std::int32_t index = Chan_Normal_Unlock1Index();
  // Stops when every easy level is open already, or when the finished level is not the highest one
  // reached, so replaying level 10 opens nothing more.
  if (index >= EasyLevelCount() || !levels->CheckCurrentLevelIsMaxLevel(info.levelNum)) return;
  Chan_Normal_Unlock1Index(index + 1);
  // Levels are numbered from 1 and `index` is the count before the raise: with 2 open, the count
  // becomes 3 and level 3 gets its first state. A level is stored as Lock when it opens; UnPass
  // and Pass come from its own results.
  SetChanNomalLevelState(index + 1, static_cast<std::int32_t>(ChallengeResultType::Lock));
  UnlockNewChallengeLevel unlocked;
  // Sent after both writes, so a listener such as the HUD button's refresh reads the raised count.
  engine::EventBus::Of(*this).Send(unlocked);
}

void ChallengeManager::SendUnlockHardEvent(LevelEndInfo& info) {
  if (info.levelType != LevelType::ChallengeEasyLevel || !info.isWin) return;
  const std::int32_t index = Chan_Hard_Unlock1Index();
  // With 2 hard levels open, a win of easy level 1 or 2 opens nothing, while a win of easy level 5
  // opens hard level 3: one step per win, even when the easy level is further ahead.
  if (index >= info.levelNum) return;
  if (index >= HardLevelCount()) return;
  Chan_Hard_Unlock1Index(index + 1);
  SetChanHardLevelState(index + 1, static_cast<std::int32_t>(ChallengeResultType::Lock));
}

void ChallengeManager::LevelEndEvent(LevelEndInfo& info) {
  if (info.levelType != LevelType::ChallengeEasyLevel) return;
  if (!info.isWin) {
    // KeepLarger ignores this once Pass is stored, so losing a replay does not take a pass away.
    SetChanNomalLevelState(info.levelNum, static_cast<std::int32_t>(ChallengeResultType::UnPass));
    return;
  }
  SetChanNomalLevelState(info.levelNum, static_cast<std::int32_t>(ChallengeResultType::Pass));
  KeepLarger(NameCode::Chan_Normal_LevelHighestStep, info.levelNum, info.remainStep);
}

void ChallengeManager::HardLevelEndEvent(LevelEndInfo& info) {
  if (info.levelType != LevelType::ChallengeHardLevel) return;
  if (!info.isWin) {
    SetChanHardLevelState(info.levelNum, static_cast<std::int32_t>(ChallengeResultType::UnPass));
    return;
  }
  SetChanHardLevelState(info.levelNum, static_cast<std::int32_t>(ChallengeResultType::Pass));
  KeepLarger(NameCode::Chan_Hard_LevelHighestStep, info.levelNum, info.remainStep);
  // The state and the moves record are stored by now; only the time record is skipped.
  if (LevelInPlayRunsNoClock()) return;
  const std::string timeKey = LevelKey(NameCode::Chan_Hard_LevelLeastTime, info.levelNum);
  // The stored number is time left, so the larger one is better despite the key's name: 40 seconds
  // left replaces 25.
  if (Prefs().GetFloat(timeKey, 0.0f) < info.remainTime) Prefs().SetFloat(timeKey, info.remainTime);
}

// Raises the count and stores the state as a real unlock does, but needs no finished level and
// sends no event, so the HUD button follows only at its next refresh.
void ChallengeManager::UnlockEasyShortCut() {
  const std::int32_t index = Chan_Normal_Unlock1Index();
  if (index >= EasyLevelCount()) return;
  Chan_Normal_Unlock1Index(index + 1);
  SetChanNomalLevelState(index + 1, static_cast<std::int32_t>(ChallengeResultType::Lock));
}

void ChallengeManager::UnlockHardShortCut() {
  const std::int32_t index = Chan_Hard_Unlock1Index();
  if (index >= HardShortCutLimit) return;
  Chan_Hard_Unlock1Index(index + 1);
  SetChanHardLevelState(index + 1, static_cast<std::int32_t>(ChallengeResultType::Lock));
}

}  // namespace game
