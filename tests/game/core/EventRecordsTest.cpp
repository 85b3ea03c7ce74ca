/*
 * Sends the game's event records over the event bus and checks what their constructors fill in and
 * what handlers and the tracer receive. Records are plain values, but two of them read outside
 * state while being constructed: LevelEndInfo asks a static remaining-time provider and LevelMoney
 * draws from the engine's random generator. Tests therefore set the provider or the seed before
 * they build the record. The last test pins the traced name and JSON of the records it lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "game/core/BallOnMouseDown.h"
#include "game/core/BallOnMouseUp.h"
#include "game/core/FailEvent.h"
#include "game/core/GridInit.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/LevelMaxNumber.h"
#include "game/core/LevelMoney.h"
#include "game/core/LevelState.h"
#include "game/core/LevelStep.h"
#include "game/core/LevelTypeEvent.h"
#include "game/core/LockStruct.h"
#include "game/core/PassengerEvent.h"
#include "game/core/ProcessModel.h"
#include "game/core/RainBow.h"
#include "game/core/SonLockStruct.h"
#include "game/core/TrafficLight.h"
#include "game/core/TurnCenterMsg.h"
#include "game/core/UnlockNewChallengeLevel.h"
#include "game/core/UpdateAllUIEvent.h"
#include "game/core/UpdateGrid.h"
#include "game/core/UpdateMoney.h"
#include "game/core/WinEvent.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Engine;
using engine::EventBus;

class EventRecordsTest : public ::testing::Test {
 protected:
  // The provider is static and outlives the fixture, so one left behind would change remainTime in
  // later tests.
  void TearDown() override { LevelEndInfo::SetRemainTimeProvider({}); }

  // Constructed before bus, so that an engine exists when EventBus::Current() is called.
  testsupport::StandardTestEngine engine;
  EventBus& bus = EventBus::Current();
};

TEST_F(EventRecordsTest, LevelStepWithoutArgumentCountsOneMove) {
  std::vector<int> counts;
  bus.Register<LevelStep>([&](LevelStep& step) { counts.push_back(step.count); });
  bus.Send<LevelStep>();
  bus.Send(LevelStep());
  // An explicit zero is kept as zero; only the missing argument turns into one move.
  bus.Send(LevelStep(0));
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 0}));
}

TEST_F(EventRecordsTest, TwoEqualUpdateMoneyRecordsBothReachEveryHandler) {
  std::vector<float> hud;
  std::vector<float> buttons;
  bus.Register<UpdateMoney>([&](UpdateMoney& money) { hud.push_back(money.count); });
  bus.Register<UpdateMoney>([&](UpdateMoney& money) { buttons.push_back(money.count); });
  // The bus neither merges nor drops a record equal to the previous one, so two payments of the
  // same amount count twice.
  bus.Send(UpdateMoney(120.0f));
  bus.Send(UpdateMoney(120.0f));
  EXPECT_EQ(hud, (std::vector<float>{120.0f, 120.0f}));
  EXPECT_EQ(buttons, hud);
}

TEST_F(EventRecordsTest, LevelStateWithoutMessageCarriesNull) {
  // A missing message is an empty optional, which differs from an empty text; the trace test below
  // shows it as null.
  EXPECT_FALSE(LevelState().msg.has_value());
  EXPECT_EQ(LevelState("Out of moves!").msg, "Out of moves!");
}

TEST_F(EventRecordsTest, LevelEndInfoTakesRemainTimeFromTheTimerNotTheArgument) {
  // The fifth argument, 99, is the remaining time and is ignored: without a provider the field is
  // 0, and with one it takes the provider's value.
  const LevelEndInfo before(LevelType::ChallengeHardLevel, 12, true, 3, 99.0f, 7, 41.5f, 2);
  EXPECT_EQ(before.remainTime, 0.0f);  // no timer yet
  LevelEndInfo::SetRemainTimeProvider([] { return 17.25f; });
  // The provider is read once, during construction, so a record has to be built after the provider
  // is set and keeps its value when the provider is later cleared.
  const LevelEndInfo info(LevelType::ChallengeHardLevel, 12, true, 3, 99.0f, 7, 41.5f, 2);
  EXPECT_EQ(info.remainTime, 17.25f);
  EXPECT_EQ(info.levelType, LevelType::ChallengeHardLevel);
  EXPECT_EQ(info.levelNum, 12);
  EXPECT_TRUE(info.isWin);
  EXPECT_EQ(info.remainStep, 3);
  EXPECT_EQ(info.usedStep, 7);
  EXPECT_EQ(info.usedTime, 41.5f);
  EXPECT_EQ(info.starNum, 2);
  LevelEndInfo::SetRemainTimeProvider({});
  EXPECT_EQ(LevelEndInfo::CurrentRemainTime(), 0.0f);
}

TEST_F(EventRecordsTest, LevelEndInfoDefaultsAreZeroAndFalse) {
  // Set to a nonzero value to show that the default constructor does not ask the provider;
  // remainTime still comes out as 0.
  LevelEndInfo::SetRemainTimeProvider([] { return 5.0f; });
  const LevelEndInfo info;
  EXPECT_EQ(info.levelType, LevelType::NormaLevel);
  EXPECT_EQ(info.levelNum, 0);
  EXPECT_FALSE(info.isWin);
  EXPECT_EQ(info.remainTime, 0.0f);
  EXPECT_EQ(info.usedTime, 0.0f);
}

TEST_F(EventRecordsTest, LevelMoneyDrawsOneOrTwoFromTheEngineGenerator) {
  std::set<int> seen;
  // With two equally likely values, 200 draws make it practically impossible to miss one of them.
  for (int i = 0; i < 200; ++i) seen.insert(LevelMoney().count);
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  // Same seed, same draws: the record uses the engine's generator, not its own.
  engine.random.SetSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 16; ++i) first.push_back(LevelMoney().count);
  engine.random.SetSeed(42);
  std::vector<int> second;
  // The upper bound of Range is exclusive, so this yields 1 or 2. The sequences match only if each
  // LevelMoney() takes exactly one such draw; an extra draw in the constructor would shift them
  // apart.
  for (int i = 0; i < 16; ++i) second.push_back(engine.random.Range(1, 3));
  EXPECT_EQ(first, second);
  EXPECT_EQ(LevelMoney(9).count, 9);
}

TEST_F(EventRecordsTest, EveryRecordTracesItsNameAndFields) {
  std::string last;
  bus.SetTracer([&](std::string_view name, const nlohmann::json& fields) {
    last = std::string(name) + " " + fields.dump();
  });
  // Returns a copy of last, so each case keeps its own text although the next send overwrites the
  // variable.
  auto trace = [&](auto record) {
    bus.Send(record);
    return last;
  };
  // Needed before the table is built, because the LevelEndInfo in it reads the time while being
  // constructed.
  LevelEndInfo::SetRemainTimeProvider([] { return 17.25f; });
  engine::Node* zone = engine.GetScene().CreateRoot("Zones")->CreateChild("Kitchen");

  // The JSON library writes object keys in sorted order, not in the order the fields are declared,
  // and capitals sort first, so ProcessID precedes go. Enums appear as their numbers, which means
  // that reordering an enum changes the trace. A node appears as its path from the root.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {trace(LevelState()), R"(LevelState {"msg":null})"},
      {trace(LevelState("Out of moves!")), R"(LevelState {"msg":"Out of moves!"})"},
      {trace(LevelStep()), R"(LevelStep {"count":1})"},
      {trace(LevelTypeEvent(LevelType::BossLevel)), R"(LevelTypeEvent {"type":4})"},
      {trace(RainBow()), "RainBow {}"},
      {trace(LevelEndInfo(LevelType::ChallengeHardLevel, 12, true, 3, 99.0f, 7, 41.5f, 2)),
       R"(LevelEndInfo {"isWin":true,"levelNum":12,"levelType":3,"remainStep":3,)"
       R"("remainTime":17.25,"starNum":2,"usedStep":7,"usedTime":41.5})"},
      {trace(UpdateMoney(25.5f)), R"(UpdateMoney {"count":25.5})"},
      {trace(UnlockNewChallengeLevel()), "UnlockNewChallengeLevel {}"},
      {trace(UpdateAllUIEvent()), "UpdateAllUIEvent {}"},
      {trace(UpdateGrid()), "UpdateGrid {}"},
      {trace(TrafficLight(TrafficLightType::Go)), R"(TrafficLight {"trafficLightType":1})"},
      {trace(BallOnMouseDown()), "BallOnMouseDown {}"},
      {trace(BallOnMouseUp()), "BallOnMouseUp {}"},
      {trace(LevelMoney(5)), R"(LevelMoney {"count":5})"},
      {trace(LockStruct{3}), R"(LockStruct {"ProcessID":3})"},
      {trace(SonLockStruct{4}), R"(SonLockStruct {"ProcessID":4})"},
      {trace(ProcessModel{2, zone}), R"(ProcessModel {"ProcessID":2,"go":"Zones/Kitchen"})"},
      {trace(GridInit()), "GridInit {}"},
      {trace(WinEvent()), "WinEvent {}"},
      {trace(FailEvent()), "FailEvent {}"},
      {trace(TurnCenterMsg("turn left")), R"(TurnCenterMsg {"tips":"turn left"})"},
      {trace(LevelMaxNumber(30)), R"(LevelMaxNumber {"value":30})"},
      {trace(PassengerEvent(1.5f)), R"(PassengerEvent {"offset":[1.5,0.0,0.0]})"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace game
