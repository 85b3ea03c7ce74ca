/*
 * Runs LevelManager in whole games built by the fixture, and in bare engines that hold little more
 * than a manager, to check which template is copied for a level number and what is written to
 * storage. Templates and stored numbers are put in place before the manager enters its scene,
 * because its start already picks and copies a level. After that the tests call the load, restart,
 * next and replay methods directly and compare saveLevelIndex, the copy's name and the numbers in
 * DataStorage. Template indexes count from one, so index 3 is the template named T3.
 */
#include "game/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "support/GameFlowFixture.h"
#include "support/RemovedOnCopy.h"

namespace game {
namespace {

using testing::GameFlowFixture;

class LevelManagerTest : public GameFlowFixture {};

TEST_F(LevelManagerTest, TheFirstRunStartsLevelOneFromTheFirstTemplate) {
  AddTemplates(3);
  BuildGame();
  Frames();
  EXPECT_EQ(levelManager->levelNum, 1);
  EXPECT_EQ(levelManager->saveLevelIndex, 1);
  EXPECT_EQ(CurrentName(), "T1");  // the template's name, no copy suffix
  EXPECT_EQ(levelManager->CurrentLevel()->Parent(), levelManager->levelParent.Get());
  EXPECT_EQ(levelManager->levelParent->Name(), "LevelParent");
  EXPECT_EQ(levelManager->levelMessage->levelIndex, 1);
  // The log line joins the notice and the level number without a space, so the final 1 is the
  // level.
  EXPECT_TRUE(log.Contains("开发者模式:NotifyLevelStarted1"));
}

TEST_F(LevelManagerTest, ALevelWhoseCopyCannotBeMadeLeavesNoLevelInPlayAndSaysSo) {
  // Armed before BuildGame, since the copy that has to fail is the one made when the game starts.
  testsupport::RemovedOnCopy::Arm(*AddTemplate({"Vanishing"}));
  BuildGame();
  Frames(2);
  EXPECT_EQ(CurrentName(), "");
  EXPECT_EQ(levelManager->levelMessage.Get(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("the level template \"Vanishing\" could not be copied"));
}

// Read back from storage, a level number outside 1 .. kMostLevelNum (a damaged or
// edited file) is held to that range, so the next level's + 1 never wraps.
TEST_F(LevelManagerTest, AStoredLevelNumberOutsideItsRangeReadsAsTheNearerBound) {
  constexpr int kMost = LevelManager::kMostLevelNum;
  const struct {
    int stored;
    int expected;
  } cases[] = {{0, 1}, {-4, 1}, {1, 1}, {3, 3}, {2147483647, kMost}, {kMost + 1, kMost}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testsupport::StandardTestEngine local;
    // Stored before the manager exists, so its start finds the damaged number.
    DataStorage::SaveInt(NameCode::LevelNum, c.stored);
    auto node = engine::Node::CreateDetached("Levels");
    LevelManager* manager = node->AddComponent<LevelManager>();
    local.GetScene().AddRoot(std::move(node));
    // Examples: -4 is raised to 1, 3 is kept, and 2147483647 is lowered to kMost.
    EXPECT_EQ(manager->levelNum, c.expected);
    // The corrected number must also be in storage, not just in the field, or the damaged one
    // would still be there for the next start.
    EXPECT_EQ(DataStorage::GetInt(NameCode::LevelNum, 0),
              std::max(c.stored, 1) > kMost ? kMost : std::max(c.stored, 1));
  }
}

// After the last template the game replays a random one from the eighth on,
// or from the last when the list is shorter than eight; a restart keeps it.
TEST_F(LevelManagerTest, PastTheLastTemplateAReplayIsDrawnWithinTheList) {
  // With ten templates, levels 11 and 25 may draw 8, 9 or 10; with five, just the last, 5, is left
  // to draw.
  const struct {
    int templates;
    int levelNum;
    std::set<int> allowed;
  } cases[] = {{10, 11, {8, 9, 10}}, {10, 25, {8, 9, 10}}, {5, 6, {5}}, {1, 4, {1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.templates) + " templates, level " + std::to_string(c.levelNum));
    // The cases run in one process, so each resets the shared state and gets its own engine.
    ResetProcessState();
    testsupport::StandardTestEngine local;
    engine::Node* holder = local.GetScene().CreateRoot("Templates");
    // The templates wait under an inactive node, so that only their copies are in play.
    holder->SetActive(false);
    auto node = engine::Node::CreateDetached("Levels");
    LevelManager* manager = node->AddComponent<LevelManager>();
    for (int i = 1; i <= c.templates; ++i) {
      engine::Node* t = holder->CreateChild("T" + std::to_string(i));
      t->AddComponent<LevelMessage>();
      manager->levels.emplace_back(t);
    }
    // Joins the scene last, when the list of templates is complete, because the manager's start
    // already needs it.
    local.GetScene().AddRoot(std::move(node));
    std::set<int> seen;
    // With an even draw, the chance that 40 rounds miss one of three templates is about 3 *
    // (2/3)^40, less than one in a million, so the check of the seen set after the loop is
    // dependable.
    for (int round = 0; round < 40; ++round) {
      // Set again in each round, so that each StartLevel draws for the same level past the list.
      manager->levelNum = c.levelNum;
      manager->StartLevel();
      const int index = manager->saveLevelIndex;
      EXPECT_TRUE(c.allowed.count(index)) << index;
      seen.insert(index);
      EXPECT_EQ(manager->CurrentLevel()->Name(), "T" + std::to_string(index));
      // A restart must keep the drawn template; a new draw here would change the level under the
      // player.
      manager->ReStartLevel();
      EXPECT_EQ(manager->saveLevelIndex, index);
      EXPECT_EQ(manager->CurrentLevel()->Name(), "T" + std::to_string(index));
      // Replaced copies are destroyed with the frame; without one, the copies of all 40 rounds
      // would pile up.
      local.Frame(0.02);
    }
    EXPECT_EQ(seen, c.allowed);  // every allowed template turns up
  }
}

// Numbers below ten get a leading zero, so 7 reads "07" while 12 stays as it is. The easy and hard
// challenge types share one title.
TEST_F(LevelManagerTest, TitlesNameTheTypeAndPadSmallNumbers) {
  const struct {
    LevelType type;
    int level;
    const char* title;
  } cases[] = {
      {LevelType::NormaLevel, 7, "Level 07"},
      {LevelType::NormaLevel, 12, "Level 12"},
      {LevelType::ChallengeEasyLevel, 3, "Challenge 03"},
      {LevelType::ChallengeHardLevel, 10, "Challenge 10"},
      {LevelType::BossLevel, 11, "Boss 11"},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelManager::LevelTitle(c.type, c.level), c.title);
}

// The stored maximum becomes the level played plus one, but only when that level is at or above
// it: 4 with 4 stored gives 5, 6 with 5 stored gives 7, and 3 with 5 stored leaves 5.
TEST_F(LevelManagerTest, TheHighestLevelRisesOnlyFromTheHighestLevel) {
  AddTemplates(1);
  BuildGame();
  const struct {
    int level;
    int storedMax;
    int expectedMax;
  } cases[] = {{4, 4, 5}, {3, 5, 5}, {1, 1, 2}, {6, 5, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    DataStorage::SaveInt(NameCode::PlayerPref_NormalMaxLevel, c.storedMax);
    levelManager->levelNum = c.level;
    // Asked before SetMaxLevelCount, which raises the stored number: level 4 counts as the highest
    // against 4, but would not against 5.
    EXPECT_EQ(levelManager->CheckCurrentLevelIsMaxLevel(c.level), c.level >= c.storedMax);
    levelManager->SetMaxLevelCount(3);
    EXPECT_EQ(DataStorage::GetInt(NameCode::PlayerPref_NormalMaxLevel, 0), c.expectedMax);
  }
}

TEST_F(LevelManagerTest, ChallengeAndBossLoadsStoreTheirNumbers) {
  AddTemplates(1);
  BuildGame();
  Frames();
  // Challenge and boss levels have lists of their own, filled after the game has started; they are
  // needed only when one of them is loaded.
  for (int i = 1; i <= 12; ++i) {
    engine::Node* t = templates->CreateChild("E" + std::to_string(i));
    t->AddComponent<LevelMessage>();
    levelManager->challengeEasyLevelRes.emplace_back(t);
  }
  for (int i = 1; i <= 3; ++i) {
    engine::Node* t = templates->CreateChild("B" + std::to_string(i));
    t->AddComponent<LevelMessage>();
    levelManager->bossLevelRes.emplace_back(t);
  }
  levelManager->LoadChallengeLevel(12);
  EXPECT_EQ(levelManager->levelType, LevelType::ChallengeEasyLevel);
  EXPECT_EQ(levelManager->challengeLevelNum(), 12);
  EXPECT_EQ(DataStorage::GetInt(NameCode::ChallengeLevelNum, 0), 12);
  EXPECT_EQ(CurrentName(), "E12");
  EXPECT_EQ(levelManager->levelMessage->levelIndex, 12);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);

  // Number 5 lies past the three boss templates, so the name is checked just by its first letter.
  // The level in play keeps number 5 while the stored one moves on to 6.
  levelManager->bossLevelNum(5);
  // The normal level that opened the game has already logged its start notice; it must go, or the
  // check below would find it.
  log.Clear();
  levelManager->LoadBossLevel();
  EXPECT_EQ(levelManager->levelType, LevelType::BossLevel);
  EXPECT_EQ(levelManager->bossLevelNum(), 6);  // advanced on load, not on a win
  EXPECT_EQ(CurrentName().front(), 'B');
  EXPECT_EQ(levelManager->levelMessage->levelIndex, 5);
  EXPECT_FALSE(log.ContainsFragment("NotifyLevelStarted"));  // no analytics for these
}

TEST_F(LevelManagerTest, ANumberOutsideItsListIsRefusedAndTheLevelInPlayStays) {
  AddTemplates(2);
  BuildGame();
  Frames();
  engine::Node* playing = levelManager->CurrentLevel();
  // The numbers just outside a list of two, and a negative one. The challenge list is empty, so it
  // refuses all three as well.
  for (int bad : {0, 3, -1}) {
    SCOPED_TRACE(bad);
    // Cleared in each round, so the refusal found below names this round's number.
    log.Clear();
    levelManager->LoadLevel(bad);
    levelManager->LoadChallengeLevel(bad);
    EXPECT_EQ(levelManager->CurrentLevel(), playing);
    EXPECT_EQ(levelManager->levelType, LevelType::NormaLevel);
    EXPECT_TRUE(log.ContainsFragment("has no template " + std::to_string(bad)));
  }
}

TEST_F(LevelManagerTest, ALoadReplacesTheOldCopyAndStopsItAtOnce) {
  AddTemplates(2);
  BuildGame();
  Frames();
  // This pointer may be used until the next Frames(), when the destroyed copy is really gone.
  engine::Node* first = levelManager->CurrentLevel();
  levelManager->NextLevel();
  EXPECT_FALSE(first->ActiveSelf());  // out of play before the destroy takes effect
  EXPECT_EQ(CurrentName(), "T2");
  Frames();
  EXPECT_EQ(levelManager->levelParent->ChildCount(), 1u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A replay from the level map plays a won level without touching the stored "LevelNum":
// the title and number are the replayed level's, progress is not recorded, and going on
// leads back to the player's own level. Past the shipped templates the template the level
// was won on comes back.
TEST_F(LevelManagerTest, AReplayLeavesTheStoredLevelAloneAndLeadsBackToIt) {
  DataStorage::SaveInt(NameCode::LevelNum, 15);
  DataStorage::SaveInt(NameCode::PlayerPref_NormalMaxLevel, 15);
  // Records that level 12 was won on template 9. The three numbers are stored before BuildGame so
  // that the manager starts with them.
  DataStorage::SaveInt(std::string(NameCode::LevelStarsTemplateStr) + "12", 9);
  AddTemplates(10);
  BuildGame();
  Frames();
  ASSERT_EQ(levelManager->levelNum, 15);

  levelManager->ReplayLevel(3);
  Frames();
  EXPECT_TRUE(levelManager->Replaying());
  // During a replay levelNum is the replayed level, while PlayerLevelNum() still gives the
  // player's own.
  EXPECT_EQ(levelManager->levelNum, 3);
  EXPECT_EQ(levelManager->PlayerLevelNum(), 15);
  EXPECT_EQ(CurrentName(), "T3");
  levelManager->SetMaxLevelCount(3);
  EXPECT_EQ(DataStorage::GetInt(NameCode::PlayerPref_NormalMaxLevel, 0), 15);

  levelManager->ReplayLevel(12);  // one replay after another still returns to 15
  Frames();
  // Level 12 is past the ten templates and would otherwise be drawn from 8 to 10; the stored
  // record fixes it at 9.
  EXPECT_EQ(levelManager->saveLevelIndex, 9);
  EXPECT_EQ(CurrentName(), "T9");
  levelManager->ReStartLevel();
  Frames();
  EXPECT_EQ(levelManager->levelNum, 12) << "a restart plays the replayed level again";
  EXPECT_EQ(CurrentName(), "T9");

  // Going on from the replayed 12 leads to 15, not to 13, and 15 is not advanced either.
  levelManager->NextLevel();
  Frames();
  EXPECT_FALSE(levelManager->Replaying());
  EXPECT_EQ(levelManager->levelNum, 15);
  EXPECT_EQ(DataStorage::GetInt(NameCode::LevelNum, 0), 15);

  levelManager->ReplayLevel(15);  // the player's own level is no replay
  EXPECT_FALSE(levelManager->Replaying());
  EXPECT_EQ(levelManager->levelNum, 15);
}

}  // namespace
}  // namespace game
