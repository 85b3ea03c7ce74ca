#include "game/cursor/PointerGesture.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"

namespace {

using game::PointerGesture;

// One frame of the engine: the fed state becomes the frame's, then the gesture feeds the next.
struct Frame {
  bool down;
  bool held;
  bool up;
  engine::Vec2 pointer;
};

Frame Step(engine::Input& input, PointerGesture& gesture, float seconds,
          const engine::Vec2& target) {
  input.BeginFrame();
  Frame seen{input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0),
             input.MousePosition()};
  gesture.Step(input, seconds, target);
  return seen;
}

TEST(PointerGestureTest, ATapPressesForOneFrameWithoutMoving) {
  engine::Input input;
  PointerGesture gesture;
  gesture.StartTap(input, {100.0f, 200.0f});
  EXPECT_TRUE(gesture.Busy());
  const Frame press = Step(input, gesture, 0.01f, {900.0f, 900.0f});
  EXPECT_TRUE(press.down);
  EXPECT_EQ(press.pointer, engine::Vec2(100.0f, 200.0f));
  const Frame release = Step(input, gesture, 0.01f, {900.0f, 900.0f});
  EXPECT_TRUE(release.up);
  EXPECT_EQ(release.pointer, engine::Vec2(100.0f, 200.0f)) << "a tap never moves the pointer";
  EXPECT_FALSE(gesture.Busy()) << "the frame that saw the release ends the gesture";
}

TEST(PointerGestureTest, ACarryDragsInAStraightLineHoldsThenLetsGo) {
  engine::Input input;
  PointerGesture gesture;
  const engine::Vec2 from(0.0f, 0.0f);
  const engine::Vec2 to(400.0f, 800.0f);
  gesture.StartCarry(input, from);
  EXPECT_TRUE(gesture.Carrying());
  constexpr float kStep = 0.125f;
  Frame frame = Step(input, gesture, kStep, to);
  EXPECT_TRUE(frame.down);
  int heldFrames = 0;
  engine::Vec2 last = frame.pointer;
  for (int i = 0; i < 100 && !frame.up; ++i) {
    frame = Step(input, gesture, kStep, to);
    if (frame.held) ++heldFrames;
    // Every point lies on the line, never beyond the target.
    EXPECT_NEAR(frame.pointer.y, frame.pointer.x * 2.0f, 1e-3f);
    EXPECT_GE(frame.pointer.x, last.x);
    EXPECT_LE(frame.pointer.x, to.x);
    last = frame.pointer;
  }
  EXPECT_TRUE(frame.up);
  EXPECT_EQ(frame.pointer, to);
  // Let go by the step that reaches the carry's and the hold's time together; the
  // frames between the press and that step's release see the button held.
  int steps = 0;
  for (float t = 0.0f; t < PointerGesture::kCarrySeconds + PointerGesture::kHoldSeconds; t += kStep)
    ++steps;
  EXPECT_EQ(heldFrames, steps - 1);
  Step(input, gesture, kStep, to);
  EXPECT_FALSE(gesture.Busy());
}

}  // namespace
