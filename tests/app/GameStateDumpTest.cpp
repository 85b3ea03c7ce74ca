// The walking template's keys of the dump: the character, the time scale, the
// live virtual camera and the grid's occupancy, each present only when the
// scene holds what it reports, so the plug scenes' dumps stay as they were.

#include "app/headless/GameStateDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/demo/CollisionCoinBox.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/GridManager.h"
#include "support/StandardTestEngine.h"

namespace {

using nlohmann::json;

// One scene and the keys it must give. The build function runs on a fresh engine, so no case sees
// nodes of another.
struct TemplateDumpCase {
  const char* name;
  std::function<void(testsupport::StandardTestEngine&)> build;
  json expected;  // the template's keys only
};

// Copies just the four template keys, so the rest of the dump cannot break a comparison. A key
// holding null is copied as well, which keeps "no live camera" apart from "no camera brain".
json TemplateKeys(const json& dump) {
  json keys = json::object();
  for (const char* key : {"player", "timeScale", "liveCamera", "grid"})
    if (dump.contains(key)) keys[key] = dump[key];
  return keys;
}

// The position uses 1.5 and -2.25 because a float holds them exactly, so they equal the doubles in
// the expected JSON without a tolerance. The parent node gives the path more than one part.
void AddPlayer(testsupport::StandardTestEngine& engine) {
  engine::Node* hero = engine.GetScene().CreateRoot("World")->CreateChild("Hero");
  hero->SetTag("Player");
  hero->SetPosition({1.5f, 0.0f, -2.25f});
}

void AddBrain(testsupport::StandardTestEngine& engine) {
  engine::Node* main = engine.GetScene().CreateRoot("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::CameraBrain>();
}

// Puts three kinds of occupant on the grid. The grid's data is set up first, since the last line
// writes into cell 0, 0 through the shared instance. The plain node carries no component, which is
// why it is counted as Other.
void AddGrid(testsupport::StandardTestEngine& engine) {
  engine.GetScene().CreateRoot("Grid")->AddComponent<game::GridManager>()->InitData();
  engine.GetScene().CreateRoot("Box")->AddComponent<game::CollisionCoinBox>();
  engine::Node* wall = engine.GetScene().CreateRoot("Wall");
  wall->SetPosition({2.0f, 0.0f, 0.0f});
  wall->AddComponent<game::CollisonBaseModel>();
  engine::Node* plain = engine.GetScene().CreateRoot("Plain");
  game::GridManager::Instance()->SetGrid(0, 0, plain);
}

class GameStateDumpTemplateTest : public ::testing::TestWithParam<TemplateDumpCase> {};

TEST_P(GameStateDumpTemplateTest, EachKeyIsThereExactlyWhenTheSceneHoldsItsSubject) {
  const TemplateDumpCase& c = GetParam();
  testsupport::StandardTestEngine engine;
  c.build(engine);
  // One frame runs before the dump, so the components have had an update when their state is read.
  engine.Frame(0.02);
  json dump = json::object();
  app::GameStateDump::AddTo(dump, 1920);
  EXPECT_EQ(TemplateKeys(dump), c.expected) << dump.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GameStateDumpTemplateTest,
    ::testing::Values(
        TemplateDumpCase{"Empty", [](auto&) {}, json::object()},
        TemplateDumpCase{"PlugSceneWithBrainAndGrid",
                         [](auto& e) {
                           // A brain and a grid but no player: the dump stays free of template
                           // keys, time scale included. The player is what switches them on.
                           AddBrain(e);
                           AddGrid(e);
                         },
                         json::object()},
        TemplateDumpCase{"PlayerOnly",
                         [](auto& e) {
                           AddPlayer(e);
                           // 0.25 is exact in a float too. Without a brain or a grid in the scene,
                           // liveCamera and grid must be missing, not null.
                           e.time.SetTimeScale(0.25f);
                         },
                         {{"player", {{"path", "World/Hero"}, {"position", {1.5, 0.0, -2.25}}}},
                          {"timeScale", 0.25}}},
        TemplateDumpCase{"BrainWithoutVirtualCameras",
                         [](auto& e) {
                           // With a brain but nothing for it to show, the key is present and null.
                           // The expected time scale 1 is an integer, which nlohmann::json treats
                           // as equal to 1.0.
                           AddPlayer(e);
                           AddBrain(e);
                         },
                         {{"player", {{"path", "World/Hero"}, {"position", {1.5, 0.0, -2.25}}}},
                          {"timeScale", 1},
                          {"liveCamera", nullptr}}},
        TemplateDumpCase{"LiveVirtualCamera",
                         [](auto& e) {
                           AddPlayer(e);
                           AddBrain(e);
                           // The higher priority wins: 2 beats 1, although the camera with 1 is
                           // made later. The engine's type is a template parameter in this lambda,
                           // so the call needs the word "template" before AddComponent.
                           e.GetScene()
                               .CreateRoot("Assistant VCam")
                               ->template AddComponent<engine::VirtualCamera>()
                               ->priority = 2;
                           e.GetScene()
                               .CreateRoot("Main VCam")
                               ->template AddComponent<engine::VirtualCamera>()
                               ->priority = 1;
                         },
                         {{"player", {{"path", "World/Hero"}, {"position", {1.5, 0.0, -2.25}}}},
                          {"timeScale", 1},
                          {"liveCamera", "Assistant VCam"}}},
        TemplateDumpCase{"GridByKind",
                         [](auto& e) {
                           // One cell for each of the three occupants and 93 empty ones make a
                           // grid of 96 cells. A change of the grid's size changes the last
                           // number.
                           AddPlayer(e);
                           AddGrid(e);
                         },
                         {{"player", {{"path", "World/Hero"}, {"position", {1.5, 0.0, -2.25}}}},
                          {"timeScale", 1},
                          {"grid", {{"CoinBox", 1}, {"Wall", 1}, {"Other", 1}, {"empty", 93}}}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
