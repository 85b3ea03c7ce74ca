#pragma once
// A small plug level built in code, for the plug puzzle's tests: a camera
// looking straight down, sockets on the table, plugs with the children a plug
// template has (Facade, Pin with PinFacade and Electric, the cable, the two
// probes), devices, and the scene's skin. Tests drive the engine's pointer
// input and frames as a player would, and watch the moves and notices the
// plugs send.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/NameCode.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelState.h"
#include "game/core/LevelStep.h"
#include "game/core/RainBow.h"
#include "game/plug/DetectionHeight.h"
#include "game/plug/Equipment.h"
#include "game/plug/Phone.h"
#include "game/plug/PlugCollision.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"
#include "game/plug/PlugSocketManager.h"
#include "game/plug/SkinManager.h"
#include "support/StandardTestEngine.h"

namespace plugtest {

using engine::Node;
using engine::Vec3;
using game::HoleType;
using game::NameCode;

/// One frame of the tests: exactly one physics step.
inline constexpr double kFrame = 0.02;

/// What a level sent while a test ran, with the frame it came in.
struct Notice {
  std::string what;  // "LevelStep", "LevelState", "RainBow"
  std::optional<std::string> msg;
  std::int64_t frame = 0;
};

class PlugTestScene : public ::testing::Test {
 protected:
  PlugTestScene() {
    game::GameManager::gameState = game::GameState::Playing;
    Node* cameraNode = engine.GetScene().CreateRoot("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetPosition({0, 20, 0});
    cameraNode->SetEulerAngles({90, 0, 0});  // straight down: screen up is world +z
    camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;

    Node* skinNode = engine.GetScene().CreateRoot("SkinManager");
    skin = skinNode->AddComponent<game::SkinManager>();
    skin->initColor = MaterialOf("PlugBase", {0.9f, 0.9f, 0.9f, 1.0f});
    skin->switchColor = MaterialOf("PlugOn", {1.0f, 0.8f, 0.2f, 1.0f});
    skin->turnOnColor = {0.1f, 0.9f, 0.2f, 1.0f};
    skin->errorColor = {0.9f, 0.1f, 0.1f, 0.7f};
    skin->TwoPin = MaterialOf("TwoPin", {1, 1, 1, 1});
    skin->ThreePin = MaterialOf("ThreePin", {1, 1, 1, 1});
    skin->FourPin = MaterialOf("FourPin", {1, 1, 1, 1});
    skin->TwoHole = MaterialOf("TwoHole", {0.2f, 0.2f, 0.2f, 1});
    skin->ThreeHole = MaterialOf("ThreeHole", {0.2f, 0.2f, 0.2f, 1});
    skin->FourHole = MaterialOf("FourHole", {0.2f, 0.2f, 0.2f, 1});

    auto& bus = engine.Service<engine::EventBus>();
    bus.Register<game::LevelStep>([this](game::LevelStep& step) {
      notices.push_back({"LevelStep", std::to_string(step.count), Frame()});
      // The level's move limit, as its level message keeps it.
      if (movesLeft && --*movesLeft <= 0 &&
          game::GameManager::gameState == game::GameState::Playing)
        game::GameManager::gameState = game::GameState::Fail;
    });
    bus.Register<game::LevelState>([this](game::LevelState& state) {
      notices.push_back({"LevelState", state.msg, Frame()});
    });
    bus.Register<game::RainBow>([this](game::RainBow&) {
      notices.push_back({"RainBow", std::nullopt, Frame()});
    });

    level = Node::CreateDetached("Level");
    plugParent = level->CreateChild(NameCode::ObjPlugManager);
    socketParent = level->CreateChild(NameCode::ObjPlugSocketManager);
    plugParent->AddComponent<game::PlugManager>();
    socketParent->AddComponent<game::PlugSocketManager>();
  }
  ~PlugTestScene() override { game::GameManager::gameState = game::GameState::Ready; }

  static std::shared_ptr<engine::Material> MaterialOf(const std::string& name,
                                                      const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor(color);
    return material;
  }

  std::int64_t Frame() const { return engine.time.FrameCount(); }

  // --- building (before Play) -------------------------------------------------

  /// A socket on the table; its hole points along world +z turned by `yaw`.
  Node* Socket(Node* parent, const std::string& name, Vec3 position, HoleType type,
               float yaw = 0.0f) {
    Node* node = parent->CreateChild(name);
    node->SetPosition(position);
    node->SetLayer(NameCode::LayerPlugSocket);
    node->AddComponent<engine::BoxCollider>()->size = {1.0f, 0.2f, 1.0f};
    node->AddComponent<game::PlugSocket>()->holeType = type;
    Node* hole = node->CreateChild(NameCode::ObjHole);
    hole->SetEulerAngles({0, yaw, 0});
    hole->AddComponent<engine::MeshRenderer>();
    return node;
  }
  Node* Socket(const std::string& name, Vec3 position, HoleType type, float yaw = 0.0f) {
    return Socket(socketParent, name, position, type, yaw);
  }

  /// A device the cable runs to.
  Node* Device(const std::string& name, Vec3 position) {
    Node* node = level->CreateChild(name);
    node->SetPosition(position);
    node->AddComponent<game::Equipment>();
    return node;
  }

  /// A plug with every part a plug template has, its pin along world +z turned by `yaw`.
  Node* Plug(const std::string& name, Vec3 position, HoleType type, float yaw = 0.0f,
             Node* parent = nullptr) {
    Node* node = (parent ? parent : plugParent)->CreateChild(name);
    node->SetPosition(position);
    node->SetEulerAngles({0, yaw, 0});
    node->AddComponent<engine::BoxCollider>()->size = {0.8f, 0.3f, 0.8f};  // what the finger hits
    auto* plug = node->AddComponent<game::PlugCtrl>();
    plug->holeType = type;
    plug->equipment = Device(name + "Device", {position.x, 0.0f, position.z + 4.0f})
                          ->GetComponent<game::Equipment>();

    Node* facade = node->CreateChild("Facade");
    facade->AddComponent<engine::MeshRenderer>()->sharedMaterial =
        MaterialOf(name + "Body", {0.2f, 0.4f, 0.8f, 1.0f});
    for (const char* mark : {"FitMark", "MisfitMark"}) facade->CreateChild(mark)->SetActive(false);

    Node* pin = node->CreateChild(NameCode::ObjPin);
    pin->SetLayer(NameCode::LayerPlugPin);
    auto* pinBox = pin->AddComponent<engine::BoxCollider>();
    pinBox->isTrigger = true;
    pinBox->center = {0.0f, -0.5f, 0.0f};
    pinBox->size = {0.3f, 0.6f, 0.3f};
    pin->AddComponent<game::PlugPin>();
    pin->CreateChild(NameCode::ObjPinFacade)->AddComponent<engine::MeshRenderer>();
    pin->CreateChild(NameCode::ObjElectric)
        ->AddComponent<engine::ParticleSystem>()
        ->main.playOnAwake = false;

    Node* cable = node->CreateChild("Line");
    cable->AddComponent<engine::LineRenderer>();
    cable->AddComponent<game::PlugLine>();

    Node* collision = node->CreateChild("Collision");
    collision->SetLocalPosition({0.0f, -0.35f, 0.0f});
    auto* collisionBox = collision->AddComponent<engine::BoxCollider>();
    collisionBox->isTrigger = true;
    collisionBox->size = {0.6f, 0.1f, 0.6f};
    collision->AddComponent<game::PlugCollision>();

    Node* heightProbe = node->CreateChild("Height");
    heightProbe->SetLocalPosition({0.0f, -0.5f, 0.0f});
    auto* heightBox = heightProbe->AddComponent<engine::BoxCollider>();
    heightBox->isTrigger = true;
    heightBox->size = {0.2f, 0.8f, 0.2f};
    heightProbe->AddComponent<game::DetectionHeight>();
    return node;
  }

  /// Which of the plug's fit marks show: "FitMark", "MisfitMark" or "" for neither.
  static std::string MarkShown(const Node* plug) {
    const Node* facade = plug->FindChild("Facade");
    for (const char* mark : {"FitMark", "MisfitMark"})
      if (facade->FindChild(mark)->ActiveSelf()) return mark;
    return "";
  }

  /// A solid box on the blocker layer.
  Node* Blocker(const std::string& name, Vec3 position, Vec3 size) {
    Node* node = level->CreateChild(name);
    node->SetPosition(position);
    node->SetLayer(NameCode::LayerPlugCollision);
    node->AddComponent<engine::BoxCollider>()->size = size;
    return node;
  }

  /// Puts the level into the scene (every creation hook runs) and lets it settle.
  void Play(int frames = 3) {
    levelRoot = engine.GetScene().AddRoot(std::move(level));
    Frames(frames);
  }

  // --- playing ----------------------------------------------------------------

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  /// Frames until `seconds` of play have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::Vec2 ScreenOf(Vec3 world) const {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  /// Pointer goes down on a plug (one frame).
  void Press(Node* plug) {
    engine.input.SetPointerPosition(ScreenOf(plug->Position()));
    engine.input.SetMouseButtonState(0, true);
    Frames(1);
  }
  /// Pointer moves so that the held plug heads for the world point `xz`.
  void PointAt(Vec3 xz, const game::PlugCtrl& plug) {
    engine.input.SetPointerPosition(ScreenOf(xz - Vec3(0.0f, 0.0f, plug.offsetZ)));
  }
  /// Pointer comes up (one frame).
  void Release() {
    engine.input.SetMouseButtonState(0, false);
    Frames(1);
  }
  /// A full move: press, drag towards `to`, hold until the plug is there, release.
  void Drag(Node* plugNode, Vec3 to, float seconds = 1.5f) {
    const auto& plug = *plugNode->GetComponent<game::PlugCtrl>();
    Press(plugNode);
    PointAt(to, plug);
    Seconds(seconds);
    Release();
  }
  /// A tap: press and release 0.1 s later without moving.
  void Tap(Node* plugNode) {
    Press(plugNode);
    Seconds(0.1f);
    Release();
  }

  static game::PlugCtrl& PlugOf(Node* node) { return *node->GetComponent<game::PlugCtrl>(); }
  static game::PlugSocket& SocketOf(Node* node) { return *node->GetComponent<game::PlugSocket>(); }
  game::PlugManager& Manager() const {
    return *levelRoot->Find(NameCode::ObjPlugManager)->GetComponent<game::PlugManager>();
  }

  /// The notices of one kind, in order.
  std::vector<Notice> Of(const std::string& what) const {
    std::vector<Notice> out;
    for (const Notice& n : notices)
      if (n.what == what) out.push_back(n);
    return out;
  }

  testsupport::StandardTestEngine engine;
  engine::Camera* camera = nullptr;
  game::SkinManager* skin = nullptr;
  std::unique_ptr<Node> level;
  Node* levelRoot = nullptr;
  Node* plugParent = nullptr;
  Node* socketParent = nullptr;
  std::vector<Notice> notices;
  /// Moves the level allows; none for an unlimited level.
  std::optional<int> movesLeft;
};

}  // namespace plugtest
