/*
 * Checks where an anchored rectangle lands inside its parent and what stays fixed when the parent,
 * the node or the hierarchy changes. Tests set anchors, pivot, size and anchored position on a
 * child, then read back its rectangle and its node's position. The rectangle is measured from the
 * node's own origin, which sits at the pivot, while the local position is measured from the
 * parent's origin. The load test works without the fixture, because it needs values set on nodes
 * that are not yet in a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

void ExpectVec(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.width, expected.width, 1e-4f);
  EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

// A 200 x 100 parent rectangle centred on its node: it spans (-100, -50) to (100, 50).
class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parentNode = engine.GetScene().CreateRoot("Panel");
    parent = parentNode->AddComponent<RectTransform>();
    parent->SetSizeDelta(Vec2(200.0f, 100.0f));
    childNode = parentNode->CreateChild("Child");
    child = childNode->AddComponent<RectTransform>();
  }
  Engine engine{EngineConfig{1, 1080, 1920}};
  // Plain pointers into the engine's scene: SetUp fills them before each test body, and they are
  // valid only while the engine lives.
  Node* parentNode = nullptr;
  RectTransform* parent = nullptr;
  Node* childNode = nullptr;
  RectTransform* child = nullptr;
};

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  // The expected rectangle starts at minus pivot times size: a 40 x 20 size with pivot (0.25,
  // 0.75) starts at (-10, -15).
  Rect rect;
  Vec2 local;
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class RectLayoutTest : public RectTransformTest,
                       public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, RectAndLocalPositionFollowAnchorsAndPivot) {
  const LayoutCase c = GetParam();
  child->SetAnchors(c.anchorMin, c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchored);
  ExpectRect(child->GetRect(), c.rect);
  ExpectVec(Vec2(childNode->LocalPosition()), c.local);
  ExpectVec(child->AnchoredPosition(), c.anchored);
}

// Size is the anchor span plus sizeDelta, and the node sits at the anchor point plus the anchored
// offset. For StretchedPivotAtLeft the span is the parent's 200, so the width is 200 - 8 = 192;
// pivot x 0 picks the left anchor at -100, and 4 more gives -96. For TopBarStretchedAcross the top
// edge is at 50, so y is 50 - 10 = 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(20.0f, 10.0f),
                   Rect{-10.0f, -5.0f, 20.0f, 10.0f}, Vec2(0.0f)},
        LayoutCase{"BottomLeftCorner", Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(5.0f),
                   Vec2(20.0f, 10.0f), Rect{0.0f, 0.0f, 20.0f, 10.0f}, Vec2(-95.0f, -45.0f)},
        LayoutCase{"TopRightCorner", Vec2(1.0f), Vec2(1.0f), Vec2(1.0f), Vec2(-5.0f),
                   Vec2(20.0f, 10.0f), Rect{-20.0f, -10.0f, 20.0f, 10.0f}, Vec2(95.0f, 45.0f)},
        LayoutCase{"StretchedWithMargins", Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f),
                   Vec2(-20.0f, -10.0f), Rect{-90.0f, -45.0f, 180.0f, 90.0f}, Vec2(0.0f)},
        LayoutCase{"TopBarStretchedAcross", Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(0.5f, 1.0f),
                   Vec2(0.0f, -10.0f), Vec2(0.0f, 30.0f), Rect{-100.0f, -30.0f, 200.0f, 30.0f},
                   Vec2(0.0f, 40.0f)},
        LayoutCase{"OffCentrePivot", Vec2(0.5f), Vec2(0.5f), Vec2(0.25f, 0.75f), Vec2(10.0f, 0.0f),
                   Vec2(40.0f, 20.0f), Rect{-10.0f, -15.0f, 40.0f, 20.0f}, Vec2(10.0f, 0.0f)},
        LayoutCase{"StretchedPivotAtLeft", Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f, 0.5f),
                   Vec2(4.0f, 0.0f), Vec2(-8.0f, 10.0f), Rect{0.0f, -5.0f, 192.0f, 10.0f},
                   Vec2(-96.0f, 0.0f)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndMovesTheNode) {
  child->SetAnchors(Vec2(1.0f), Vec2(1.0f));
  child->SetAnchoredPosition(Vec2(-5.0f));
  parent->SetSizeDelta(Vec2(400.0f, 100.0f));
  // The parent's top-right corner moves from (100, 50) to (200, 50), so the node goes from 95 to
  // 195 in x while y stays at 45.
  ExpectVec(Vec2(childNode->LocalPosition()), Vec2(195.0f, 45.0f));
  ExpectVec(child->AnchoredPosition(), Vec2(-5.0f));
}

// Tweens and coin flights move nodes directly; the anchored position follows,
// and a later parent resize keeps the new one.
TEST_F(RectTransformTest, MovingTheNodeDirectlyIsReadBack) {
  child->SetAnchors(Vec2(0.0f), Vec2(0.0f));
  child->SetAnchoredPosition(Vec2(10.0f));
  // The parent sits at the origin, so world and local positions agree. Measured from the
  // bottom-left anchor at (-100, -50), the point (-50, 0) reads as (50, 50).
  childNode->SetPosition(Vec3(-50.0f, 0.0f, 0.0f));
  ExpectVec(child->AnchoredPosition(), Vec2(50.0f, 50.0f));
  parent->SetSizeDelta(Vec2(300.0f, 200.0f));
  ExpectVec(child->AnchoredPosition(), Vec2(50.0f, 50.0f));
  // The resized parent's bottom-left corner is (-150, -100), and adding the kept offset of 50
  // gives (-100, -50).
  ExpectVec(Vec2(childNode->LocalPosition()), Vec2(-100.0f, -50.0f));
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchedAnchors) {
  child->SetAnchors(Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f));
  child->SetSize(Vec2(150.0f, 40.0f));
  // Horizontally the anchors already span 200, so a width of 150 needs a delta of 150 - 200 = -50.
  // Vertically they coincide, so the delta is the height itself.
  ExpectVec(child->SizeDelta(), Vec2(-50.0f, 40.0f));
  ExpectVec(child->Size(), Vec2(150.0f, 40.0f));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
  Node* other = engine.GetScene().CreateRoot("Other");
  other->AddComponent<RectTransform>()->SetSizeDelta(Vec2(50.0f));
  other->SetPosition(Vec3(300.0f, 0.0f, 0.0f));
  child->SetAnchoredPosition(Vec2(20.0f, 0.0f));
  childNode->SetParent(other, true);
  EXPECT_NEAR(childNode->Position().x, 20.0f, 1e-4f);
  // The child stays at world x 20 under a parent centred at 300, so its offset becomes 20 - 300 =
  // -280.
  ExpectVec(child->AnchoredPosition(), Vec2(-280.0f, 0.0f));
}

// A loader fills fields in file order, before the tree is put together; the
// values only take effect once the node lives under its parent.
TEST(RectTransformLoadTest, ValuesSetBeforeTheTreeExistsApplyWhenItWakes) {
  Engine engine(EngineConfig{1, 1080, 1920});
  auto panel = Node::CreateDetached("Panel");
  panel->AddComponent<RectTransform>()->SetSizeDelta(Vec2(200.0f, 100.0f));
  auto item = std::make_unique<Node>("Item");
  auto* rect = item->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(Vec2(-10.0f, -10.0f));
  rect->SetPivot(Vec2(1.0f));
  rect->SetAnchors(Vec2(1.0f), Vec2(1.0f));
  // Only z survives from this call. Its zero x and y must not replace the anchored position set
  // above, unlike a move of a node already in the scene.
  item->SetLocalPosition(Vec3(0.0f, 0.0f, 3.0f));
  // Ownership passes to the panel, and then with the panel to the scene, but the node object stays
  // where it is, so itemNode remains usable.
  Node* itemNode = panel->AddChild(std::move(item));
  Node* live = engine.GetScene().AddRoot(std::move(panel));
  ASSERT_EQ(live->FindChild("Item"), itemNode);
  // The parent's top-right corner (100, 50) plus the offset (-10, -10) gives (90, 40).
  EXPECT_EQ(itemNode->LocalPosition(), Vec3(90.0f, 40.0f, 3.0f));

  // A copy lays out the same under its own parent.
  Node* copy = engine.Instantiate(*live);
  EXPECT_EQ(copy->FindChild("Item")->LocalPosition(), Vec3(90.0f, 40.0f, 3.0f));
}

}  // namespace
