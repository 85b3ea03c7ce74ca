/*
 * Picks a template by number, replaces the level copy in play with a fresh copy of it, and keeps
 * the player's progress numbers in step with storage. Normal levels run from StartLevel through
 * StartTemplate and LoadLevel to Spawn; challenge, boss and made levels have loaders of their own
 * that end in the same Spawn. The loaders share an order: set and announce the type, reset the
 * shared data, destroy the old copy, then spawn. `levelNum` is the number shown and reported while
 * `saveLevelIndex` is the template used, and the two part once the numbers run past the list or a
 * replay draws a board.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/VibratorManager.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/LevelHudChange.h"
#include "game/core/LevelTypeEvent.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelMessage.h"
#include "game/records/LevelRecords.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void AnnounceType(const engine::Component& from, LevelType type) {
  LevelTypeEvent record(type);
  engine::EventBus::Of(from).Send(record);
}

// Each loader calls this before it destroys the old copy. Without a GameManager the load still
// goes on, only with an error line.
void ResetSharedLevelData() {
  if (GameManager* flow = GameManager::Instance()) {
    flow->InitLevelData();
  } else {
    engine::Log::Error(
        "LevelManager: no GameManager in the scene, so the shared level data "
        "is not reset before the load; place one");
  }
}

// The HUD hears what the load means for it and shows it itself.
void TellHud(const engine::Component& from, LevelHudStage stage) {
  LevelHudChange change(stage);
  engine::EventBus::Of(from).Send(change);
}

}  // namespace

void LevelManager::Awake() {
  SingletonManager<LevelManager>::Awake();
  if (engine::Engine* running = GetNode().GetEngine())
    levelParent = running->GetScene().CreateRoot("LevelParent");
  // A stored number below 1 (an old build's step back from level 1) reads as 1.
  levelNum = DataStorage::GetIntInRange(NameCode::LevelNum, 1, 1, kMostLevelNum);
}

// Reads storage on each call and refreshes the backing value. The setter writes both, so the
// backing value may be used directly right after a set.
std::int32_t LevelManager::challengeLevelNum() const {
  challengeLevelNum_ = DataStorage::GetIntInRange(NameCode::ChallengeLevelNum, 1, 1, kMostLevelNum);
  return challengeLevelNum_;
}
void LevelManager::challengeLevelNum(std::int32_t value) {
  challengeLevelNum_ = value;
  DataStorage::SaveInt(NameCode::ChallengeLevelNum, value);
}
std::int32_t LevelManager::challengeHardLevelNum() const {
  challengeHardLevelNum_ =
      DataStorage::GetIntInRange(NameCode::ChallengeHardLevelNum, 1, 1, kMostLevelNum);
  return challengeHardLevelNum_;
}
void LevelManager::challengeHardLevelNum(std::int32_t value) {
  challengeHardLevelNum_ = value;
  DataStorage::SaveInt(NameCode::ChallengeHardLevelNum, value);
}
std::int32_t LevelManager::bossLevelNum() const {
  bossLevelNum_ = DataStorage::GetIntInRange(NameCode::BossLevelNum, 1, 1, kMostLevelNum);
  return bossLevelNum_;
}
void LevelManager::bossLevelNum(std::int32_t value) {
  bossLevelNum_ = value;
  DataStorage::SaveInt(NameCode::BossLevelNum, value);
}

// Needs a count of at least 1, which both callers check first. With 20 templates it draws from 8
// to 20; with 5 the range is 5 to 5. Without an engine there is no random source, so the last
// template is used.
int LevelManager::ReplayIndex(int count) {
  // After the last template a random one is replayed, from the eighth on; a
  // shorter list replays from its own last (or only) template onwards.
  const int lowest = std::min(8, count);
  engine::Engine* running = GetNode().GetEngine();
  if (!running) return count;
  return running->random.RangeInclusive(lowest, count);
}

void LevelManager::StartLevel() {
  const int count = static_cast<int>(levels.size());
  if (count == 0) {
    engine::Log::Error("LevelManager on \"" + GetNode().Path() +
                       "\": the levels list is empty, so no level can start; list the level "
                       "templates in the scene");
    return;
  }
  int index = levelNum;
  // Only the template is drawn, `levelNum` stays: level 25 of 20 templates may play template 12
  // and is still titled and reported as 25.
  if (levelNum > count) index = ReplayIndex(count);
  StartTemplate(index);
}

void LevelManager::StartTemplate(int index) {
  // Kept so that a restart plays the same board again instead of drawing another one.
  saveLevelIndex = index;
  LoadLevel(index);
  TellHud(*this, LevelHudStage::TemplateStarted);
  SetLevelTitle(levelNum);
  SDKManager::Instance().DataAnalytics().NotifyLevelStarted(levelNum);
}

// Takes a number from 1 and gives null, with an error line, for a number outside the list or an
// entry that holds no node. Loaders call it before they change anything, which is why a refused
// number leaves the level in play alone.
engine::Node* LevelManager::Template(const std::vector<engine::Ref<engine::Node>>& list, int number,
                                     const char* listName) const {
  const int count = static_cast<int>(list.size());
  engine::Node* original =
      number >= 1 && number <= count ? list[static_cast<std::size_t>(number - 1)].Get() : nullptr;
  if (!original)
    engine::Log::Error("LevelManager on \"" + GetNode().Path() + "\": " + listName +
                       " has no template " + std::to_string(number) + " (it holds " +
                       std::to_string(count) + "); the level in play stays");
  return original;
}

// The shared last step of the loaders. It expects the old copy to be gone already, since it
// overwrites `currentLevel` without destroying what was there. `levelIndex` is the level's number
// for its LevelMessage, not a place in a template list.
void LevelManager::Spawn(const engine::Node& original, int levelIndex) {
  engine::Engine* running = GetNode().GetEngine();
  if (!running) return;
  engine::Node* copy = running->Instantiate(original, levelParent.Get());
  if (!copy) {
    engine::Log::Error("LevelManager: the level template \"" + original.Name() +
                       "\" could not be copied (its copy removed itself as it was made, or the "
                       "level parent is going away); no level is in play");
    return;
  }
  // Counted only once a copy exists, so a failed spawn does not look like a new level to those who
  // compare LoadCount.
  ++loadCount_;
  // Any spawn ends the made level before it, so LoadMadeLevel has to set its code after calling
  // Spawn.
  madeCode_.clear();
  copy->SetName(original.Name());
  copy->SetActive(true);
  currentLevel = copy;
  levelMessage = copy->GetComponent<LevelMessage>();
  if (LevelMessage* message = levelMessage.Get()) {
    message->levelIndex = levelIndex;
  } else {
    engine::Log::Error("LevelManager: the level template \"" + original.Name() +
                       "\" has no LevelMessage on its root; add one");
  }
}

void LevelManager::LoadLevel(int levelIndex) {
  const engine::Node* original = Template(levels, levelIndex, "levels");
  if (!original) return;
  levelType = LevelType::NormaLevel;
  AnnounceType(*this, LevelType::NormaLevel);
  ResetSharedLevelData();
  DestroyCurrentLevel();
  TellHud(*this, LevelHudStage::Loading);
  // Passes the player's number, not the template index, so a redrawn template still carries the
  // level it is played as.
  Spawn(*original, levelNum);
  GameManager::gameState = GameState::Playing;
}

// Touches neither `levelNum` nor `saveLevelIndex`, so the player's own level can be started again
// afterwards. The HUD label shows the code in place of a level title.
void LevelManager::LoadMadeLevel(engine::Node& original, const std::string& code) {
  levelType = LevelType::NormaLevel;
  AnnounceType(*this, LevelType::NormaLevel);
  ResetSharedLevelData();
  DestroyCurrentLevel();
  TellHud(*this, LevelHudStage::Loading);
  UIManager::HidePanel<UILevelFail>();
  UIManager::HidePanel<UILevelSuccess>();
  Spawn(original, levelNum);
  // Set after Spawn, which clears the code; set earlier, the level would count as a listed one and
  // a restart would load a normal template.
  madeTemplate_ = &original;
  madeCode_ = code;
  UIManager* ui = UIManager::Instance();
  if (engine::Text* label = ui ? ui->levelNumText.Get() : nullptr) label->text = code;
  GameManager::gameState = GameState::Playing;
}

// StartLevel uses `levelNum` unchanged, and its spawn clears the made code.
void LevelManager::LeaveMadeLevel() {
  UIManager::HidePanel<UILevelSuccess>();
  if (engine::Node* level = currentLevel.Get()) level->SetActive(false);
  StartLevel();
}

void LevelManager::ReStartLevel() {
  // A made level is played again from its own template, its code kept.
  if (engine::Node* made = madeTemplate_.Get(); made && !madeCode_.empty()) {
    // A copy is needed: LoadMadeLevel takes the code by reference and Spawn clears `madeCode_`
    // before the code is read, so passing the member itself would leave it empty.
    const std::string code = madeCode_;
    UIManager::HidePanel<UILevelFail>();
    LoadMadeLevel(*made, code);
    return;
  }
  // Set before the title is written, because SetLevelTitle picks its wording by `levelType`.
  levelType = LevelType::NormaLevel;
  AnnounceType(*this, LevelType::NormaLevel);
  SetLevelTitle(levelNum);
  TellHud(*this, LevelHudStage::Restarting);
  UIManager::HidePanel<UILevelFail>();
  SDKManager::Instance().DataAnalytics().NotifyLevelRevived(levelNum);
  TellHud(*this, LevelHudStage::Restarted);
  // Before any start the template index is 0; the restart then plays the stored level.
  if (saveLevelIndex < 1) saveLevelIndex = std::min<int>(levelNum, static_cast<int>(levels.size()));
  LoadLevel(saveLevelIndex);
}

// The order of the checks matters: a replay and a made level both return before the number is
// raised and stored. A player on level 12 who replays level 3 goes on to 12, not to 4 or 13.
void LevelManager::NextLevel() {
  VibratorManager::Trigger(*this, 1);
  // Going on from a replayed level leads back to the player's own, not past it.
  if (Replaying()) {
    EndReplay();
    return;
  }
  UIManager::HidePanel<UILevelSuccess>();
  // Skipping or winning a made level is no step of the player's own progress.
  if (!madeCode_.empty()) {
    LeaveMadeLevel();
    return;
  }
  levelNum += 1;
  // Switched off at once; the copy itself is destroyed later, in LoadLevel.
  if (engine::Node* level = currentLevel.Get()) level->SetActive(false);
  DataStorage::SaveInt(NameCode::LevelNum, levelNum);
  StartLevel();
}

void LevelManager::PreviousLevel() {
  VibratorManager::Trigger(*this, 1);
  if (Replaying()) {
    // Steps back from the player's own level, not from the replayed one: on level 12 while
    // replaying 3, this leads to 11. The replay has to end here, as the new number is stored as
    // the player's own.
    levelNum = replayReturn_;
    replayReturn_ = 0;
  }
  UIManager::HidePanel<UILevelSuccess>();
  // There is no level before the first: level 1 stays level 1.
  levelNum = std::max(1, levelNum - 1);
  if (engine::Node* level = currentLevel.Get()) level->SetActive(false);
  DataStorage::SaveInt(NameCode::LevelNum, levelNum);
  StartLevel();
}

// Only won levels can be replayed, so a number at or past the player's own ends a running replay,
// and outside one EndReplay does nothing. It goes straight to StartTemplate because StartLevel
// would draw a new board for a number past the list.
void LevelManager::ReplayLevel(int level) {
  const int count = static_cast<int>(levels.size());
  if (level < 1 || level >= PlayerLevelNum() || count == 0) {
    EndReplay();
    return;
  }
  // Only the first replay notes the way back. Going from replayed level 3 to level 5 must not
  // overwrite the player's 12 with 3.
  if (!Replaying()) replayReturn_ = levelNum;
  levelNum = level;
  int index = level;
  // Past the shipped templates the board it was won on comes back; one never won draws anew.
  if (level > count) {
    index = LevelRecords::TemplateOf(level, count);
    if (index < 1) index = ReplayIndex(count);
  }
  UIManager::HidePanel<UILevelSuccess>();
  if (engine::Node* current = currentLevel.Get()) current->SetActive(false);
  StartTemplate(index);
}

// Nothing is written to storage, as the stored number did not change during the replay. If the
// player's own level lies past the templates, StartLevel draws a board for it anew.
void LevelManager::EndReplay() {
  if (!Replaying()) return;
  levelNum = replayReturn_;
  replayReturn_ = 0;
  UIManager::HidePanel<UILevelSuccess>();
  if (engine::Node* current = currentLevel.Get()) current->SetActive(false);
  StartLevel();
}

// The title comes after `levelType`, which decides its wording, and the number is stored only once
// its template was found. Unlike in LoadLevel, the HUD hears Loading after the new copy was made.
void LevelManager::LoadChallengeLevel(int level) {
  const engine::Node* original = Template(challengeEasyLevelRes, level, "challengeEasyLevelRes");
  if (!original) return;
  levelType = LevelType::ChallengeEasyLevel;
  AnnounceType(*this, LevelType::ChallengeEasyLevel);
  SetLevelTitle(level);
  challengeLevelNum(level);
  ResetSharedLevelData();
  DestroyCurrentLevel();
  Spawn(*original, challengeLevelNum_);
  TellHud(*this, LevelHudStage::Loading);
  GameManager::gameState = GameState::Playing;
}

// Follows the same steps as the easy loader, with its own list and its own stored number.
void LevelManager::LoadChallengeHardLevel(int level) {
  const engine::Node* original = Template(challengeHardLevelRes, level, "challengeHardLevelRes");
  if (!original) return;
  levelType = LevelType::ChallengeHardLevel;
  AnnounceType(*this, LevelType::ChallengeHardLevel);
  SetLevelTitle(level);
  challengeHardLevelNum(level);
  ResetSharedLevelData();
  DestroyCurrentLevel();
  Spawn(*original, challengeHardLevelNum_);
  TellHud(*this, LevelHudStage::Loading);
  GameManager::gameState = GameState::Playing;
}

// Past the list a random template is played under the stored number: with 5 templates and 7
// stored, one of 1 to 5 is drawn, the title reads "Boss 07" and 8 is stored. An empty list keeps
// the stored number, so Template refuses it.
void LevelManager::LoadBossLevel() {
  const int stored = bossLevelNum();
  const int count = static_cast<int>(bossLevelRes.size());
  int n = stored;
  if (stored > count && count > 0) {
    engine::Engine* running = GetNode().GetEngine();
    n = running ? running->random.RangeInclusive(1, count) : 1;
  }
  const engine::Node* original = Template(bossLevelRes, n, "bossLevelRes");
  if (!original) return;
  levelType = LevelType::BossLevel;
  AnnounceType(*this, LevelType::BossLevel);
  SetLevelTitle(stored);
  ResetSharedLevelData();
  DestroyCurrentLevel();
  Spawn(*original, stored);
  TellHud(*this, LevelHudStage::Loading);
  GameManager::gameState = GameState::Playing;
  // Comes last, so a refused template does not use up a number. The step is taken on loading, not
  // on winning.
  bossLevelNum(stored + 1);
}

// Numbers below 10 get a leading zero. Any type other than normal and boss is titled as a
// challenge.
std::string LevelManager::LevelTitle(LevelType type, int level) {
  const char* title = type == LevelType::NormaLevel  ? "Level {n}"
                      : type == LevelType::BossLevel ? "Boss {n}"
                                                     : "Challenge {n}";
  std::string number = level < 10 ? "0" : "";
  number += std::to_string(level);
  return engine::TextFormat::Fill(title, {{"n", number}});
}

// Reads `levelType`, so callers set the type first. Without a UIManager or a label nothing
// happens.
void LevelManager::SetLevelTitle(int level) {
  UIManager* ui = UIManager::Instance();
  if (engine::Text* label = ui ? ui->levelNumText.Get() : nullptr)
    label->text = LevelTitle(levelType, level);
}

void LevelManager::DestroyCurrentLevel() {
  if (engine::Node* level = currentLevel.Get()) {
    if (engine::Engine* running = GetNode().GetEngine()) running->Destroy(level);
  }
  // Both references are dropped right away rather than when the queued destruction runs, so
  // CurrentLevel gives null until the next spawn, also when that spawn fails.
  currentLevel.Reset();
  levelMessage.Reset();
}

void LevelManager::SetMaxLevelCount(int /*stars*/) {
  // A replayed level lies behind the player's own: it records no progress.
  if (Replaying()) return;
  // The stored value is the level after the highest one won: winning 7 with 7 stored writes 8,
  // winning 7 with 12 stored changes nothing.
  if (levelNum >= DataStorage::GetInt(NameCode::PlayerPref_NormalMaxLevel, 1))
    DataStorage::SaveInt(NameCode::PlayerPref_NormalMaxLevel, levelNum + 1);
}

// SetMaxLevelCount changes the answer: with 7 stored, level 7 passes before its win is recorded
// and fails afterwards, when 8 is stored.
bool LevelManager::CheckCurrentLevelIsMaxLevel(int level) const {
  return level >= DataStorage::GetInt(NameCode::PlayerPref_NormalMaxLevel, 1);
}

}  // namespace game
