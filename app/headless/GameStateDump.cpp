/*
 * Builds the game's share of the dump by reading singletons and walking the scene, without
 * changing either. Small helpers turn enums, vectors and screen positions into JSON, section
 * builders combine them, and the entry point at the bottom assembles the sections in two
 * independent groups: one for scenes with a tagged player, one for scenes with a game manager.
 * Missing subjects become null, an empty container or no key at all, depending on the section.
 * Numbers are rounded so that tiny float differences seldom show in the output.
 */
#include "app/headless/GameStateDump.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/coins/CoinManager.h"
#include "game/common/NameCode.h"
#include "game/flow/GameManager.h"
#include "game/cursor/BoardCursor.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideStep.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugSocket.h"
#include "game/props/CollisionType.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/GridManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UIManager.h"

namespace app {

namespace {

using nlohmann::json;

// The names are what scripts compare against, so changing one changes what an `expect gameState`
// line must say. A value outside the listed cases reads as Unknown.
const char* NameOf(game::GameState state) {
  switch (state) {
    case game::GameState::Ready:
      return "Ready";
    case game::GameState::Playing:
      return "Playing";
    case game::GameState::Pause:
      return "Pause";
    case game::GameState::End:
      return "End";
    case game::GameState::Fail:
      return "Fail";
    case game::GameState::Completed:
      return "Completed";
    case game::GameState::ShowEndPanel:
      return "ShowEndPanel";
  }
  return "Unknown";
}

const char* NameOf(game::LevelType type) {
  switch (type) {
    case game::LevelType::NormaLevel:
      return "NormaLevel";
    case game::LevelType::BonusLevel:
      return "BonusLevel";
    case game::LevelType::ChallengeEasyLevel:
      return "ChallengeEasyLevel";
    case game::LevelType::ChallengeHardLevel:
      return "ChallengeHardLevel";
    case game::LevelType::BossLevel:
      return "BossLevel";
  }
  return "Unknown";
}

const char* NameOf(game::HoleType type) {
  switch (type) {
    case game::HoleType::Two:
      return "Two";
    case game::HoleType::Three:
      return "Three";
    case game::HoleType::Four:
      return "Four";
  }
  return "Unknown";
}

const char* NameOf(game::PlugType type) {
  switch (type) {
    case game::PlugType::Normal:
      return "Normal";
    case game::PlugType::PowerStrip:
      return "PowerStrip";
  }
  return "Unknown";
}

const char* NameOf(game::PlugState state) {
  return state == game::PlugState::On ? "On" : "Off";
}
const char* NameOf(game::PlugMatchState state) {
  return state == game::PlugMatchState::Yes ? "Yes" : "No";
}
const char* NameOf(game::PlugCollisionState state) {
  return state == game::PlugCollisionState::Yes ? "Yes" : "No";
}

// Rounded for reading and for stable bytes; never "-0".
double Rounded(float value, double scale) {
  // The scale sets the decimals kept: 1000 turns 1.23456 into 1234.56, rounds it to 1235 and gives
  // 1.235.
  const double r = std::round(static_cast<double>(value) * scale) / scale;
  // A small negative such as -0.0004 at scale 1000 rounds to -0.0, which compares equal to 0.0 and
  // is replaced by the positive zero.
  return r == 0.0 ? 0.0 : r;
}

// A whole number as one ("12", not "12.0"); others to two decimals.
json Number(float value) {
  const double r = Rounded(value, 100);
  // The bound keeps the cast within the range of long long; infinities fail it and NaN fails the
  // floor comparison, so neither is cast. 12.004 rounds to 12 and is written as an integer, while
  // 12.5 stays a double.
  if (r == std::floor(r) && std::fabs(r) < 1e15) return static_cast<long long>(r);
  return r;
}

json Vector(const engine::Vec3& v) {
  return json::array({Rounded(v.x, 1000), Rounded(v.y, 1000), Rounded(v.z, 1000)});
}

// The world point on the runner's screen (top-left origin), or null when no
// main camera sees it.
json ScreenPoint(const engine::Vec3& world, int screenHeight) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  // Written as a negated comparison so that a NaN depth is refused along with points at or behind
  // the camera.
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || !(screen.z > 0.0f)) return nullptr;
  // The engine's y grows upwards, so it is subtracted from the height: on a 1920 pixel screen an
  // engine y of 1900 becomes 20. This matches the coordinates that a script's pointer command
  // takes.
  return json::array(
      {Rounded(screen.x, 10), Rounded(static_cast<float>(screenHeight) - screen.y, 10)});
}

json ButtonState(const engine::Button* button) {
  if (!button) return nullptr;
  return {{"active", button->GetNode().ActiveInHierarchy()},
          {"interactable", button->Interactable()}};
}

json Level() {
  const game::LevelManager* manager = game::LevelManager::Instance();
  if (!manager) return nullptr;
  json level = json::object();
  level["type"] = NameOf(manager->levelType);
  const game::LevelMessage* message = manager->levelMessage.Get();
  // Ordinary levels are numbered by the manager's levelNum; the other types use the index in their
  // own level message, falling back to levelNum when there is no message.
  level["num"] = manager->levelType == game::LevelType::NormaLevel || !message
                     ? manager->levelNum
                     : message->levelIndex;
  const engine::Node* current = manager->CurrentLevel();
  level["template"] = current ? json(current->Name()) : json(nullptr);
  // Only a made level has a code; listed levels' dumps stay as they were.
  if (!manager->MadeLevelCode().empty()) level["code"] = manager->MadeLevelCode();
  const game::UIManager* ui = game::UIManager::Instance();
  const engine::Text* title = ui ? ui->levelNumText.Get() : nullptr;
  level["title"] = title ? json(title->text) : json(nullptr);
  // Null means there is no level message or the level is not limited by steps, which keeps it
  // distinct from a step count of 0.
  level["steps"] = message && message->levelData.levelLimit == game::LevelLimit::Step
                       ? json(message->levelData.step)
                       : json(nullptr);
  return level;
}

// Keyed by the name each panel is registered under. A scene without a UIManager gives an empty
// object rather than null, and entries whose panel reference is empty are skipped.
json Panels() {
  json panels = json::object();
  const game::UIManager* ui = game::UIManager::Instance();
  if (!ui) return panels;
  for (const auto& [name, panel] : ui->UIDic) {
    if (const game::BaseUIManager* p = panel.Get())
      panels[name] = {{"active", p->GetNode().ActiveInHierarchy()}, {"path", p->GetNode().Path()}};
  }
  return panels;
}

json Hud() {
  const game::UILevelPanel* hud = game::UILevelPanel::Instance();
  if (!hud) return nullptr;
  return {{"restart", ButtonState(hud->restartBtn.Get())},
          {"setting", ButtonState(hud->settingBtn.Get())},
          {"exit", ButtonState(hud->exitBtn.Get())},
          {"skip", ButtonState(hud->nextLevelModel.button.Get())}};
}

const engine::Node* CurrentLevelNode() {
  const game::LevelManager* manager = game::LevelManager::Instance();
  return manager ? manager->CurrentLevel() : nullptr;
}

// An empty list stands for no level manager, no current level and a level without plugs alike.
// List order is the order the component search returns, so a script that indexes `plugs.0` depends
// on it.
json Plugs(int screenHeight) {
  json plugs = json::array();
  const engine::Node* level = CurrentLevelNode();
  if (!level) return plugs;
  for (const game::PlugCtrl* plug : level->GetComponentsInChildren<game::PlugCtrl>()) {
    const engine::Node& node = plug->GetNode();
    const double turn = Rounded(node.EulerAngles().y, 100);
    plugs.push_back({{"path", node.Path()},
                     {"plugState", NameOf(plug->plugState)},
                     {"matchState", NameOf(plug->matchState)},
                     {"collisionState", NameOf(plug->collisionState)},
                     {"holeType", NameOf(plug->holeType)},
                     {"plugType", NameOf(plug->plugType)},
                     {"position", Vector(node.Position())},
                     {"rotationY", turn >= 360.0 ? 0.0 : turn},
                     {"mouseDown", plug->mouseDown},
                     {"screen", ScreenPoint(node.Position(), screenHeight)}});
  }
  return plugs;
}

json Sockets(int screenHeight) {
  json sockets = json::array();
  const engine::Node* level = CurrentLevelNode();
  if (!level) return sockets;
  for (const game::PlugSocket* socket : level->GetComponentsInChildren<game::PlugSocket>()) {
    const engine::Node& node = socket->GetNode();
    const engine::BoxCollider* collider = socket->boxCollider.Get();
    sockets.push_back({{"path", node.Path()},
                       {"holeType", NameOf(socket->holeType)},
                       {"plugState", NameOf(socket->plugState)},
                       {"layer", node.Layer()},
                       {"colliderEnabled", collider != nullptr && collider->Enabled()},
                       {"screen", ScreenPoint(node.Position(), screenHeight)}});
  }
  return sockets;
}

// The tutorial: whether the hand shows, where its fingertip (the rectangle's pivot) is on the
// runner's screen while it does, and the plugs of the steps still to do, the current one first.
json Guide(int screenHeight) {
  const game::GuideManager* guide = game::GuideManager::Instance();
  if (!guide) return nullptr;
  json steps = json::array();
  // References that are empty are passed over, so positions in this list can differ from positions
  // in guidSteps.
  for (const auto& step : guide->guidSteps)
    if (const game::GuideStep* s = step.Get()) steps.push_back(s->GetNode().Path());
  const game::GuideHand* hand = guide->guidHand.Get();
  const bool shown = hand && hand->GetNode().ActiveInHierarchy();
  // Stays null when the hand is hidden and also when it is shown but has no RectTransform, so read
  // it together with the hand key.
  json screen = nullptr;
  if (shown)
    if (const engine::RectTransform* rect = engine::RectTransform::Of(hand->GetNode())) {
      // The local origin of a rectangle is its pivot. The result counts from the bottom of the
      // screen, hence the flip below.
      const engine::Vec2 tip = engine::UiSpace::LocalToScreenPoint(*rect, engine::Vec2(0.0f));
      screen =
          json::array({Rounded(tip.x, 10), Rounded(static_cast<float>(screenHeight) - tip.y, 10)});
    }
  return {{"hand", shown}, {"screen", screen}, {"steps", steps}};
}

// The first node tagged "Player" in hierarchy order, inactive ones included.
const engine::Node* TaggedPlayer(const engine::Node& node) {
  // Testing the node before its children makes this a depth-first search in which a tagged parent
  // wins over a tagged descendant, and an earlier sibling's whole subtree over a later sibling.
  if (node.Tag() == game::NameCode::Player) return &node;
  for (const auto& child : node.Children())
    if (const engine::Node* found = TaggedPlayer(*child)) return found;
  return nullptr;
}

// Roots are searched in scene order and the first match ends the search, so further nodes with the
// tag are ignored.
const engine::Node* TaggedPlayer(const engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (const engine::Node* found = TaggedPlayer(*root)) return found;
  return nullptr;
}

// Looks the value up in the enum's name table instead of a switch, so a kind listed there needs no
// change here.
std::string KindName(game::CollisionType type) {
  for (const auto& [value, text] : engine::EnumNames<game::CollisionType>::Values())
    if (value == type) return std::string(text);
  return "Unknown";
}

// Cells by what holds them: "empty", the prop kind of the occupant, or "Other"
// for a node that is no grid prop.
json Grid(const game::GridManager& grid) {
  // The counts add up to W times H, since each cell adds one to exactly one kind. A 2 by 2 grid
  // with one prop gives empty 3 and that prop's kind 1; a node returned for two cells is counted
  // twice.
  json counts = json::object();
  for (int x = 0; x < grid.W; ++x)
    for (int y = 0; y < grid.H; ++y) {
      const engine::Node* occupant = grid.Occupant(x, y);
      const game::CollisonBaseModel* prop =
          occupant ? occupant->GetComponent<game::CollisonBaseModel>() : nullptr;
      const std::string kind = !occupant ? "empty" : prop ? KindName(prop->collisionType) : "Other";
      // value() reads a kind not seen yet as 0, so the first cell of a kind starts its entry at 1.
      counts[kind] = counts.value(kind, 0) + 1;
    }
  return counts;
}

// Has three outcomes that the caller must keep apart: a discarded value when the main camera or
// its brain is missing, null when a brain has no active virtual camera, and otherwise that
// camera's name.
json LiveCamera() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::CameraBrain* brain =
      camera ? camera->GetNode().GetComponent<engine::CameraBrain>() : nullptr;
  if (!brain) return json(json::value_t::discarded);  // no key at all
  const engine::VirtualCamera* live = brain->ActiveVirtualCamera();
  return live ? json(live->GetNode().Name()) : json(nullptr);
}

// The keys of the walking template's scenes, which carry a character tagged
// "Player"; the plug scenes have none, so their dumps stay as they were.
void AddTemplateKeys(json& dump) {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  if (!running) return;
  const engine::Node* player = TaggedPlayer(running->GetScene());
  if (!player) return;
  dump["player"] = {{"path", player->Path()}, {"position", Vector(player->Position())}};
  dump["timeScale"] = Number(running->time.TimeScale());
  // The discarded marker has to be caught here: it is not a real JSON value and must not be stored
  // in the dump.
  if (json live = LiveCamera(); !live.is_discarded()) dump["liveCamera"] = live;
  if (const game::GridManager* grid = game::GridManager::Instance()) dump["grid"] = Grid(*grid);
}

}  // namespace

// The template keys go in before the GameManager test because that test returns early; a walking
// scene without a GameManager would lose them if the order were reversed. `dump` must be an object
// or null, as keys are assigned into it, and keys already there under other names are kept.
void GameStateDump::AddTo(json& dump, int screenHeight) {
  AddTemplateKeys(dump);
  // Other scenes (the demo, test scenes) keep their dumps as they were.
  if (!game::GameManager::Instance()) return;
  // The state is a static member, readable without an instance; the test above is what ties it to
  // a scene that runs the game.
  dump["gameState"] = NameOf(game::GameManager::gameState);
  const game::CoinManager* coins = game::CoinManager::Instance();
  dump["coins"] = coins ? Number(coins->Coin()) : json(nullptr);
  dump["level"] = Level();
  dump["panels"] = Panels();
  dump["hud"] = Hud();
  dump["plugs"] = Plugs(screenHeight);
  dump["sockets"] = Sockets(screenHeight);
  dump["guide"] = Guide(screenHeight);
  // Only once a cursor key has shown the cursor, so mouse-played dumps stay as they were.
  if (const game::BoardCursor* cursor = game::BoardCursor::Instance(); cursor && cursor->Shown()) {
    // Selected and held are looked up separately and either can be null, so a visible cursor with
    // nothing under it still produces the key.
    const engine::Component* selected = cursor->Selected();
    const game::PlugCtrl* held = cursor->Held();
    dump["cursor"] = {{"selected", selected ? json(selected->GetNode().Path()) : json(nullptr)},
                      {"held", held ? json(held->GetNode().Path()) : json(nullptr)}};
  }
}

}  // namespace app
