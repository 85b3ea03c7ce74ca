/*
 * Start gathers the label, the cubes and their props, and the other calls work from those lists,
 * so Start has to run before Break or ResetEndLine can do anything to the line. Break hides the
 * line, empties the grid cells of its props and puts debris in place of the cubes; ResetEndLine
 * shows the props again as walls. The lists hold engine::Ref handles, and each one is checked for
 * null before use.
 */
#include "game/props/EndLineParent.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/LPoolManager.h"
#include "game/common/NameCode.h"
#include "game/props/BrokenBrick.h"
#include "game/props/CollisonBaseModel.h"

namespace game {

// Integer division drops the remainder: 3999 stays "3999", 4000 gives "4K" and 4999 also gives
// "4K".
std::string EndLineParent::ValueText(std::int32_t value) {
  if (value >= 4000) return std::to_string(value / 1000) + "K";
  return std::to_string(value);
}

void EndLineParent::Start() {
  engine::Node& self = GetNode();
  textMesh = self.GetComponentInChildren<engine::TextMesh>(true);
  engine::TextMesh* label = textMesh.Get();
  if (label) label->text = ValueText(breakValue);
  endLineCubes.clear();
  const engine::Node* labelNode = label ? &label->GetNode() : nullptr;
  self.VisitDepthFirst(true, [&](const engine::Node& node) {
    // The label's node is left out so that Break does not shatter the text into debris like a
    // cube.
    if (&node != &self && &node != labelNode)
      endLineCubes.emplace_back(const_cast<engine::Node*>(&node));
    return true;
  });
  endLineCollision.clear();
  for (CollisonBaseModel* prop : self.GetComponentsInChildren<CollisonBaseModel>(true)) {
    prop->propValue = breakValue;
    endLineCollision.emplace_back(prop);
  }
}

void EndLineParent::Break() {
  if (engine::TextMesh* label = textMesh.Get()) label->GetNode().SetActive(false);
  // Handles, re-checked: taking debris from the pool may wake components that change the tree.
  const std::vector<engine::Ref<engine::Node>> cubes = endLineCubes;
  for (const engine::Ref<engine::Node>& ref : cubes) {
    engine::Node* cube = ref.Get();
    if (!cube) continue;
    // A cube without a prop or grid model has no cells to give up and is still replaced by debris.
    if (auto* prop = cube->GetComponent<CollisonBaseModel>(); prop && prop->gridModel)
      prop->gridModel->ClearGrid();
    const engine::Vec3 position = cube->Position();
    cube->SetActive(false);
    engine::Node* debris = LPoolManager::Release(NameCode::PoolBrokenBrick, position);
    if (!debris) continue;  // the pool has said why
    if (auto* brick = debris->GetComponent<BrokenBrick>()) brick->Break(nullptr);
    debris->SetParent(&GetNode());
  }
}

void EndLineParent::ResetEndLine() {
  for (const engine::Ref<CollisonBaseModel>& ref : endLineCollision) {
    CollisonBaseModel* prop = ref.Get();
    if (!prop) continue;
    prop->collisionType = CollisionType::Wall;
    if (auto* renderer = prop->GetNode().GetComponent<engine::MeshRenderer>();
        renderer && wallMaterial)
      renderer->SetMaterial(wallMaterial);
    prop->GetNode().SetActive(true);
  }
  if (engine::TextMesh* label = textMesh.Get()) label->GetNode().SetActive(true);
}

}  // namespace game
