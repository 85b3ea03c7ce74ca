/*
 * Takes an end line through start, break and reset with a working grid and debris pool around it.
 * The fixture sets up the grid and the pool before the line, because the cubes claim cells when
 * they join the scene and breaking takes debris from the pool. Break hides the cubes and label,
 * frees the cells and puts debris under the line; the frames after it shrink the debris until it
 * is inactive again. ResetEndLine then brings the cubes back as walls, and the line can break once
 * more.
 */
#include "game/props/EndLineParent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/common/LPoolManager.h"
#include "game/common/NameCode.h"
#include "game/props/BrokenBrick.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/GridManager.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// A grid, a pool of debris (two falling pieces each) and an end line of three
// cubes with a label.
class EndLineParentTest : public ::testing::Test {
 protected:
  // The debris template stays in a detached tree owned by the fixture, so it is not part of the
  // running scene and lives as long as the tests use the pool.
  EndLineParentTest() : prefabs(engine::Node::CreateDetached("Prefabs")) {
    engine.GetScene().CreateRoot("Grid")->AddComponent<GridManager>()->InitData();
    engine::Node* debris = prefabs->CreateChild(NameCode::PoolBrokenBrick);
    debris->AddComponent<BrokenBrick>();
    for (float x : {-0.25f, 0.25f}) {
      engine::Node* piece = debris->CreateChild("Piece");
      piece->SetLocalPosition({x, 0.0f, 0.0f});
      piece->AddComponent<engine::RigidBody>();
    }
    // Built detached so that the pool list is filled in before the manager joins the scene.
    auto managers = engine::Node::CreateDetached("Managers");
    Pool pool;
    // Smaller than the three cubes, so breaking the line also needs the pool to supply more than
    // it was sized for.
    pool.size = 2;
    pool.templateNode = debris;
    managers->AddComponent<LPoolManager>()->pools = {pool};
    engine.GetScene().AddRoot(std::move(managers));

    // Detached as well: the value, material and cubes must be in place before the line starts and
    // gathers them.
    auto line = engine::Node::CreateDetached("EndLine");
    endLine = line->AddComponent<EndLineParent>();
    endLine->breakValue = 4000;
    endLine->wallMaterial = std::make_shared<engine::Material>();
    endLine->wallMaterial->name = "Wall";
    label = line->CreateChild("Label")->AddComponent<engine::TextMesh>();
    for (int i = 0; i < 3; ++i) {
      engine::Node* cube = line->CreateChild("Cube" + std::to_string(i));
      // At x -1, 0 and 1 the cubes stand on three different cells, so an occupied count of 3 means
      // that none pushed out another.
      cube->SetLocalPosition({static_cast<float>(i - 1), 0.5f, 2.0f});
      auto* prop = cube->AddComponent<CollisonBaseModel>();
      prop->collisionType = CollisionType::EndLine;
      cube->AddComponent<engine::MeshRenderer>();
    }
    engine.GetScene().AddRoot(std::move(line));
    engine.Frame(0.02f);  // Start
  }

  // Debris that has finished is inactive, so the count falls back to 0 without the nodes having to
  // be destroyed.
  int ActiveDebris() const {
    int count = 0;
    for (const auto& child : endLine->GetNode().Children())
      if (child->GetComponent<BrokenBrick>() && child->ActiveSelf()) ++count;
    return count;
  }

  testsupport::StandardTestEngine engine;
  std::unique_ptr<engine::Node> prefabs;
  EndLineParent* endLine = nullptr;
  engine::TextMesh* label = nullptr;
};

// The thousands are cut, not rounded: 4999 / 1000 gives 4. Below 4000 the number is written in
// full.
TEST(EndLineValueText, ShowsThousandsAsKFrom4000Up) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {3999, "3999"}, {4000, "4K"}, {4999, "4K"}, {12000, "12K"}};
  for (auto [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(EndLineParent::ValueText(value), text);
  }
}

TEST_F(EndLineParentTest, StartingWritesTheValueAndGathersTheCubes) {
  EXPECT_EQ(label->text, "4K");
  EXPECT_EQ(endLine->textMesh.Get(), label);
  EXPECT_EQ(endLine->endLineCubes.size(), 3u);  // the label is not a cube
  ASSERT_EQ(endLine->endLineCollision.size(), 3u);
  for (const auto& prop : endLine->endLineCollision) EXPECT_EQ(prop->propValue, 4000);
  EXPECT_EQ(GridManager::Instance()->OccupiedCount(), 3);
}

TEST_F(EndLineParentTest, BreakingLeavesShrinkingDebrisThatGoesBackToThePool) {
  // The checks up to the next frame hold straight after the call: nothing of the break itself is
  // delayed.
  endLine->Break();
  EXPECT_FALSE(label->GetNode().ActiveSelf());
  for (const auto& cube : endLine->endLineCubes) EXPECT_FALSE(cube->ActiveSelf());
  EXPECT_EQ(ActiveDebris(), 3);
  // A prop claims its cell back on a later frame if it finds it empty, so a frame has to pass to
  // show that the hidden cubes do not.
  engine.Frame(0.02f);
  EXPECT_EQ(GridManager::Instance()->OccupiedCount(), 0);  // cleared, not claimed back

  // The pieces fall apart while they shrink.
  engine::Node* debris = nullptr;
  // Keeps the last debris found; any of the three would serve, as they shrink alike.
  for (const auto& child : endLine->GetNode().Children())
    if (child->GetComponent<BrokenBrick>()) debris = child.get();
  ASSERT_NE(debris, nullptr);
  const engine::Node* piece = debris->GetChild(0);
  // With the frame above this is 16 frames, 0.32 s after the break, which falls in the middle of
  // the shrinking.
  for (int i = 0; i < 15; ++i) engine.Frame(0.02f);
  EXPECT_LT(piece->LocalScale().x, 1.0f);
  EXPECT_GT(piece->LocalScale().x, 0.0f);
  EXPECT_NE(piece->LocalPosition(), engine::Vec3(-0.25f, 0.0f, 0.0f));

  // 41 frames, 0.82 s in total, by which time the shrinking is over and the debris is inactive.
  for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
  EXPECT_EQ(ActiveDebris(), 0);
  // The piece stays at scale 0 after its run, so reused debris has to be restored first.
  EXPECT_FLOAT_EQ(piece->LocalScale().x, 0.0f);
}

TEST_F(EndLineParentTest, ResetBringsTheCubesBackAsWallsWithTheirLabel) {
  endLine->Break();
  // 0.8 s lets the debris finish before the reset.
  for (int i = 0; i < 40; ++i) engine.Frame(0.02f);
  endLine->ResetEndLine();
  EXPECT_TRUE(label->GetNode().ActiveSelf());
  for (const auto& prop : endLine->endLineCollision) {
    EXPECT_TRUE(prop->GetNode().ActiveSelf());
    EXPECT_EQ(prop->collisionType, CollisionType::Wall);
    EXPECT_EQ(prop->GetNode().GetComponent<engine::MeshRenderer>()->sharedMaterial,
              endLine->wallMaterial);
  }
  // No frame has passed since the reset, so the cubes claim their cells as they are shown again.
  EXPECT_EQ(GridManager::Instance()->OccupiedCount(), 3);

  // The same debris shatters again from its first shape.
  endLine->Break();
  EXPECT_EQ(ActiveDebris(), 3);
  for (const auto& child : endLine->GetNode().Children())
    if (child->GetComponent<BrokenBrick>() && child->ActiveSelf()) {
      // The previous run left the pieces at scale 0; taking the debris out again must put them
      // back to full size.
      EXPECT_FLOAT_EQ(child->GetChild(0)->LocalScale().x, 1.0f);
    }
}

}  // namespace
}  // namespace game
