#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/ScenePointerRouter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using Calls = std::vector<std::string>;

// Recorders are created by the engine and have no link to the fixture, so they reach its list
// through this. It is null outside a fixture's life, and notices are then dropped.
Calls* g_calls = nullptr;

// Records pointer notices as "<node>.<Notice>".
class PointerRecorder : public engine::Component {
  COMPONENT_TYPE(PointerRecorder)
 public:
  void OnMouseDown() override { Note("Down"); }
  void OnMouseDrag() override { Note("Drag"); }
  void OnMouseUp() override { Note("Up"); }

 private:
  void Note(const char* notice) {
    if (g_calls) g_calls->push_back(GetNode().Name() + "." + notice);
  }
};

// Stands in for the interface: claims the presses it is told to, before the scene looks.
class InterfaceStandIn : public engine::EngineService {
 public:
  explicit InterfaceStandIn(Engine& engine) : engine_(engine) {}
  bool claimNextPress = false;
  void PointerPhase() override {
    // The flag is cleared only when a press is really claimed, so it waits through frames without
    // one and covers a single press.
    if (claimNextPress && engine_.input.GetMouseButtonDown(0)) {
      engine_.input.ClaimPointerPress();
      claimNextPress = false;
    }
  }

 private:
  Engine& engine_;
};

class ScenePointerRouterTest : public ::testing::Test {
 protected:
  ScenePointerRouterTest() {
    ui = &engine.EmplaceService<InterfaceStandIn>(engine);
    engine.EmplaceService<engine::PhysicsWorld>(engine);
    engine.EmplaceService<engine::ScenePointerRouter>(engine);
    g_calls = &calls;

    Node* cameraNode = engine.GetScene().CreateRoot("Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetPosition({0, 10, 0});
    cameraNode->SetEulerAngles({90, 0, 0});  // looking straight down
    camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;

    // A small raised block on a wider low one: from above the block is nearer.
    Block("Low", {0, 0, 0}, {2, 0.5f, 2});
    // Its top is at height 1.25, against 0.25 for Low. It reaches 0.5 to each side and Low reaches
    // 1, so x = 0 hits High first, x = 0.8 only Low, and x = 4 neither.
    Block("High", {0, 1, 0}, {1, 0.5f, 1});
  }
  ~ScenePointerRouterTest() override { g_calls = nullptr; }

  Node* Block(const std::string& name, Vec3 position, Vec3 size) {
    Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition(position);
    node->AddComponent<engine::BoxCollider>()->size = size;
    node->AddComponent<PointerRecorder>();
    return node;
  }
  // One frame with the pointer over a world point and the button as given.
  void FrameAt(Vec3 world, bool held) {
    // Projecting through the camera lets tests speak in world positions, whatever the screen size.
    engine.input.SetPointerPosition(Vec2(camera->WorldToScreenPoint(world)));
    engine.input.SetMouseButtonState(0, held);
    engine.Frame(0.02);
  }
  Calls Take() {
    Calls out;
    out.swap(calls);
    return out;
  }

  // Declared before the engine and so destroyed after it.
  Calls calls;
  Engine engine;
  InterfaceStandIn* ui = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(ScenePointerRouterTest, PressGoesToTheNearestAndStaysWithItUntilRelease) {
  FrameAt({0, 0, 0}, true);
  EXPECT_EQ(Take(), (Calls{"High.Down"}));
  FrameAt({4, 0, 0}, true);     // off every collider
  FrameAt({0.8f, 0, 0}, true);  // over the low block only
  EXPECT_EQ(Take(), (Calls{"High.Drag", "High.Drag"}));
  FrameAt({0.8f, 0, 0}, false);
  EXPECT_EQ(Take(), (Calls{"High.Up"}));
  // A frame with the button up adds nothing to the list, and it separates the release from the new
  // press, which picks its target afresh.
  FrameAt({0.8f, 0, 0}, false);
  FrameAt({0.8f, 0, 0}, true);
  EXPECT_EQ(Take(), (Calls{"Low.Down"}));
}

TEST_F(ScenePointerRouterTest, ClaimedPressNeverReachesTheScene) {
  ui->claimNextPress = true;
  FrameAt({0, 0, 0}, true);
  // The claim covers the whole press: holding and releasing stay silent too.
  FrameAt({0, 0, 0}, true);
  FrameAt({0, 0, 0}, false);
  EXPECT_TRUE(Take().empty());
  FrameAt({0, 0, 0}, true);  // the next press is the scene's again
  EXPECT_EQ(Take(), (Calls{"High.Down"}));
}

TEST_F(ScenePointerRouterTest, PressOnNothingSendsNothingUntilTheNextPress) {
  FrameAt({4, 0, 0}, true);
  FrameAt({0, 0, 0}, true);  // dragged onto a block: still nothing
  FrameAt({0, 0, 0}, false);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ScenePointerRouterTest, DestroyedReceiverIsSkippedOthersStillHear) {
  Node* high = engine.GetScene().Find("High");
  high->AddComponent<PointerRecorder>();
  FrameAt({0, 0, 0}, true);
  EXPECT_EQ(Take(), (Calls{"High.Down", "High.Down"}));
  // Block adds the collider first, so index 1 is its original recorder. The one added above
  // survives and must hear the drag and the release alone.
  engine.DestroyImmediate(high->Components()[1].get());
  FrameAt({0, 0, 0}, true);
  FrameAt({0, 0, 0}, false);
  EXPECT_EQ(Take(), (Calls{"High.Drag", "High.Up"}));
}

TEST_F(ScenePointerRouterTest, TriggersAreSeenThroughUnlessAsked) {
  Node* probe = Block("Probe", {0, 2, 0}, {1, 0.5f, 1});
  // Probe lies above High and is nearest to the camera, so it would take the press if triggers
  // counted.
  probe->GetComponent<engine::BoxCollider>()->isTrigger = true;
  FrameAt({0, 0, 0}, true);
  FrameAt({0, 0, 0}, false);
  EXPECT_EQ(Take(), (Calls{"High.Down", "High.Up"}));
  engine.Service<engine::ScenePointerRouter>().hitTriggers = true;
  FrameAt({0, 0, 0}, true);
  EXPECT_EQ(Take(), (Calls{"Probe.Down"}));
}

}  // namespace
