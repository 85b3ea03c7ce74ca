/*
 * Turns a set of walls into something the main camera can frame. Init gathers the walls, takes the
 * box around their node positions, and queues a node at its shifted middle together with ViewSize.
 * Positions alone count, so a wall's own thickness is not measured.
 */
#include "game/demo/WallParent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/MainCameraController.h"
#include "game/props/CollisonBaseModel.h"

namespace game {

void WallParent::Init() {
  walls.clear();
  for (CollisonBaseModel* wall : GetNode().GetComponentsInChildren<CollisonBaseModel>(false))
    walls.emplace_back(wall);
  // Without walls there is no middle to aim at: no target is made and the extents keep their
  // earlier values.
  if (walls.empty()) return;
  const engine::Vec3 first = walls.front()->GetNode().Position();
  minX = maxX = first.x;
  minZ = maxZ = first.z;
  for (const auto& ref : walls) {
    const engine::Vec3 p = ref->GetNode().Position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  engine::Node* target = nullptr;
  if (engine::Node* parent = GetNode().Parent())
    target = parent->CreateChild("CameraTarget");
  else
    target = GetNode().GetScene()->CreateRoot("CameraTarget");
  // With default offsets, walls spanning x -3 to 5 and z 0 to 8 give a target at (1, 0, 3) and a
  // ViewSize of (8 + 4) * 2.5 = 30.
  target->SetPosition({(maxX + minX) * 0.5f, 0.0f, wallOffsetZ + offsetZ + (maxZ + minZ) * 0.5f});
  carmeraTarget = target;
  if (MainCameraController* camera = MainCameraController::Instance())
    camera->targets.push_back({target, ViewSize()});
  else
    engine::Log::Error("WallParent.Init on \"" + GetNode().Path() +
                       "\": no MainCameraController in the scene, so the walls frame no "
                       "camera; place one");
}

}  // namespace game
