/*
 * Drives rigid bodies through engine frames, or in one test through a single direct step, and
 * checks falling, landing, sleeping, bouncing and spinning. The bodies get no collider here;
 * landing depends on a ground flag of the body itself. The last test runs a table of reasons for a
 * body to stay where it is.
 */
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

class RigidBodyTest : public ::testing::Test {
 protected:
  RigidBody* Body(const Vec3& position) {
    Node* node = engine.GetScene().CreateRoot("Piece");
    node->SetPosition(position);
    return node->AddComponent<RigidBody>();
  }
  void Run(float seconds, float dt = 0.02f) {
    // Rounded, because 0.02 has no exact float form and a quotient just below 50 would lose a
    // frame if cut off.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }

  Engine engine;
};

TEST_F(RigidBodyTest, AFreeBodyFallsUnderGravity) {
  RigidBody* body = Body({0.0f, 100.0f, 0.0f});
  Run(1.0f);
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.05f);
  // The exact fall is 4.905; stepping speed before position in 50 steps gives about 5.00, so the
  // tolerance has to allow for the step size.
  EXPECT_NEAR(body->GetNode().Position().y, 100.0f - 0.5f * 9.81f, 0.2f);
}

TEST_F(RigidBodyTest, ABodyLandsOnTheGroundStopsAndSleeps) {
  RigidBody* body = Body({0.0f, 3.0f, 0.0f});
  body->velocity = {2.0f, 0.0f, 0.0f};
  body->angularVelocity = {0.0f, 0.0f, 90.0f};
  Run(4.0f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_FLOAT_EQ(body->GetNode().Position().y, 0.5f);  // resting on its radius
  EXPECT_FLOAT_EQ(glm::length(body->velocity), 0.0f);
  const Vec3 rested = body->GetNode().Position();
  Run(0.5f);
  // Compared exactly: a sleeping body must not drift at all.
  EXPECT_EQ(body->GetNode().Position(), rested);
  body->AddImpulse({0.0f, 5.0f, 0.0f});
  // The impulse wakes the body at once, before another frame runs.
  EXPECT_FALSE(body->IsSleeping());
  Run(0.1f);
  EXPECT_GT(body->GetNode().Position().y, 0.5f);
}

TEST_F(RigidBodyTest, ABounceKeepsItsShareOfTheDownwardSpeed) {
  RigidBody* body = Body({0.0f, 0.6f, 0.0f});
  body->useGravity = false;
  body->velocity = {0.0f, -10.0f, 0.0f};
  // One step of 10 * 0.02 = 0.2 takes the body from 0.6 to 0.4, below its resting height of 0.5,
  // so it bounces. With gravity off the speed going in is exactly 10, and 0.3 of it comes back.
  body->Step(0.02f);
  EXPECT_TRUE(body->IsGrounded());
  EXPECT_FLOAT_EQ(body->velocity.y, 3.0f);
}

TEST_F(RigidBodyTest, SpinTurnsTheNodeAboutItsAxis) {
  RigidBody* body = Body({0.0f, 0.0f, 0.0f});
  body->useGravity = false;
  // At height 0 the body is below its resting height, so the ground would lift it.
  body->useGround = false;
  body->angularVelocity = {0.0f, 90.0f, 0.0f};
  Run(0.5f);
  EXPECT_NEAR(body->GetNode().EulerAngles().y, 45.0f, 0.1f);
}

// Bodies that must not move, each for its own reason.
TEST_F(RigidBodyTest, KinematicSleepingAndFrozenBodiesStayPut) {
  struct Case {
    const char* name;
    void (*setUp)(Engine&, RigidBody&);
  };
  const Case cases[] = {
      {"kinematic", [](Engine&, RigidBody& b) { b.isKinematic = true; }},
      {"asleep", [](Engine&, RigidBody& b) { b.Sleep(); }},
      {"time scale 0", [](Engine& e, RigidBody&) { e.time.SetTimeScale(0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one engine, so a time scale of 0 left by one would make the next pass for
    // the wrong reason.
    engine.time.SetTimeScale(1.0f);
    RigidBody* body = Body({0.0f, 10.0f, 0.0f});
    c.setUp(engine, *body);
    Run(0.5f);
    // A body that was free to move would have fallen about 1.2 in this time.
    EXPECT_FLOAT_EQ(body->GetNode().Position().y, 10.0f);
  }
}

}  // namespace
}  // namespace engine
