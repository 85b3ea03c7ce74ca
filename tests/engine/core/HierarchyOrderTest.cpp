#include "engine/core/HierarchyOrder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ServedList.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Node;

class Mark : public Component {
  COMPONENT_TYPE(Mark)
 public:
  std::string label;
};

// Two roots: A (children A1 with child A1a, and A2) and B; A carries two marks.
class HierarchyOrderTest : public ::testing::Test {
 protected:
  HierarchyOrderTest() {
    Node* a = engine.GetScene().CreateRoot("A");
    Node* a1 = a->CreateChild("A1");
    Put(a, "A#0");
    Put(a, "A#1");
    Put(a1, "A1");
    Put(a1->CreateChild("A1a"), "A1a");
    Put(a->CreateChild("A2"), "A2");
    Put(engine.GetScene().CreateRoot("B"), "B");
  }
  void Put(Node* node, const std::string& label) { node->AddComponent<Mark>()->label = label; }
  Mark& Get(const std::string& label) {
    for (Mark* m : engine.GetScene().FindComponents<Mark>())
      if (m->label == label) return *m;
    throw std::logic_error("no mark " + label);
  }
  std::vector<std::string> Labels(const std::vector<Mark*>& marks) {
    std::vector<std::string> out;
    for (const Mark* m : marks) out.push_back(m->label);
    return out;
  }
  Engine engine{engine::EngineConfig{1, 1080, 1920}};
};

TEST_F(HierarchyOrderTest, FollowsADepthFirstWalk) {
  struct Case {
    const char* first;
    const char* second;
  };
  // Each pair in walk order; the reverse must compare the other way.
  const Case cases[] = {
      {"A#0", "A#1"},  // components of one node, in component order
      {"A#1", "A1"},   // a node before its children
      {"A1", "A1a"},   // a parent before its child
      {"A1a", "A2"},   // a whole subtree before the next sibling
      {"A#0", "A1a"},  // an ancestor before a grandchild
      {"A2", "B"},     // roots in list order
      {"A1a", "B"},    // cousins across roots
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " before " + c.second);
    EXPECT_TRUE(engine::ComesBeforeInHierarchy(Get(c.first), Get(c.second)));
    EXPECT_FALSE(engine::ComesBeforeInHierarchy(Get(c.second), Get(c.first)));
  }
  EXPECT_FALSE(engine::ComesBeforeInHierarchy(Get("A1"), Get("A1")));
}

TEST_F(HierarchyOrderTest, ServedListSortsAgainWhenTheTreeChanges) {
  engine::ServedList<Mark> list;
  for (const char* label : {"B", "A2", "A1a", "A#0"}) list.Add(Get(label));
  engine::Scene& scene = engine.GetScene();
  EXPECT_EQ(Labels(list.InHierarchyOrder(scene.HierarchyRevision())),
            (std::vector<std::string>{"A#0", "A1a", "A2", "B"}));
  list.Add(Get("A1"));
  EXPECT_EQ(Labels(list.InHierarchyOrder(scene.HierarchyRevision())),
            (std::vector<std::string>{"A#0", "A1", "A1a", "A2", "B"}))
      << "a newcomer goes to its place";
  scene.Find("B")->SetSiblingIndex(0);
  EXPECT_EQ(Labels(list.InHierarchyOrder(scene.HierarchyRevision())),
            (std::vector<std::string>{"B", "A#0", "A1", "A1a", "A2"}));
  scene.Find("A/A2")->SetParent(scene.Find("B"), false);
  EXPECT_EQ(Labels(list.InHierarchyOrder(scene.HierarchyRevision())),
            (std::vector<std::string>{"B", "A2", "A#0", "A1", "A1a"}));
  EXPECT_TRUE(list.Remove(Get("A1")));
  EXPECT_FALSE(list.Remove(Get("A1")));
  EXPECT_EQ(Labels(list.InHierarchyOrder(scene.HierarchyRevision())),
            (std::vector<std::string>{"B", "A2", "A#0", "A1a"}));
}

}  // namespace
