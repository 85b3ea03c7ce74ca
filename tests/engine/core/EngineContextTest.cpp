/*
 * Checks two promises of the engine's life cycle. First, the current engine and its log follow the
 * newest engine still alive, in whatever order engines end, while components keep to the engine
 * that owns them. Second, a service may replace itself in the middle of its own phase: the old
 * object lives on until the frame has ended, whereas between frames it goes at once. Counters
 * outside the engines record when services end and which phases ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using engine::Engine;
using engine::EngineConfig;
using engine::EngineService;
using engine::Log;
using engine::LogCapture;

EngineConfig Bare() {
  EngineConfig config;
  return config;
}

// Engines that end in any order leave the most recent live one current, and
// the log follows the current engine.
struct TeardownOrder {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::vector<int> endOrder;  // indices of three nested engines, in the order they end
};

class EngineTeardownOrderTest : public ::testing::TestWithParam<TeardownOrder> {};

TEST_P(EngineTeardownOrderTest, CurrentIsAlwaysTheNewestLiveEngine) {
  // The engine to return to once all three have ended; it may be null.
  Engine* const before = Engine::CurrentOrNull();
  std::vector<std::unique_ptr<Engine>> engines;
  for (int i = 0; i < 3; ++i) engines.push_back(std::make_unique<Engine>(Bare()));
  EXPECT_EQ(Engine::CurrentOrNull(), engines[2].get());
  for (int index : GetParam().endOrder) {
    // Ending an engine leaves a null slot, so the later indices stay valid.
    engines[static_cast<std::size_t>(index)].reset();
    // Slots are in creation order, so the last one still filled is the newest. With {1, 2, 0},
    // ending 1 leaves engine 2 current, ending 2 leaves engine 0, and ending 0 brings back the one
    // from before.
    Engine* newest = before;
    for (const auto& e : engines)
      if (e) newest = e.get();
    EXPECT_EQ(Engine::CurrentOrNull(), newest) << "after ending engine " << index;
    if (newest) {
      EXPECT_EQ(&Log::Current(), &newest->log);
      // The capture goes out of scope in this round, before the next round can end the engine
      // whose log it uses.
      LogCapture capture(newest->log);
      Log::Info("reaches the current engine");
      EXPECT_TRUE(capture.Contains("reaches the current engine"));
    } else {
      // No engine: the fallback log takes the line; nothing dangles.
      Log::Info("no engine runs: this line goes to standard error");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, EngineTeardownOrderTest,
                         ::testing::Values(TeardownOrder{"NewestFirst", {2, 1, 0}},
                                           TeardownOrder{"OldestFirst", {0, 1, 2}},
                                           TeardownOrder{"MiddleFirst", {1, 2, 0}},
                                           TeardownOrder{"MiddleThenOldest", {1, 0, 2}}),
                         [](const ::testing::TestParamInfo<TeardownOrder>& param) {
                           return std::string(param.param.name);
                         });

TEST(EngineContextTest, ComponentsRunOnTheirOwnEngineNotTheNewestOne) {
  Engine owner(Bare());
  auto* animation = owner.GetScene().CreateRoot("Anim")->AddComponent<engine::Animation>();
  animation->clip = std::make_shared<engine::AnimationClip>();
  animation->clip->length = 10.0f;
  animation->Play();
  owner.Frame(0.0);
  // Creating this engine makes it the current one, so an animation that asked for the current
  // engine's time would miss the owner's 0.25 s.
  Engine newer(Bare());
  owner.Frame(0.25);
  EXPECT_FLOAT_EQ(animation->Time(), 0.25f) << "the owner's frame time, not the newer engine's";
}

// Replaces itself with a fresh copy during its own routine phase, then keeps
// using its own state, as a service that swaps in a new backend would.
class SelfReplacingService : public EngineService {
 public:
  SelfReplacingService(Engine& engine, bool replaceOnce, int* destroyed)
      : engine_(engine), replaceOnce_(replaceOnce), destroyed_(destroyed) {}
  ~SelfReplacingService() override { ++*destroyed_; }
  void RoutinePhase() override {
    ++phases_;
    if (!replaceOnce_) return;
    // Cleared first, and the new copy is given false, so the replacement happens once and does not
    // go on in later frames.
    replaceOnce_ = false;
    engine_.EmplaceService<SelfReplacingService>(engine_, false, destroyed_);
    // Needs the old object to be still alive, which is why EmplaceService may not destroy it while
    // a phase is running.
    phases_ += 10;  // touches this service after it was replaced
  }
  int Phases() const { return phases_; }

 private:
  Engine& engine_;
  bool replaceOnce_;
  int* destroyed_;
  int phases_ = 0;
};

// Counts its end-of-frame phases.
class LateService : public EngineService {
 public:
  explicit LateService(int* ends) : ends_(ends) {}
  void EndOfFramePhase() override { ++*ends_; }

 private:
  int* ends_;
};

TEST(EngineServiceTest, AServiceReplacedDuringItsOwnPhaseEndsAfterTheFrame) {
  // The counters are declared before the engine and so outlive it: services that end with the
  // engine still write to destroyed.
  int destroyed = 0;
  int ends = 0;
  Engine engine(Bare());
  auto& first = engine.EmplaceService<SelfReplacingService>(engine, true, &destroyed);
  engine.EmplaceService<LateService>(&ends);
  engine.Frame(0.01);
  EXPECT_EQ(destroyed, 1) << "the replaced service is gone once the frame has ended";
  EXPECT_EQ(ends, 1) << "services after the replaced one still ran";
  auto& second = engine.Service<SelfReplacingService>();
  // The replacement is made while the first service is still alive, so the two cannot share an
  // address.
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.Phases(), 0) << "the replacement joins from the next frame";
  engine.Frame(0.01);
  EXPECT_EQ(second.Phases(), 1);
  EXPECT_EQ(destroyed, 1);
}

TEST(EngineServiceTest, AServiceReplacedBetweenFramesEndsAtOnce) {
  int destroyed = 0;
  Engine engine(Bare());
  engine.EmplaceService<SelfReplacingService>(engine, false, &destroyed);
  engine.EmplaceService<SelfReplacingService>(engine, false, &destroyed);
  // No phase is running, so the second EmplaceService call itself must end the first service.
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
