/*
 * Checks that the scene's list of roots keeps its order while roots are destroyed, moved under
 * other nodes, brought back or given a new index. The tests compare the names met when walking the
 * list, the reported size and the sibling indices, which all have to agree after a removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Engine;
using engine::EngineConfig;
using engine::Node;
using engine::Scene;

// Root order is the run order, so removing roots (destroying them, or moving
// them under another node) never reorders the ones that stay.
class SceneRootsTest : public ::testing::Test {
 protected:
  static EngineConfig Bare() {
    EngineConfig config;
    return config;
  }
  static std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const auto& root : scene.Roots()) names.push_back(root->Name());
    return names;
  }
  static std::vector<std::size_t> SiblingIndices(const Scene& scene) {
    std::vector<std::size_t> indices;
    for (const auto& root : scene.Roots()) indices.push_back(root->SiblingIndex());
    return indices;
  }
  Engine engine{Bare()};
  // Bound to the engine above, so it has to be declared after it: members are initialised in
  // declaration order.
  Scene& scene = engine.GetScene();
};

TEST_F(SceneRootsTest, RemovingRootsKeepsTheOthersInOrder) {
  std::vector<Node*> roots;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) roots.push_back(scene.CreateRoot(name));
  // B is destroyed, D goes under A and F is destroyed, which leaves A, C, E with indices closed up
  // to 0, 1, 2.
  engine.DestroyImmediate(roots[1]);
  roots[3]->SetParent(roots[0]);
  engine.DestroyImmediate(roots[5]);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"A", "C", "E"}));
  EXPECT_EQ(scene.Roots().size(), 3u);
  EXPECT_EQ(SiblingIndices(scene), (std::vector<std::size_t>{0, 1, 2}));

  scene.CreateRoot("G");
  // A node that becomes a root again goes to the end, behind G, not back to its old place.
  roots[3]->SetParent(nullptr);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"A", "C", "E", "G", "D"}));
  roots[4]->SetSiblingIndex(0);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"E", "A", "C", "G", "D"}));
  EXPECT_EQ(SiblingIndices(scene), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(scene.Find("G")->SiblingIndex(), 3u);

  // Running a frame must not disturb the order either.
  engine.Frame(0.01);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"E", "A", "C", "G", "D"}));
}

TEST_F(SceneRootsTest, ManyRemovalsBetweenFramesKeepOrderAndCount) {
  std::vector<Node*> roots;
  for (int i = 0; i < 1000; ++i) roots.push_back(scene.CreateRoot("R" + std::to_string(i)));
  // Every root but each tenth goes, in an order that leaves holes everywhere.
  for (int i = 999; i >= 0; i -= 2)
    if (i % 10) engine.DestroyImmediate(roots[static_cast<std::size_t>(i)]);
  // The first loop removed the 500 odd roots from the back; this one removes 400 even ones from
  // the front, leaving 100.
  for (int i = 0; i < 1000; i += 2)
    if (i % 10) engine.DestroyImmediate(roots[static_cast<std::size_t>(i)]);
  std::vector<std::string> expected;
  for (int i = 0; i < 1000; i += 10) expected.push_back("R" + std::to_string(i));
  EXPECT_EQ(RootNames(scene), expected);
  EXPECT_EQ(scene.Roots().size(), expected.size());
  // R990 is the last survivor, and 99 tens come before it.
  EXPECT_EQ(roots[990]->SiblingIndex(), 99u);
}

}  // namespace
