// The rules and numbers of challenge mode, one case each: lives and their
// refill, unlocks, states and records, prices and rewards, buying and
// starting levels, titles. Each case builds a fresh scene, does one thing
// and reads one observable result.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "ChallengeTestScene.h"
#include "engine/storage/PrefsStore.h"
#include "game/challenge/GameDataStatic.h"
#include "game/common/NameCode.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/UnlockNewChallengeLevel.h"

namespace {

using challengetest::ChallengeTestScene;
using challengetest::Lists;
using game::ChallengeManager;
using game::ChallengeResultType;
using game::LevelType;

// Checks the challenge rules from a table: each row names a rule, sets the level list lengths, and
// gives a function that acts on a scene and returns what it saw as one string, which must equal
// the expected text. The helpers turn numbers and states into text or send level-end records over
// the event bus, the route by which wins and losses reach the stored states and records. Countdown
// and the remaining-time provider are static and stored values are shared through the current
// PrefsStore, so a row sets the ones it depends on before it reads a result.
struct RuleCase {
  const char* rule;
  Lists lists;
  std::function<std::string(ChallengeTestScene&)> run;
  std::string expected;
};

// Looked up on each call instead of being kept, because kRules is built before any scene exists
// and its functions run later.
engine::PrefsStore& Prefs() {
  return engine::PrefsStore::Current();
}

// Default stream output drops trailing zeros and keeps six significant digits, so 900.0f gives
// "900" and 0.25f gives "0.25". Values that a frame may have nudged are rounded by the caller
// first.
std::string Num(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Makes a std::string of the name so that cases can join it with +.
std::string Name(ChallengeResultType state) {
  return std::string(game::ChallengeResultTypeName(state));
}

// stepsLeft fills two of the record's arguments. Cases read states straight after this call
// without running a frame, so they rely on the listeners having finished when Send returns.
void SendEnd(LevelType type, int level, bool won, int stepsLeft = 0) {
  game::LevelEndInfo info(type, level, won, stepsLeft, 0.0f, stepsLeft, 1.0f, 0);
  engine::EventBus::Current().Send(info);
}

// The time left is not an argument of the record but comes from the static provider. It is set
// before the record is made and cleared afterwards, so a later win does not pick up this time.
void SendHardWin(int level, int stepsLeft, float timeLeft) {
  game::LevelEndInfo::SetRemainTimeProvider([timeLeft] { return timeLeft; });
  SendEnd(LevelType::ChallengeHardLevel, level, true, stepsLeft);
  game::LevelEndInfo::SetRemainTimeProvider({});
}

// A normal win as the success panel reports it: the record first, then the
// highest level is raised.
int NormalWinUnlocks(ChallengeTestScene& s, int level) {
  // Listens just for the length of this call, so the count covers the signals of this one win.
  uitest::Heard<game::UnlockNewChallengeLevel> unlocks;
  s.levels->levelNum = level;
  SendEnd(LevelType::NormaLevel, level, true);
  // Must follow the send: a win opens a level while the stored highest level still matches it, and
  // raising that level first would turn the win into a replay.
  s.levels->SetMaxLevelCount(3);
  return unlocks.count;
}

// Joins the life count and countdown of the panel with those of its add-life window, so one
// comparison shows that both pairs agree.
std::string Texts(ChallengeTestScene& s) {
  return s.panel->LifeCountText->text + " " + s.panel->LifeCountDownText->text + " " +
         s.panel->windowLifeCountText->text + " " + s.panel->windowLifeCountDownText->text;
}

// Empty braces take the default list lengths. Where lengths are given, the second is the number of
// easy levels, the third of hard levels and the fourth of boss levels.
const RuleCase kRules[] = {
    // --- lives and refill ---------------------------------------------------
    {"a new player has 3 lives and a full 900 s wait; 5 lives at most",
     {},
     [](ChallengeTestScene&) {
       // Rounded because the frame run before the case has already taken a little off the 900 s.
       return std::to_string(ChallengeManager::Life()) + " " +
              Num(std::round(ChallengeManager::Countdown)) + " " +
              std::to_string(ChallengeManager::MaxLife) + " " + Num(ChallengeManager::WaitTime);
     },
     "3 900 5 900"},
    {"a new player's panel counts down from 15:00 while lives are below 5",
     {},
     [](ChallengeTestScene& s) {
       // Set back to the full wait after the scene's first frame. The label cuts fractions, so as
       // soon as any time has passed, 899.9 s for instance, it reads 14:59 and not 15:00.
       ChallengeManager::Countdown = 900.0f;
       s.OpenPanel();
       const std::string first = s.panel->LifeCountDownText->text;
       s.Frames(100);
       return first + " " + s.panel->LifeCountDownText->text;
     },
     "14:59 14:57"},
    {"at 5 lives both countdown labels read Full and the countdown stands",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Life(5);
       // Compared for exact equality later: at full lives not even a fraction of a second may run
       // off.
       const float before = ChallengeManager::Countdown;
       s.OpenPanel();
       s.Frames(100);
       return Texts(s) + " " + (ChallengeManager::Countdown == before ? "stands" : "runs");
     },
     "5 Full 5 Full stands"},
    {"a life spent from full continues from where the countdown stood",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Life(5);
       ChallengeManager::Countdown = 30.0f;
       s.Frames(50);
       // Taken without rounding, since the countdown must not have moved at all during these 50
       // frames.
       const std::string atFull = Num(ChallengeManager::Countdown);
       ChallengeManager::Life(4);
       // With a life missing, the same 50 frames take about a second, so 30 becomes 29 and does
       // not jump back to 900.
       s.Frames(50);
       return atFull + " " + Num(std::round(ChallengeManager::Countdown));
     },
     "30 29"},
    {"lives stored past the manager (a direct write, the debug wipe) count at once",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Life(5);
       ChallengeManager::Countdown = 30.0f;
       s.Frames(10);
       // Writes the stored key directly, past the Life setter. The countdown must notice on its
       // own that 2 is below 5 and start to run.
       Prefs().SetInt(game::NameCode::LifeStr, 2);
       s.Frames(10);
       const std::string countdown = ChallengeManager::Countdown < 30.0f ? "runs" : "stands";
       // With the stored count gone, Life falls back to the 3 lives of a new player.
       Prefs().DeleteAll();
       return countdown + " " + std::to_string(ChallengeManager::Life());
     },
     "runs 3"},
    {"a damaged life count reads as the nearer bound and is stored back",
     {},
     [](ChallengeTestScene&) {
       Prefs().SetInt(game::NameCode::LifeStr, 1'000'000'000);
       const int many = ChallengeManager::Life();
       // The default of -1 would show up here if the corrected count had not been written back.
       const int stored = Prefs().GetInt(game::NameCode::LifeStr, -1);
       // Below the range the nearer bound is 0, and reading must not hand out lives.
       Prefs().SetInt(game::NameCode::LifeStr, -4);
       return std::to_string(many) + " " + std::to_string(stored) + " " +
              std::to_string(ChallengeManager::Life());
     },
     "5 5 0"},
    {"a negative stored countdown starts a full wait",
     {},
     [](ChallengeTestScene& s) {
       // Lives below 5 keep the countdown running, so the frame after loading works on the loaded
       // value.
       ChallengeManager::Life(2);
       Prefs().SetFloat(game::NameCode::PlayerPref_CountDown, -1.0f);
       ChallengeManager::LoadCountdown();
       s.Frames(1);
       return Num(std::round(ChallengeManager::Countdown));
     },
     "900"},
    {"mm:ss puts a 0 before single digits",
     {},
     [](ChallengeTestScene&) {
       // 845 s is 14 minutes and 5 seconds. Fractions are cut, so 59.9 stays at 00:59, and
       // negative times read as zero.
       return game::ChallengePanel::FormatTime(845.0f) + " " +
              game::ChallengePanel::FormatTime(59.9f) + " " +
              game::ChallengePanel::FormatTime(42.7f) + " " +
              game::ChallengePanel::FormatTime(-30.0f);
     },
     "14:05 00:59 00:42 00:00"},
    {"a countdown run far below 0 while closed gives exactly one life and a new wait",
     {},
     [](ChallengeTestScene& s) {
       // 2000 s below zero would cover more than two waits of 900 s, yet the count goes from 3 to
       // 4 only, and the new wait starts from 900 without taking off the excess.
       ChallengeManager::Countdown = -2000.0f;
       s.OpenPanel();
       return std::to_string(ChallengeManager::Life()) + " " +
              Num(std::round(ChallengeManager::Countdown));
     },
     "4 900"},
    {"the countdown is kept across a quit and read at the next start",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Countdown = 120.0f;
       s.engine.SendApplicationQuit();
       // Overwrites the static value, so the 120 read at the end can only have come from the
       // store.
       ChallengeManager::Countdown = 1.0f;
       // A second manager plays the next start. No frame runs before the read, so loading happens
       // while the component is added and the value needs no rounding.
       s.engine.GetScene().CreateRoot("NextRun")->AddComponent<ChallengeManager>();
       return Num(ChallengeManager::Countdown);
     },
     "120"},
    {"a damaged stored countdown starts a full wait",
     {},
     [](ChallengeTestScene& s) {
       // Far above the 900 s wait; taken as it stands, it would hold back the next life almost
       // without end.
       Prefs().SetFloat(game::NameCode::PlayerPref_CountDown, 1e9f);
       s.engine.GetScene().CreateRoot("NextRun")->AddComponent<ChallengeManager>();
       return Num(ChallengeManager::Countdown);
     },
     "900"},
    // --- unlocks ----------------------------------------------------------------
    {"the first win of normal level 10 makes easy level 1 purchasable and signals it",
     {},
     [](ChallengeTestScene& s) {
       // Equal to the level won, which makes this a first win.
       Prefs().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 10);
       const int events = NormalWinUnlocks(s, 10);
       return std::to_string(ChallengeManager::Chan_Normal_Unlock1Index()) + " " +
              Name(ChallengeManager::GetChanNomalLevelState(1)) + " " + std::to_string(events);
     },
     "1 Lock 1"},
    {"replaying level 10, or winning 5 or 15, opens nothing",
     {},
     [](ChallengeTestScene& s) {
       // 16 is above all three levels, so each win is a replay, and the event counts are added to
       // show that none of them signalled.
       Prefs().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 16);
       const int events =
           NormalWinUnlocks(s, 10) + NormalWinUnlocks(s, 5) + NormalWinUnlocks(s, 15);
       return std::to_string(ChallengeManager::Chan_Normal_Unlock1Index()) + " " +
              std::to_string(events);
     },
     "0 0"},
    {"wins of 10, 20, 30 open easy 1, 2, 3 one per win",
     {},
     [](ChallengeTestScene& s) {
       Prefs().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 10);
       for (int level : {10, 20, 30}) {
         // Moved along with the level, because the win of 20 or 30 must match the stored highest
         // level to count as a first win.
         Prefs().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, level);
         NormalWinUnlocks(s, level);
       }
       return std::to_string(ChallengeManager::Chan_Normal_Unlock1Index()) + " " +
              Name(ChallengeManager::GetChanNomalLevelState(3));
     },
     "3 Lock"},
    {"with every easy level open a further tenth level opens nothing",
     {12, 2, 2, 1},
     [](ChallengeTestScene& s) {
       // Both easy levels of this short list are already open, so the index must stay at 2 and no
       // signal may be sent.
       ChallengeManager::Chan_Normal_Unlock1Index(2);
       Prefs().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 30);
       const int events = NormalWinUnlocks(s, 30);
       return std::to_string(ChallengeManager::Chan_Normal_Unlock1Index()) + " " +
              std::to_string(events);
     },
     "2 0"},
    {"easy wins open hard levels one at a time, never above the easy level won",
     {},
     [](ChallengeTestScene&) {
       // The first win of easy 3 opens hard 1, while hard 3 stays UnReach: the number won is a
       // ceiling, not the level opened.
       SendEnd(LevelType::ChallengeEasyLevel, 3, true);
       const std::string first = Name(ChallengeManager::GetChanHardLevelState(1)) + "/" +
                                 Name(ChallengeManager::GetChanHardLevelState(3));
       SendEnd(LevelType::ChallengeEasyLevel, 3, true);
       const int afterSecond = ChallengeManager::Chan_Hard_Unlock1Index();
       // The next hard level would be 3, which is above easy level 1, so this win opens nothing.
       // The loss after it opens nothing either.
       SendEnd(LevelType::ChallengeEasyLevel, 1, true);
       SendEnd(LevelType::ChallengeEasyLevel, 3, false);
       return first + " " + std::to_string(afterSecond) + " " +
              std::to_string(ChallengeManager::Chan_Hard_Unlock1Index());
     },
     "Lock/UnReach 2 2"},
    {"states only rise: a loss after a win stays Pass, a purchase after a loss stays UnPass",
     {},
     [](ChallengeTestScene&) {
       SendEnd(LevelType::ChallengeEasyLevel, 2, true, 3);
       SendEnd(LevelType::ChallengeEasyLevel, 2, false);
       SendEnd(LevelType::ChallengeHardLevel, 4, false);
       // UnLock ranks below UnPass, so this write is ignored and the level keeps the mark of its
       // loss.
       ChallengeManager::SetChanHardLevelState(4, static_cast<int>(ChallengeResultType::UnLock));
       return Name(ChallengeManager::GetChanNomalLevelState(2)) + " " +
              Name(ChallengeManager::GetChanHardLevelState(4));
     },
     "Pass UnPass"},
    {"records keep the better value: most moves left, most time left",
     {},
     [](ChallengeTestScene&) {
       SendEnd(LevelType::ChallengeEasyLevel, 5, true, 6);
       // 4 moves left is worse than the stored 6 and is dropped; the 7 that follows replaces it.
       SendEnd(LevelType::ChallengeEasyLevel, 5, true, 4);
       const int kept = ChallengeManager::EasyHighestStep(5);
       SendEnd(LevelType::ChallengeEasyLevel, 5, true, 7);
       SendHardWin(2, 3, 30.0f);
       // HardLeastTime holds time left, so the greater value wins: 30 stays over 12.5, and 3 moves
       // stay over 1.
       SendHardWin(2, 1, 12.5f);
       return std::to_string(kept) + " " + std::to_string(ChallengeManager::EasyHighestStep(5)) +
              " " + std::to_string(ChallengeManager::HardHighestStep(2)) + " " +
              Num(ChallengeManager::HardLeastTime(2));
     },
     "6 7 3 30"},
    {"key U opens the next easy level up to the easy count, key I the next hard one up to 10",
     {12, 1, 12, 1},
     [](ChallengeTestScene& s) {
       // One easy level exists, so the second and third press change nothing.
       for (int i = 0; i < 3; ++i) s.PressKey(engine::KeyCode::U);
       // Twelve presses with twelve hard levels still stop at 10, the limit of this key.
       for (int i = 0; i < 12; ++i) s.PressKey(engine::KeyCode::I);
       return std::to_string(ChallengeManager::Chan_Normal_Unlock1Index()) + " " +
              std::to_string(ChallengeManager::Chan_Hard_Unlock1Index()) + " " +
              Name(ChallengeManager::GetChanHardLevelState(10));
     },
     "1 10 Lock"},
    // --- prices and rewards -----------------------------------------------------
    {"the easy table, price/reward by level",
     {},
     [](ChallengeTestScene&) {
       std::string rows;
       // Rows are joined with a space after each, so the expected text ends in a space too.
       for (int n = 1; n <= 12; ++n)
         rows += Num(game::GameDataStatic::GetEasyDataByID(n).Price) + "/" +
                 Num(game::GameDataStatic::GetEasyDataByID(n).Reward) + " ";
       return rows;
     },
     "150/160 300/320 375/400 450/470 525/550 600/630 675/700 750/780 825/850 1000/1000 "
     "1200/1200 1300/1500 "},
    {"the hard table, price/reward by level",
     {},
     [](ChallengeTestScene&) {
       std::string rows;
       for (int n = 1; n <= 12; ++n)
         rows += Num(game::GameDataStatic::GetHardDataByID(n).Price) + "/" +
                 Num(game::GameDataStatic::GetHardDataByID(n).Reward) + " ";
       return rows;
     },
     "450/500 525/630 600/650 675/720 750/800 825/900 1000/1100 1200/1300 1300/1400 1400/1500 "
     "1500/1800 2000/2500 "},
    {"a level number outside a table reads the nearest row, at both ends",
     {},
     [](ChallengeTestScene&) {
       // 0 and -4 both read row 1, and 13 reads row 12, so a wrong number still gives a usable
       // price and reward.
       return Num(game::GameDataStatic::GetEasyDataByID(0).Price) + " " +
              Num(game::GameDataStatic::GetEasyDataByID(-4).Price) + " " +
              Num(game::GameDataStatic::GetHardDataByID(13).Reward) + " " +
              Num(game::GameDataStatic::GetHardDataByID(0).Reward);
     },
     "150 150 2500 500"},
    {"a buy button follows the balance: 149 of 150 disabled, a gain to 150 enables it",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::SetChanNomalLevelState(1, static_cast<int>(ChallengeResultType::Lock));
       s.wallet->Coin(149.0f);
       s.OpenPanel();
       const bool before = s.EasyButton(1)->CanLockBtn->Interactable();
       // No frame runs between this gain and the next look at the button, so the panel must react
       // to the change of balance itself.
       s.wallet->Coin(150.0f);
       return ChallengeTestScene::ShownView(*s.EasyButton(1)) + " " + (before ? "on" : "off") +
              " " + (s.EasyButton(1)->CanLockBtn->Interactable() ? "on" : "off");
     },
     "CanLock off on"},
    {"buying easy level 1 takes 150 coins and shows its reward 160",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::SetChanNomalLevelState(1, static_cast<int>(ChallengeResultType::Lock));
       // 200 less the price of 150 leaves 50, and the state moves on from Lock to UnLock.
       s.wallet->Coin(200.0f);
       s.OpenPanel();
       s.EasyButton(1)->CanLockBtn->onClick.Invoke();
       return Num(s.wallet->Coin()) + " " + ChallengeTestScene::ShownView(*s.EasyButton(1)) + " " +
              s.EasyButton(1)->noRecordBtnRewardText->text + " " +
              Name(ChallengeManager::GetChanNomalLevelState(1));
     },
     "50 Unlock_Norecord 160 UnLock"},
    {"a buy press without the coins takes nothing",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::SetChanHardLevelState(1, static_cast<int>(ChallengeResultType::Lock));
       s.wallet->Coin(100.0f);
       s.OpenPanel();
       s.panel->OnHardModeClick();
       s.Frames(1);
       // Calls the handler directly instead of going through the button, so it is the handler's
       // own check that must refuse: 100 coins do not reach the price of 450.
       s.HardButton(1)->OnCanLockBtnClick();
       return Num(s.wallet->Coin()) + " " + Name(ChallengeManager::GetChanHardLevelState(1));
     },
     "100 Lock"},
    // --- starting a level by its state ------------------------------------------
    {"a bought level starts without a life",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::SetChanNomalLevelState(2, static_cast<int>(ChallengeResultType::UnLock));
       s.OpenPanel();
       // The panel hides as the level starts, and the 3 lives of a new player stay whole.
       s.EasyButton(2)->Unlock_noRecordBtn->onClick.Invoke();
       return std::to_string(ChallengeManager::Life()) + " " + s.levels->CurrentLevel()->Name() +
              " " + (s.panel->GetNode().ActiveSelf() ? "shown" : "hidden");
     },
     "3 ChallengeEasy02 hidden"},
    {"a level already lost or won costs one life per start",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::SetChanHardLevelState(1, static_cast<int>(ChallengeResultType::Pass));
       ChallengeManager::Chan_Hard_Unlock1Index(1);
       s.OpenPanel();
       s.panel->OnHardModeClick();
       s.Frames(1);
       // A level in state Pass shows the button for a won record, and starting from it takes the
       // count from 3 to 2.
       s.HardButton(1)->Unlock_RecordBtn_suc->onClick.Invoke();
       return std::to_string(ChallengeManager::Life()) + " " + s.levels->CurrentLevel()->Name();
     },
     "2 ChallengeHard01"},
    {"with 0 lives the add-life window opens and nothing starts",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Life(0);
       // UnPass makes the start cost a life, which is what the empty life count then prevents.
       ChallengeManager::SetChanNomalLevelState(1, static_cast<int>(ChallengeResultType::UnPass));
       s.OpenPanel();
       s.EasyButton(1)->Unlock_RecordBtn_Fail->onClick.Invoke();
       return std::to_string(ChallengeManager::Life()) + " " +
              (s.panel->AddLifePanel->ActiveSelf() ? "window" : "no-window") + " " +
              (s.levels->CurrentLevel() ? "started" : "nothing");
     },
     "0 window nothing"},
    {"without adverts a life costs 100 coins: 100 leaves 0, one more life, window closed",
     {},
     [](ChallengeTestScene& s) {
       s.wallet->Coin(100.0f);
       s.OpenPanel();
       s.panel->ShowLifePanel();
       // Read before the press, because the purchase empties the wallet and closes the window.
       const bool enabled = s.panel->AddLifeAdBtn->Interactable();
       s.panel->AddLifeAdBtn->onClick.Invoke();
       return std::string(enabled ? "on " : "off ") + Num(s.wallet->Coin()) + " " +
              std::to_string(ChallengeManager::Life()) + " " +
              (s.panel->AddLifePanel->ActiveSelf() ? "open" : "closed");
     },
     "on 0 4 closed"},
    {"at full lives the add-life buttons cannot be pressed and take nothing",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Life(5);
       s.wallet->Coin(500.0f);
       s.OpenPanel();
       s.panel->ShowLifePanel();
       const std::string state = std::string(s.panel->AddLifeBtn->Interactable() ? "on" : "off") +
                                 " " + (s.panel->AddLifeAdBtn->Interactable() ? "on" : "off");
       // Called past the disabled button to show that the method itself takes no coins and adds no
       // life at 5.
       s.panel->AddLifeAd();
       return state + " " + Num(s.wallet->Coin()) + " " + std::to_string(ChallengeManager::Life());
     },
     "off off 500 5"},
    {"with adverts a watched video gives the life; a full bar offers no video",
     {},
     [](ChallengeTestScene& s) {
       s.gameManager->AD = game::ADSDK::MaxAd;
       // One life short of full, so a single video fills the bar.
       ChallengeManager::Life(4);
       s.OpenPanel();
       s.panel->ShowLifePanel();
       s.panel->AddLifeAdBtn->onClick.Invoke();
       s.adModule->Reward();
       // Remembered after the first video; the count must be the same after the next attempt, when
       // lives are already at 5.
       const int shown = s.adModule->rewardedShown;
       s.panel->ShowLifePanel();
       s.panel->AddLifeAd();
       return std::to_string(ChallengeManager::Life()) + " " + std::to_string(shown) + " " +
              std::to_string(s.adModule->rewardedShown);
     },
     "5 1 1"},
    // --- titles and labels --------------------------------------------------------
    {"locked buttons name what opens them; level titles by type",
     {},
     [](ChallengeTestScene& s) {
       s.OpenPanel();
       s.panel->OnHardModeClick();
       s.Frames(1);
       // Easy level n waits for normal level 10 times n, so the twelfth names 120, while hard
       // level 3 names easy level 3. Titles pad the number to two digits.
       return s.EasyButton(1)->UnlockCondition->text + "|" +
              s.EasyButton(12)->UnlockCondition->text + "|" +
              s.HardButton(3)->UnlockCondition->text + "|" +
              game::LevelManager::LevelTitle(LevelType::ChallengeEasyLevel, 3) + "|" +
              game::LevelManager::LevelTitle(LevelType::ChallengeHardLevel, 12) + "|" +
              game::LevelManager::LevelTitle(LevelType::BossLevel, 11);
     },
     "Reach\nLevel 10|Reach\nLevel 120|Reach Easy\nLevel 3|Challenge 03|Challenge 12|Boss 11"},
    {"the hard tab's overlay shows 0/12 with an empty bar, 3/12 a quarter",
     {},
     [](ChallengeTestScene& s) {
       s.OpenPanel();
       s.panel->OnHardModeClick();
       const std::string empty = s.panel->HardLockProgressTxt->text + " " +
                                 Num(s.panel->HardLockProgressSlider->FillAmount());
       ChallengeManager::Chan_Hard_Unlock1Index(3);
       // The tab handler is called again to refresh the overlay. 3 of 12 fills a quarter of the
       // bar, and the lock stays on.
       s.panel->OnHardModeClick();
       return empty + " " + s.panel->HardLockProgressTxt->text + " " +
              Num(s.panel->HardLockProgressSlider->FillAmount()) + " " +
              (s.panel->Hard_Lock->ActiveSelf() ? "locked" : "open");
     },
     "0/12 0 3/12 0.25 locked"},
    {"the overlay lifts once the hard index reaches the easy count",
     {},
     [](ChallengeTestScene& s) {
       // 12 is the length of the default easy list, so the condition is met exactly at the count.
       ChallengeManager::Chan_Hard_Unlock1Index(12);
       s.OpenPanel();
       s.panel->OnHardModeClick();
       return std::string(s.panel->Hard_Lock->ActiveSelf() ? "locked" : "open");
     },
     "open"},
    {"with fewer hard levels than easy ones the overlay lifts at the hard count",
     {12, 12, 8, 1},
     [](ChallengeTestScene& s) {
       // The goal is the smaller of the two counts: with 12 easy and 8 hard levels an index of 8
       // is enough, as there is no further hard level to open.
       ChallengeManager::Chan_Hard_Unlock1Index(8);
       s.OpenPanel();
       s.panel->OnHardModeClick();
       return std::string(s.panel->Hard_Lock->ActiveSelf() ? "locked" : "open");
     },
     "open"},
    {"a won hard level shows its best time and moves",
     {},
     [](ChallengeTestScene& s) {
       ChallengeManager::Chan_Hard_Unlock1Index(12);
       // The win is recorded before the panel opens, so the button is filled from the stored
       // record; 42.7 s is cut to 00:42.
       SendHardWin(4, 3, 42.7f);
       s.OpenPanel();
       s.panel->OnHardModeClick();
       s.Frames(1);
       return ChallengeTestScene::ShownView(*s.HardButton(4)) + "|" +
              s.HardButton(4)->RemainTxt->text + "|" + s.HardButton(4)->RecordText->text;
     },
     "Unlock_record_Suc|00:42 left|3 moves left"},
    {"one button per template, numbered and priced; the templates stay inactive",
     {12, 12, 12, 1},
     [](ChallengeTestScene& s) {
       s.OpenPanel();
       // The counts cover just the copies, one for each level. The price of easy 12 and the reward
       // of hard 2 match the rows of the two tables.
       return std::to_string(s.panel->EasyParent->Children().size()) + " " +
              std::to_string(s.panel->HardParent->Children().size()) + " " +
              std::to_string(s.EasyButton(12)->Price) + " " +
              std::to_string(s.HardButton(2)->Reward) + " " +
              (s.panel->EasyBtnTemplate->ActiveSelf() || s.panel->HardBtnTemplate->ActiveSelf()
                   ? "template-shown"
                   : "templates-hidden");
     },
     "12 12 1300 630 templates-hidden"},
};

// One test walks the whole table. EXPECT_EQ lets the loop go on after a mismatch, so a single run
// reports all rules that fail, each under its own name.
TEST(ChallengeRulesTest, EveryRuleHolds) {
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.rule);
    // Made inside the loop, so the scene of one rule is gone before the next is built with its own
    // list lengths.
    ChallengeTestScene scene(c.lists);
    // Starts the components before the case acts. It also lets the countdown run for a moment,
    // which is why several cases round it or set it anew.
    scene.Frames(1);
    EXPECT_EQ(c.run(scene), c.expected);
  }
}

}  // namespace
