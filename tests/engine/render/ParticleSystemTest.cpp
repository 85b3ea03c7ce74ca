/*
 * Steps a particle system through simulated frames on a full test engine and checks when it plays,
 * emits, holds particles and stops. The scene tests build their system through Add, move time with
 * Run and read the state between steps, so each check depends on the time summed so far. The last
 * test needs no scene: it feeds JSON to the registered fields of a bare component and reads the
 * settings back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/NoReferencesContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/standard/EngineComponents.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::ParticleStopBehavior;
using engine::ParticleSystem;

// Frames of 0.125 s keep the sums exact in binary.
constexpr double kFrame = 0.125;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system set up on a detached node, then put in the scene (so playOnAwake
  // sees the settings, as for a loaded scene).
  ParticleSystem* Add(bool loop, bool playOnAwake = true) {
    auto node = Node::CreateDetached("Electric");
    auto* ps = node->AddComponent<ParticleSystem>();
    ps->main.duration = 1.0f;
    ps->main.loop = loop;
    ps->main.startLifetime = 0.5f;
    ps->main.playOnAwake = playOnAwake;
    ps->emission.rateOverTime = 20.0f;
    engine.GetScene().AddRoot(std::move(node));
    return ps;
  }
  // Runs whole frames until the given time is covered. The small margin keeps a rounding error
  // from adding a frame: Run(0.5) gives 4 frames, at t = 0, 0.125, 0.25 and 0.375. A time that is
  // no multiple of kFrame is rounded up to the next frame.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Frame(kFrame);
  }
  testsupport::StandardTestEngine engine;
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterDurationPlusLifetime) {
  ParticleSystem* ps = Add(false);
  EXPECT_TRUE(ps->IsPlaying()) << "playOnAwake plays on enable";
  Run(0.5);
  EXPECT_TRUE(ps->IsEmitting());
  EXPECT_GT(ps->ParticleCount(), 0);
  Run(0.75);  // 1.25 s: emission is over, the last particles still live
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_GT(ps->ParticleCount(), 0);
  Run(0.25);  // 1.5 s = duration + lifetime
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysUntilStopped) {
  ParticleSystem* ps = Add(true);
  Run(10.0);
  EXPECT_TRUE(ps->IsPlaying());
  // 20 per second living 0.5 s each.
  EXPECT_NEAR(ps->ParticleCount(), 10, 1);

  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying()) << "stopping ends playing at once";
  EXPECT_TRUE(ps->IsAlive()) << "particles already out live on";
  // Half a second is the whole lifetime, so even particles born just before Stop are gone by now,
  // and only then does the system count as stopped.
  Run(0.5);
  EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, StopAndClearLeavesNothing) {
  ParticleSystem* ps = Add(true);
  Run(0.5);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
  ParticleSystem* ps = Add(true);
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {{0.0f, 30}};
  ps->main.startLifetime = 2.0f;  // longer than a cycle: bursts pile up
  Run(kFrame);
  EXPECT_EQ(ps->ParticleCount(), 30);
  // 0.875 s in all, still inside the first cycle of 1 s, so the burst at time 0 has not come round
  // again.
  Run(0.75);
  EXPECT_EQ(ps->ParticleCount(), 30);
  // At 1.125 s the first 30 particles, which live 2 s, are still out, so the second burst makes
  // 60.
  Run(0.25);  // the second cycle starts
  EXPECT_EQ(ps->ParticleCount(), 60);
}

TEST_F(ParticleSystemTest, PlayReachesChildSystemsAndWaitsWhenNotOnAwake) {
  ParticleSystem* parent = Add(false, false);
  auto* child = parent->GetNode().CreateChild("Spark")->AddComponent<ParticleSystem>();
  // The child has default settings rather than those from Add, so it is stopped by hand. If it
  // plays later, the parent's Play must have reached it.
  child->Stop();
  EXPECT_FALSE(parent->IsPlaying());
  Run(0.5);
  EXPECT_EQ(parent->ParticleCount(), 0);

  parent->Play();
  EXPECT_TRUE(parent->IsPlaying());
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop(false);
  EXPECT_TRUE(child->IsPlaying()) << "without children only the system itself stops";
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClears) {
  ParticleSystem* ps = Add(true);
  Run(0.5);
  ps->GetNode().SetActive(false);
  EXPECT_TRUE(ps->IsStopped());
  ps->GetNode().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying()) << "playOnAwake plays again on enable";
}

TEST_F(ParticleSystemTest, PausedSystemKeepsItsTime) {
  ParticleSystem* ps = Add(false);
  Run(0.25);
  ps->Pause();
  const int count = ps->ParticleCount();
  // 2 s is longer than duration plus lifetime (1.5 s), so without the pause the system would have
  // ended here and lost its particles.
  Run(2.0);
  EXPECT_TRUE(ps->IsPaused());
  EXPECT_FLOAT_EQ(ps->Time(), 0.25f);
  EXPECT_EQ(ps->ParticleCount(), count);
  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
}

TEST(ParticleSystemFields, ReadFromFilesByTheirNames) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  const engine::ComponentType* type = registry.Find("ParticleSystem");
  ASSERT_NE(type, nullptr);
  ParticleSystem ps;
  engine::NoReferencesContext ctx;
  type->FindField("main")->read(
      ps, engine::Json::parse(R"({"loop": false, "duration": 2, "simulationSpace": "World"})"),
      ctx);
  type->FindField("shape")->read(ps, engine::Json::parse(R"({"shapeType": "Sphere"})"), ctx);
  EXPECT_FALSE(ps.main.loop);
  EXPECT_EQ(ps.main.duration, 2.0f);
  EXPECT_EQ(ps.main.simulationSpace, engine::ParticleSimulationSpace::World);
  EXPECT_EQ(ps.shape.shapeType, engine::ParticleShapeType::Sphere);
  // Caught by hand because both the pointer and the text of the error are checked. The pointer
  // starts at the value given to read, hence "/lifetime" without "/main" in front.
  try {
    type->FindField("main")->read(ps, engine::Json::parse(R"({"lifetime": 1})"), ctx);
    FAIL() << "an unknown setting must be refused";
  } catch (const engine::FieldError& e) {
    EXPECT_EQ(e.Pointer(), "/lifetime");
    EXPECT_NE(std::string(e.what()).find("startLifetime"), std::string::npos)
        << "the known names are listed";
  }
}

}  // namespace
