#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderShape.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Mat4;
using engine::Node;
using engine::QuatFromEuler;
using engine::Vec3;

// The local matrix worked out from the node's fields alone, as the node does.
Mat4 FreshLocal(const Node& node) {
  Mat4 m = glm::mat4_cast(node.LocalRotation());
  m[0] *= node.LocalScale().x;
  m[1] *= node.LocalScale().y;
  m[2] *= node.LocalScale().z;
  m[3] = engine::Vec4(node.LocalPosition(), 1.0f);
  return m;
}

// The world matrix from the root down, nothing remembered.
Mat4 FreshWorld(const Node& node) {
  return node.Parent() ? FreshWorld(*node.Parent()) * FreshLocal(node) : FreshLocal(node);
}

// A root, a child and a grandchild, each placed, turned and scaled, plus a
// second root to move things under.
struct Tree {
  Tree() {
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalRotation(QuatFromEuler({0, 30, 0}));
    mid->SetLocalPosition({0, 1, 0});
    mid->SetLocalScale({2, 2, 2});
    leaf->SetLocalPosition({0.5f, 0, -1});
    leaf->SetLocalRotation(QuatFromEuler({10, 0, 45}));
    other->SetLocalPosition({-4, 0, 7});
    other->SetLocalScale({1, 3, 1});
  }
  testsupport::StandardTestEngine engine;
  Node* root = engine.GetScene().CreateRoot("Root");
  Node* mid = root->CreateChild("Mid");
  Node* leaf = mid->CreateChild("Leaf");
  Node* other = engine.GetScene().CreateRoot("Other");
};

struct ChangeCase {
  std::string name;
  std::function<void(Tree&)> change;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
  return out << c.name;
}

class NodeTransformCacheTest : public ::testing::TestWithParam<ChangeCase> {};

// Whatever changes after the matrices were read, the next reads agree with a
// computation from scratch, for the node changed and everything under it.
TEST_P(NodeTransformCacheTest, MatricesFollowEveryChange) {
  Tree tree;
  for (const Node* n : {tree.root, tree.mid, tree.leaf}) {
    (void)n->LocalToWorldMatrix();
    (void)n->WorldToLocalMatrix();
  }
  GetParam().change(tree);
  for (const Node* n : {tree.root, tree.mid, tree.leaf, tree.other}) {
    SCOPED_TRACE(n->Name());
    EXPECT_EQ(n->LocalMatrix(), FreshLocal(*n));
    EXPECT_EQ(n->LocalToWorldMatrix(), FreshWorld(*n));
    EXPECT_EQ(n->WorldToLocalMatrix(), glm::inverse(FreshWorld(*n)));
  }
}

// Each change made after every matrix was read once.
const std::vector<ChangeCase> kChanges = {
    ChangeCase{"RootMoved",
               [](Tree& t) {
                 t.root->SetLocalPosition({5, 0, 0});
               }},
    ChangeCase{"MidTurned",
               [](Tree& t) {
                 t.mid->SetLocalRotation(QuatFromEuler({0, 0, 90}));
               }},
    ChangeCase{"RootScaled",
               [](Tree& t) {
                 t.root->SetLocalScale({0.5f, 1, 4});
               }},
    ChangeCase{"RootPlacedInWorld",
               [](Tree& t) {
                 t.root->SetPosition({9, 9, 9});
                 t.root->SetRotation(QuatFromEuler({45, 0, 0}));
               }},
    ChangeCase{"MidMadeARootKeepingItsLocalPlace",
               [](Tree& t) { t.mid->SetParent(nullptr, false); }},
    ChangeCase{"LeafMovedUnderAnotherRootKeepingItsWorldPlace",
               [](Tree& t) { t.leaf->SetParent(t.other, true); }},
    ChangeCase{"MidMovedUnderAnotherRootKeepingItsLocalPlace",
               [](Tree& t) { t.mid->SetParent(t.other, false); }},
    ChangeCase{"LeafMovedAfterItsParentWasReadStale",
               [](Tree& t) {
                 t.root->SetLocalPosition({0, -3, 0});
                 t.leaf->SetLocalPosition({2, 2, 2});
               }},
    ChangeCase{"RootMovedBackToWhereItWas", [](Tree& t) {
                 const Vec3 was = t.root->LocalPosition();
                 t.root->SetLocalPosition({7, 7, 7});
                 (void)t.leaf->LocalToWorldMatrix();
                 t.root->SetLocalPosition(was);
               }}};

std::string CaseName(const ::testing::TestParamInfo<ChangeCase>& caseInfo) {
  return caseInfo.param.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, NodeTransformCacheTest, ::testing::ValuesIn(kChanges), CaseName);

TEST(NodeWorldRevisionTest, ChangesOnlyWhenTheNodeOrOneAboveMoves) {
  Tree tree;
  const std::uint64_t first = tree.leaf->WorldRevision();
  tree.leaf->SetLocalPosition(tree.leaf->LocalPosition());  // the same place
  tree.other->SetLocalPosition({0, 0, 0});                  // not above the leaf
  EXPECT_EQ(tree.leaf->WorldRevision(), first);
  tree.root->SetLocalScale({1, 1, 2});
  const std::uint64_t second = tree.leaf->WorldRevision();
  EXPECT_NE(second, first);
  tree.mid->SetParent(tree.other, false);
  EXPECT_NE(tree.leaf->WorldRevision(), second);
}

// A collider's shape read once, then its parent moved or the node moved under
// another parent: the next read is the new place, as a fresh copy would give.
TEST(ColliderPoseTest, ShapeFollowsTheNodeAfterItWasRead) {
  Tree tree;
  auto* box = tree.leaf->AddComponent<engine::BoxCollider>();
  box->size = {1, 2, 3};
  const auto sameAsFresh = [&tree, box] {
    Node* fresh = tree.engine.GetScene().CreateRoot("Fresh");
    fresh->SetLocalPosition(tree.leaf->Position());
    fresh->SetLocalRotation(tree.leaf->Rotation());
    fresh->SetLocalScale(tree.leaf->LossyScale());
    auto* reference = fresh->AddComponent<engine::BoxCollider>();
    reference->size = box->size;
    const engine::ColliderShape a = box->WorldShape();
    const engine::ColliderShape b = reference->WorldShape();
    tree.engine.DestroyImmediate(fresh);
    return glm::distance(a.Center(), b.Center()) < 1e-4f &&
           glm::distance(a.HalfExtents(), b.HalfExtents()) < 1e-4f;
  };
  (void)box->WorldShape();
  tree.root->SetLocalPosition({0, 10, 0});
  EXPECT_TRUE(sameAsFresh());
  tree.mid->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(sameAsFresh());
  tree.leaf->SetParent(tree.other, false);
  EXPECT_TRUE(sameAsFresh());
}

}  // namespace
