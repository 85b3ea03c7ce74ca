/*
 * Checks components that turn a node towards a camera or parallel to its view, one that moves a
 * hand along a path of markers, and one that colours a trail. Tables of cases reuse the fixture's
 * engine, so a row has to undo what it leaves in the scene. Facing and path results appear after
 * frames are run, whereas the trail tests read the gradient straight after the setters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/demo/DrawMove.h"
#include "game/visual/LookAtCamera.h"
#include "game/demo/ObjLookAtCamera.h"
#include "game/demo/TrailRender.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Vec3;

// Colours go through this too, with r, g and b as x, y and z, which leaves alpha to be checked
// separately.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraFacingTest : public ::testing::Test {
 protected:
  engine::Camera* AddCamera(const char* name, const Vec3& at, bool main) {
    engine::Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition(at);
    if (main) node->SetTag("MainCamera");
    return node->AddComponent<engine::Camera>();
  }
  testsupport::StandardTestEngine engine;
};

TEST_F(CameraFacingTest, ANodeFacesTheCameraTurningOnlyAboutTheChosenAxis) {
  struct Case {
    const char* what;
    SelectXYZ select;
    Vec3 camera;
    Vec3 forward;
  };
  // The expected forward is the offset to the camera without the chosen axis, normalised: for x,
  // (5, 3, 4) becomes (0, 3, 4) and, divided by its length 5, (0, 0.6, 0.8). When nothing is left,
  // as for y with (0, 10, 0), the full direction is expected instead.
  const Case cases[] = {
      {"None faces the camera squarely", SelectXYZ::None, {0, 6, 8}, {0, 0.6f, 0.8f}},
      {"x keeps level on x", SelectXYZ::x, {5, 3, 4}, {0, 0.6f, 0.8f}},
      {"y keeps level on y", SelectXYZ::y, {3, 7, 4}, {0.6f, 0, 0.8f}},
      {"z keeps level on z", SelectXYZ::z, {3, 4, 9}, {0.6f, 0.8f, 0}},
      {"y with the camera straight above faces up", SelectXYZ::y, {0, 10, 0}, {0, 1, 0}},
      {"x with the camera straight along x faces it", SelectXYZ::x, {-4, 0, 0}, {-1, 0, 0}},
  };
  engine::Camera* camera = AddCamera("Main Camera", {0, 0, 0}, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera->GetNode().SetPosition(c.camera);
    engine::Node* node = engine.GetScene().CreateRoot("Coin");
    node->SetEulerAngles({10, 20, 30});  // a stale turn must not survive
    node->AddComponent<ObjLookAtCamera>()->selectXYZ = c.select;
    engine.Frame(0.02);
    ExpectNear(node->Forward(), c.forward);
    engine.DestroyImmediate(node);
  }
}

TEST_F(CameraFacingTest, AChosenCameraWinsOverTheMainOne) {
  AddCamera("Main Camera", {0, 0, 10}, true);
  engine::Camera* side = AddCamera("Side", {10, 0, 0}, false);
  engine::Node* node = engine.GetScene().CreateRoot("Coin");
  node->AddComponent<ObjLookAtCamera>()->cameraToLookAt = side;
  engine.Frame(0.02);
  ExpectNear(node->Forward(), {1, 0, 0});
  // cameraToLookAt is not reset, so the component must notice that its camera is gone and turn to
  // the main one.
  engine.DestroyImmediate(&side->GetNode());
  engine.Frame(0.02);
  SCOPED_TRACE("the main camera once the chosen one is gone");
  ExpectNear(node->Forward(), {0, 0, 1});
}

TEST_F(CameraFacingTest, ABillboardLiesParallelToTheViewPlaneEachPhysicsStep) {
  struct Case {
    const char* what;
    bool reverse;
    bool once;
  };
  const Case cases[] = {
      {"forward", false, false}, {"reverse", true, false}, {"once leaves it", false, true}};
  engine::Camera* camera = AddCamera("Main Camera", {0, 12, -6}, true);
  camera->GetNode().SetEulerAngles({60, 15, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Node* node = engine.GetScene().CreateRoot("Label");
    // The label stands off the camera's view axis, so aiming at the camera would give a different
    // direction from the parallel one expected below.
    node->SetPosition({3, 0, 2});
    auto* look = node->AddComponent<LookAtCamera>();
    look->reverse = c.reverse;
    look->once = c.once;
    engine.Frame(0.01);  // half a step: no physics tick yet
    ExpectNear(node->Forward(), {0, 0, 1});
    // Both frames together last 0.04 s, two physics steps of 0.02 s, so the next row begins on a
    // step boundary again and its first 0.01 s is too short for a tick.
    engine.Frame(0.03);  // past the first step
    const engine::Node& cam = camera->GetNode();
    if (c.once) {
      ExpectNear(node->Forward(), {0, 0, 1});
    } else {
      ExpectNear(node->Forward(), c.reverse ? -cam.Forward() : cam.Forward());
      ExpectNear(node->Up(), cam.Up());
    }
    engine.DestroyImmediate(node);
  }
}

TEST_F(CameraFacingTest, ABillboardMadeBeforeAnyCameraFindsTheMainCameraLater) {
  engine::Node* node = engine.GetScene().CreateRoot("Label");
  node->AddComponent<LookAtCamera>();
  // This frame runs with no camera in the scene, so a lookup made just once at the start would
  // miss the one added next.
  engine.Frame(0.02);
  engine::Camera* camera = AddCamera("Main Camera", {0, 10, 0}, true);
  camera->GetNode().SetEulerAngles({90, 0, 0});
  engine.Frame(0.02);
  ExpectNear(node->Forward(), camera->GetNode().Forward());
}

// A helper hand over three markers: (0, 0), (100, 0), (100, 100), the last two under a group.
class DrawMoveTest : public ::testing::Test {
 protected:
  // The canvas is built detached, then moved into the scene, which owns it from there on. The hand
  // starts at (-40, -40), away from the markers, so finding it at (0, 0) shows that DrawMove put
  // it there.
  DrawMoveTest() {
    auto root = engine::Node::CreateDetached("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Require(*root);
    engine::Node* canvas = engine.GetScene().AddRoot(std::move(root));
    helper = canvas->CreateChild("Guide");
    engine::RectTransform::Require(*helper);
    hand = Widget(*helper, "Hand", {-40, -40});
    Widget(*helper, "Pos", {0, 0});
    engine::Node* group = Widget(*helper, "Path", {0, 0});
    Widget(*group, "Pos", {100, 0});
    Widget(*group, "Pos", {100, 100});
  }
  static engine::Node* Widget(engine::Node& parent, const char* name, engine::Vec2 at) {
    engine::Node* node = parent.CreateChild(name);
    engine::RectTransform::Require(*node).SetAnchoredPosition(at);
    return node;
  }
  // The fields must be set before the frame, because Start runs in it and reads them. That frame
  // does not advance the motion: the row at 0 s still finds the hand on the first marker.
  DrawMove* Add(float seconds, bool pingPong) {
    auto* move = helper->AddComponent<DrawMove>();
    move->moveSpeed = seconds;
    move->isPingPong = pingPong;
    engine.Frame(kFrame);  // Start records the markers and starts the motion
    return move;
  }
  // Adding 0.5 rounds to the nearest whole frame: 4.25 s over 0.125 s gives 34 frames, and 0 s
  // gives none.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Frame(kFrame);
  }
  static constexpr double kFrame = 0.125;
  testsupport::StandardTestEngine engine;
  engine::Node* helper = nullptr;
  engine::Node* hand = nullptr;
};

TEST_F(DrawMoveTest, TheHandLoopsAlongTheMarkersBackAndForthOrFromTheStart) {
  struct Case {
    bool pingPong;
    double at;
    Vec3 expected;
  };
  // Two seconds a pass, 200 units of path: 100 units a second.
  const Case cases[] = {
      {true, 0.0, {0, 0, 0}},     {true, 1.0, {100, 0, 0}},  {true, 2.0, {100, 100, 0}},
      {true, 2.5, {100, 50, 0}},  {true, 3.0, {100, 0, 0}},  {true, 4.0, {0, 0, 0}},
      {true, 5.0, {100, 0, 0}},   {false, 1.0, {100, 0, 0}}, {false, 2.5, {50, 0, 0}},
      {false, 3.5, {100, 50, 0}}, {false, 4.25, {25, 0, 0}},
  };
  // At 2.5 s a ping-pong has finished one pass and come back 50 units, to (100, 50), while a
  // restart is 50 units into its second pass, at (50, 0). At 4.25 s the restarting hand is 0.25 s
  // into its third pass, at (25, 0).
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.pingPong ? "ping-pong" : "restart") << " at " << c.at);
    DrawMove* move = Add(2.0f, c.pingPong);
    ASSERT_EQ(move->Points().size(), 3u);
    Run(c.at);
    ExpectNear(hand->LocalPosition(), c.expected, 1e-3f);
    // The hand is reused by the next row, so its motion is ended here and cannot compete with the
    // tween that row starts.
    engine::TweenEngine::Instance().KillAll(*hand);
    engine.DestroyImmediate(move);
  }
}

TEST_F(DrawMoveTest, ATapHidesTheHelperAndEnablingStartsItAnew) {
  DrawMove* move = Add(2.0f, true);
  Run(1.5);
  engine.input.SetMouseButtonState(0, true);
  engine.Frame(kFrame);
  EXPECT_FALSE(helper->ActiveSelf());
  engine.input.SetMouseButtonState(0, false);
  engine.Frame(kFrame);

  move->Enable(true);
  EXPECT_TRUE(helper->ActiveSelf());
  // No frame has run since Enable, so the hand must be put back on the first marker at once; it
  // was about 150 units along when it was hidden.
  ExpectNear(hand->LocalPosition(), {0, 0, 0});
  Run(1.0);
  ExpectNear(hand->LocalPosition(), {100, 0, 0}, 1e-3f);
  move->Enable(false);
  EXPECT_FALSE(helper->ActiveSelf());
}

TEST_F(DrawMoveTest, APassWithoutDurationOrAHelperWithoutHandIsRefusedOnce) {
  struct Case {
    const char* what;
    bool withHand;
    float seconds;
    const char* message;
  };
  const Case cases[] = {
      {"a pass of 0 seconds", true, 0.0f, "moveSpeed must be above 0 seconds"},
      {"a negative pass", true, -1.0f, "moveSpeed must be above 0 seconds"},
      {"no hand", false, 2.0f, "has no child named \"Hand\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.withHand) hand->SetName("Finger");
    // Opened before Add, since the refusal is logged while Start runs. The later Enable must stay
    // silent, or the count would exceed 1.
    engine::LogCapture log;
    DrawMove* move = Add(c.seconds, false);
    Run(1.0);
    move->Enable(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(c.message));
    // A refused duration still puts the hand on the first marker, away from its initial (-40,
    // -40), though no tween runs.
    if (c.withHand) ExpectNear(hand->LocalPosition(), {0, 0, 0});
    EXPECT_FALSE(engine::TweenEngine::Instance().IsTweening(*hand));
    hand->SetName("Hand");
    engine.DestroyImmediate(move);
  }
}

class TrailRenderTest : public ::testing::Test {
 protected:
  testsupport::StandardTestEngine engine;
};

TEST_F(TrailRenderTest, TheTrailFadesFromTheStartColourToTheEndColourWhateverTheirAlpha) {
  struct Case {
    engine::Color start;
    engine::Color end;
  };
  // The gradient must ignore the alphas given here: in each row its alpha keys stay 1 at the head
  // and 0 at the tail, even where the start alpha is 0.2 or the end alpha is 1.
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 0.5f, 0, 0.2f}, {0, 0, 1, 1}},
      {{0.3f, 0.6f, 0.9f, 1}, {1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start alpha " << c.start.a << ", end alpha " << c.end.a);
    engine::Node* node = engine.GetScene().CreateRoot("Player");
    auto* trail = node->AddComponent<engine::TrailRenderer>();
    auto* render = node->AddComponent<TrailRender>();
    // No frame runs after the setters, so they must update the trail's gradient themselves.
    render->SetStartColor(c.start);
    render->SetEndColor(c.end);
    const engine::Gradient& g = trail->colorGradient;
    ASSERT_EQ(g.colorKeys.size(), 2u);
    ASSERT_EQ(g.alphaKeys.size(), 2u);
    EXPECT_EQ(g.colorKeys[0].time, 0.0f);
    EXPECT_EQ(g.colorKeys[1].time, 1.0f);
    EXPECT_EQ(g.alphaKeys[0].alpha, 1.0f);
    EXPECT_EQ(g.alphaKeys[0].time, 0.0f);
    EXPECT_EQ(g.alphaKeys[1].alpha, 0.0f);
    EXPECT_EQ(g.alphaKeys[1].time, 1.0f);
    const engine::Color head = g.Evaluate(0.0f);
    const engine::Color tail = g.Evaluate(1.0f);
    ExpectNear({head.r, head.g, head.b}, {c.start.r, c.start.g, c.start.b});
    ExpectNear({tail.r, tail.g, tail.b}, {c.end.r, c.end.g, c.end.b});
    EXPECT_FLOAT_EQ(head.a, 1.0f);
    EXPECT_FLOAT_EQ(tail.a, 0.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 0.5f);
    engine.DestroyImmediate(node);
  }
}

TEST_F(TrailRenderTest, TheTrailGetsItsOwnSpriteMaterialAndTransparentBlackByDefault) {
  engine::Node* node = engine.GetScene().CreateRoot("Player");
  auto* trail = node->AddComponent<engine::TrailRenderer>();
  auto* render = node->AddComponent<TrailRender>();
  EXPECT_EQ(render->Trail(), trail);
  ASSERT_TRUE(trail->sharedMaterial);
  EXPECT_EQ(trail->sharedMaterial->shader, "Sprites/Default");
  const engine::Color head = trail->colorGradient.Evaluate(0.0f);
  // The default colour has alpha 0, but the gradient's own alpha key makes the head opaque black.
  EXPECT_EQ(head, engine::Color(0, 0, 0, 1));

  engine::Node* other = engine.GetScene().CreateRoot("Twin");
  auto* otherTrail = other->AddComponent<engine::TrailRenderer>();
  other->AddComponent<TrailRender>();
  // The comparison is by pointer, so two materials with equal contents pass as long as they are
  // separate objects.
  EXPECT_NE(otherTrail->sharedMaterial, trail->sharedMaterial) << "one material per trail";
}

TEST_F(TrailRenderTest, ANodeWithoutATrailIsReportedAndColoursStillSet) {
  engine::Node* node = engine.GetScene().CreateRoot("Player");
  // Opened before the component is added so that its report is caught. The setter after it must
  // not log a second line.
  engine::LogCapture log;
  auto* render = node->AddComponent<TrailRender>();
  render->SetStartColor({1, 0, 0, 1});
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsFragment("finds no TrailRenderer on its node"));
  EXPECT_EQ(render->StartColor(), engine::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace game
