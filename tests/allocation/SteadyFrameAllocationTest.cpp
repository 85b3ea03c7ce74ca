// A steady frame of a level-like scene must not touch the heap. This binary
// counts every operator new (AllocationCounter.cpp), so it holds only tests
// that want that counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/standard/StandardEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

class Spinner : public Component {
  COMPONENT_TYPE(Spinner)
 public:
  float angle = 0.0f;
  void Update() override { angle += Engine::Current().time.DeltaTime() * 90.0f; }
  void FixedUpdate() override {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(0.0f, 0.0f, 0.001f));
  }
};

// Meshes under a camera, looping music and a sound effect, and an interface
// with a grid: one of everything the render, audio and interface services serve.
void BuildLevel(Engine& engine) {
  Node* cameraNode = engine.GetScene().CreateRoot("Main Camera");
  cameraNode->SetTag("MainCamera");
  cameraNode->AddComponent<Camera>();
  engine.GetScene().CreateRoot("Overlay Camera")->AddComponent<Camera>()->depth = 1.0f;

  const auto box = MeshPrimitives::Box();
  const auto material = std::make_shared<Material>();
  for (int t = 0; t < 10; ++t) {
    Node* tree = engine.GetScene().CreateRoot("Tree" + std::to_string(t));
    for (int n = 0; n < 10; ++n) {
      Node* node = tree->CreateChild("N" + std::to_string(n));
      node->AddComponent<Spinner>();
      auto* mesh = node->AddComponent<MeshRenderer>();
      mesh->mesh = box;
      mesh->sharedMaterial = material;
    }
  }

  auto* music = engine.GetScene().CreateRoot("Music")->AddComponent<AudioSource>();
  music->clip = AudioClip::Create("music", 600.0f);
  music->loop = true;
  music->Play();
  auto* effect = engine.GetScene().CreateRoot("Effect")->AddComponent<AudioSource>();
  effect->PlayOneShot(AudioClip::Create("hum", 600.0f));

  Node* canvasNode = engine.GetScene().CreateRoot("Canvas");
  canvasNode->AddComponent<Canvas>();
  canvasNode->AddComponent<CanvasScaler>();
  Node* list = canvasNode->CreateChild("Levels");
  RectTransform::Require(*list).SetSizeDelta(Vec2(900.0f, 1400.0f));
  list->AddComponent<GridLayoutGroup>();
  for (int i = 0; i < 12; ++i) {
    Node* button = list->CreateChild("Level" + std::to_string(i));
    button->AddComponent<Image>();
    RectTransform::Require(*button->CreateChild("Label")).SetAnchors(Vec2(0.0f), Vec2(1.0f));
  }
}

TEST(SteadyFrameAllocationTest, ASteadyFrameOfALevelAllocatesNothing) {
  Engine engine;
  StandardEngine::Install(engine);
  BuildLevel(engine);
  // The first frames start components, start voices and settle the layout.
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
  const long before = alloctest::AllocationCount();
  for (int i = 0; i < 20; ++i) engine.Frame(1.0 / 60.0);
  EXPECT_EQ(alloctest::AllocationCount() - before, 0) << "heap allocations in 20 steady frames";
}

// Labels long enough to live on the heap, rich text, a mask and a faded
// group: the interface records must be reused, strings and runs included.
TEST(SteadyFrameAllocationTest, GatheringTheInterfaceAllocatesNothing) {
  Engine engine;
  StandardEngine::Install(engine);
  BuildLevel(engine);
  Node* hud = engine.GetScene().CreateRoot("Hud");
  hud->AddComponent<Canvas>()->sortingOrder = 2;
  Node* panel = hud->CreateChild("Panel");
  RectTransform::Require(*panel).SetSizeDelta(Vec2(600.0f, 400.0f));
  panel->AddComponent<RectMask2D>();
  panel->AddComponent<Image>();
  auto* title = panel->CreateChild("Title")->AddComponent<Text>();
  title->text = "A title far longer than any small string buffer holds";
  auto* rich = panel->CreateChild("Reward")->AddComponent<RichText>();
  rich->text = "You won <b>twelve</b> coins and <color=#FFCC00>a brand new plug</color> today";
  Node* faded = hud->CreateChild("Faded");
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  faded->AddComponent<Text>()->text = "Nobody sees this label, long as it may be";
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
  ASSERT_GE(engine.Service<RenderService>().LastFrame().graphics.size(), 4u);
  const long before = alloctest::AllocationCount();
  for (int i = 0; i < 20; ++i) engine.Frame(1.0 / 60.0);
  EXPECT_EQ(alloctest::AllocationCount() - before, 0) << "heap allocations in 20 steady frames";
}

// Pooled objects are shown and hidden again and again (coin pictures, effects):
// once each has been shown once, waking and sleeping them must not allocate.
TEST(SteadyFrameAllocationTest, ShowingAndHidingPooledNodesAllocatesNothing) {
  Engine engine;
  StandardEngine::Install(engine);
  BuildLevel(engine);
  Node* pool = engine.GetScene().CreateRoot("Pool");
  for (int i = 0; i < 20; ++i) {
    Node* picture = pool->CreateChild("Coin" + std::to_string(i));
    picture->AddComponent<Spinner>();
    picture->CreateChild("Shine")->AddComponent<Spinner>();
  }
  const auto showAll = [pool](bool shown) {
    for (std::size_t i = 0; i < pool->ChildCount(); ++i) pool->GetChild(i)->SetActive(shown);
  };
  for (int round = 0; round < 2; ++round) {
    showAll(false);
    engine.Frame(1.0 / 60.0);
    showAll(true);
    engine.Frame(1.0 / 60.0);
  }
  const long before = alloctest::AllocationCount();
  for (int round = 0; round < 5; ++round) {
    showAll(false);
    engine.Frame(1.0 / 60.0);
    showAll(true);
    engine.Frame(1.0 / 60.0);
  }
  EXPECT_EQ(alloctest::AllocationCount() - before, 0)
      << "heap allocations while showing and hiding";
}

TEST(SteadyFrameAllocationTest, TheCounterSeesAllocations) {
  const long before = alloctest::AllocationCount();
  auto held = std::make_unique<std::string>(100, 'x');
  EXPECT_GE(alloctest::AllocationCount() - before, 1);
}

}  // namespace
