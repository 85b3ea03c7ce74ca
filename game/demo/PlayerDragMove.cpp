/*
 * Turns a pointer drag into walking on the ground plane. Each frame Update tracks the press, asks
 * GroundDirection for a unit direction, moves and turns the node, and then lets KeepOutOfWalls
 * correct the position. Start gathers the walls and subscribes to the speed level and its tables,
 * and both subscriptions end in ApplySpeedLevel, which sets the speed that Update reads.
 */
#include "game/demo/PlayerDragMove.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/Camera.h"
#include "engine/storage/BindableValue.h"
#include "game/progression/CreatePlayerData.h"
#include "game/progression/DataMessage.h"
#include "game/progression/IPlayerModel.h"
#include "game/demo/UpgradeController.h"
#include "game/demo/PlayerAniCon.h"

namespace game {

namespace {

constexpr const char* kRunParameter = "Run";

}  // namespace

void PlayerDragMove::Awake() {
  aniCon = GetNode().GetComponent<PlayerAniCon>();
  animator = GetNode().GetComponent<engine::Animator>();
  body_ = GetNode().GetComponent<engine::BoxCollider>();
}

void PlayerDragMove::Start() {
  // The scene's solid boxes, its own aside; zones and pickups are triggers and let it pass.
  walls_.clear();
  // The list is built once, so boxes added to the scene later do not stop the character. Boxes
  // that vanish or are switched off are skipped in KeepOutOfWalls.
  if (engine::Engine* running = GetEngine())
    for (engine::BoxCollider* box : running->GetScene().FindComponents<engine::BoxCollider>())
      if (!box->isTrigger && &box->GetNode() != &GetNode()) walls_.emplace_back(box);
  const UpgradeController* upgrades = UpgradeController::Instance();
  // Leaving here keeps the configured speed for the whole run.
  if (!upgrades) return;
  engine::BindableValue<int>* level =
      upgrades->GetLevel(UpgradeKind::Player, UpgradeType::PlayerSpeed);
  if (!level) return;
  level->RegisterWithInitValue([this](const int& value) { ApplySpeedLevel(value); }, *this);
  // The tables may arrive after the level (the package loads over later frames).
  if (IPlayerModel* model = upgrades->m_PlayerModel)
    model->PlayerData().Register(
        [this, level](const std::shared_ptr<CreatePlayerData>&) {
          ApplySpeedLevel(level->Value());
        },
        *this);
}

void PlayerDragMove::ApplySpeedLevel(int level) {
  const UpgradeController* upgrades = UpgradeController::Instance();
  if (!upgrades) return;
  const std::optional<std::vector<DataMessage>> table =
      upgrades->GetDataMessage(UpgradeKind::Player, UpgradeType::PlayerSpeed);
  if (!table || table->empty()) return;
  // A stored level from longer tables reads as the last entry, as the buy button shows it.
  const int last = static_cast<int>(table->size()) - 1;
  const float value = (*table)[static_cast<std::size_t>(std::clamp(level, 0, last))].Value;
  // A zero, negative or non-finite entry is ignored and the speed in force stays, so a bad table
  // cannot freeze the character or send it backwards.
  if (value > 0.0f && std::isfinite(value)) speed = value;
}

engine::Vec3 PlayerDragMove::GroundDirection(const engine::Vec2& screenOffset,
                                             const engine::Quat& cameraRotation,
                                             float deadZonePixels) {
  // The limit is never below 0, so a zero offset always gives no direction, which keeps the later
  // division away from zero length. The negated test also turns away a NaN offset.
  if (!(glm::length(screenOffset) > std::max(deadZonePixels, 0.0f))) return engine::Vec3(0.0f);
  // Screen right and up as the camera sees the ground; a camera looking straight down
  // has no forward on the ground, so its up stands in.
  engine::Vec3 right = cameraRotation * engine::Vec3(1.0f, 0.0f, 0.0f);
  engine::Vec3 forward = cameraRotation * engine::Vec3(0.0f, 0.0f, 1.0f);
  const engine::Vec3 up = cameraRotation * engine::Vec3(0.0f, 1.0f, 0.0f);
  right.y = 0.0f;
  forward.y = 0.0f;
  engine::Vec3 upOnGround(up.x, 0.0f, up.z);
  // The longer projection is the steadier one. For a camera pitched down 30 degrees forward
  // measures about 0.87 and up 0.5, so forward is used; at 60 degrees the lengths swap and up
  // takes over. For an unrolled camera looking down both point the same way on the ground, so the
  // change at 45 degrees causes no jump.
  if (glm::length(upOnGround) > glm::length(forward)) forward = upOnGround;
  if (glm::length(right) < 1e-4f || glm::length(forward) < 1e-4f) return engine::Vec3(0.0f);
  // Both axes are normalized before weighting, so the camera's tilt does not bend the drag: an
  // offset of (30, 30) walks exactly between screen right and screen up.
  const engine::Vec3 direction =
      glm::normalize(right) * screenOffset.x + glm::normalize(forward) * screenOffset.y;
  const float length = glm::length(direction);
  return length > 1e-6f ? direction / length : engine::Vec3(0.0f);
}

void PlayerDragMove::Update() {
  engine::Engine* running = GetEngine();
  if (!running) return;
  const engine::Input& input = running->input;
  // Only a fresh, unclaimed press starts a drag, and its position stays the centre until release.
  if (input.GetMouseButtonDown(0) && !input.PointerPressClaimed()) {
    dragging_ = true;
    pressPoint_ = input.MousePosition();
  }
  // A press claimed after it began also ends the drag, and the drag does not resume until the
  // button goes down again.
  if (!input.GetMouseButton(0) || input.PointerPressClaimed()) dragging_ = false;

  engine::Vec3 direction(0.0f);
  if (dragging_) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera a view pitched 90 degrees stands in, so dragging still works.
    const engine::Quat view =
        camera ? camera->GetNode().Rotation() : engine::QuatFromEuler({90.0f, 0.0f, 0.0f});
    direction = GroundDirection(input.MousePosition() - pressPoint_, view, deadZone);
  }
  const bool walking = glm::length(direction) > 0.0f;
  // Comes before the early return so that the animation also stops when the drag ends or falls
  // back into the dead zone.
  SetRunning(walking);
  if (!walking) return;

  engine::Node& node = GetNode();
  const float dt = running->time.DeltaTime();
  // The direction has unit length, so the pace is the same however far the pointer is dragged.
  node.SetPosition(node.Position() + direction * (speed * dt));
  // Yaw 0 faces +z, hence x before z: walking along +x gives 90 degrees.
  const float targetYaw = std::atan2(direction.x, direction.z) * engine::kRadToDeg;
  const float currentYaw = engine::EulerFromQuat(node.Rotation()).y;
  const float delta = engine::DeltaAngle(currentYaw, targetYaw);
  // Limits the turn per frame: at 720 degrees a second, a frame of 0.02 s turns at most 14.4
  // degrees, and a smaller difference is closed exactly without overshoot.
  const float step = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
  node.SetRotation(engine::QuatFromEuler({0.0f, currentYaw + step, 0.0f}));
  // Has to follow the move, since it corrects the new position. It runs only on walking frames, so
  // a standing character is not pushed.
  KeepOutOfWalls();
}

void PlayerDragMove::KeepOutOfWalls() {
  engine::Node& node = GetNode();
  if (const engine::BoxCollider* body = body_.Get()) {
    for (const auto& wall : walls_) {
      const engine::BoxCollider* box = wall.Get();
      if (!box || !box->IsActiveAndEnabled()) continue;
      // Read again for every wall, because an earlier push may already have moved the character.
      const engine::ColliderShape::Bounds mine = body->WorldShape().GetBounds();
      const engine::ColliderShape::Bounds theirs = box->WorldShape().GetBounds();
      if (!mine.Overlaps(theirs)) continue;
      // Out along the ground axis that needs the shorter step, away from the box's middle.
      const float pushX = mine.max.x + mine.min.x < theirs.max.x + theirs.min.x
                              ? theirs.min.x - mine.max.x
                              : theirs.max.x - mine.min.x;
      const float pushZ = mine.max.z + mine.min.z < theirs.max.z + theirs.min.z
                              ? theirs.min.z - mine.max.z
                              : theirs.max.z - mine.min.z;
      // For example, a body spanning x 0 to 1 against a wall spanning 0.8 to 3 gets a pushX of
      // -0.2; if the z push is longer, only x changes and the character slides along the wall.
      engine::Vec3 at = node.Position();
      if (std::abs(pushX) <= std::abs(pushZ))
        at.x += pushX;
      else
        at.z += pushZ;
      node.SetPosition(at);
    }
  }
  engine::Vec3 at = node.Position();
  // The upper bound is raised to the lower one if the two are reversed, because std::clamp needs
  // ordered bounds. The area is applied after the walls, so it has the last word.
  const float x = std::clamp(at.x, areaMin.x, std::max(areaMin.x, areaMax.x));
  const float z = std::clamp(at.z, areaMin.y, std::max(areaMin.y, areaMax.y));
  if (x != at.x || z != at.z) node.SetPosition(engine::Vec3(x, at.y, z));
}

void PlayerDragMove::SetRunning(bool running) {
  // The animator is told only about changes, not every frame.
  if (running == running_) return;
  running_ = running;
  if (PlayerAniCon* wrapper = aniCon.Get()) {
    wrapper->SetRun(running);
    return;
  }
  engine::Animator* shown = animator.Get();
  // An animator without the parameter is left alone.
  if (shown && shown->HasParameter(kRunParameter)) shown->SetBool(kRunParameter, running);
}

}  // namespace game
