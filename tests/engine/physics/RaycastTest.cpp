/*
 * Casts rays at box and sphere colliders and checks which are hit, in what order and where. The
 * fixture gives each collider a root node of its own and turns hit lists into node names, so one
 * comparison covers both the selection and the order. The first test asks one fixed scene with
 * different reaches, layer masks and trigger settings; the second checks distances and normals on
 * turned, scaled and round shapes, and rays that must miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Collider;
using engine::Node;
using engine::PhysicsWorld;
using engine::Ray;
using engine::Vec3;

class RaycastTest : public ::testing::Test {
 protected:
  // Returns the component, not the node, so a test can set up the collider in the same expression
  // that adds it.
  template <class C>
  C* Add(const std::string& name, Vec3 position, int layer = 0) {
    Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition(position);
    node->SetLayer(layer);
    return node->AddComponent<C>();
  }
  // Keeps the order of the hits, so comparing names also checks the sorting.
  std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(hit.collider->GetNode().Name());
    return out;
  }
  PhysicsWorld& World() { return engine.Service<PhysicsWorld>(); }

  testsupport::StandardTestEngine engine;
  const Ray forward{Vec3(0, 0, 0), Vec3(0, 0, 1)};
};

TEST_F(RaycastTest, NearestFirstSkippingTriggersLayerTwoAndWhatIsOff) {
  // These three are added from far to near, so hits listed in order of creation would fail the
  // checks below.
  Add<engine::SphereCollider>("Far", {0, 0, 15});
  Add<engine::BoxCollider>("Middle", {0, 0, 10});
  Add<engine::BoxCollider>("Near", {0, 0, 5});
  Add<engine::BoxCollider>("Trigger", {0, 0, 2})->isTrigger = true;
  Add<engine::BoxCollider>("IgnoreRaycast", {0, 0, 3}, PhysicsWorld::kIgnoreRaycastLayer);
  Add<engine::BoxCollider>("Off", {0, 0, 4})->SetEnabled(false);
  Add<engine::BoxCollider>("Hidden", {0, 0, 4.5f})->GetNode().SetActive(false);
  Add<engine::BoxCollider>("Masked", {0, 0, 1}, 9);
  // A unit box around x = 3 begins at x = 2.5, well clear of a ray that runs along x = 0.
  Add<engine::BoxCollider>("Aside", {3, 0, 7});

  // All bits set but bit 9, so "Masked" is the one node this mask rules out.
  const int allButNine = ~(1 << 9);
  EXPECT_EQ(Names(World().RaycastAll(forward, PhysicsWorld::kInfinity, allButNine)),
            (std::vector<std::string>{"Near", "Middle", "Far"}));
  EXPECT_EQ(Names(World().RaycastAll(forward)),
            (std::vector<std::string>{"Masked", "Near", "Middle", "Far"}));
  // A reach of 12 takes in "Middle", whose front face is at 9.5, but not the sphere centred at 15.
  EXPECT_EQ(Names(World().RaycastAll(forward, 12.0f, allButNine)),
            (std::vector<std::string>{"Near", "Middle"}));
  // "IgnoreRaycast", "Off" and "Hidden" stay out even with all layers and triggers asked for.
  EXPECT_EQ(Names(World().RaycastAll(forward, PhysicsWorld::kInfinity, PhysicsWorld::kAllLayers,
                                     engine::TriggerQuery::Collide)),
            (std::vector<std::string>{"Masked", "Trigger", "Near", "Middle", "Far"}));

  const auto nearest = World().Raycast(forward, PhysicsWorld::kInfinity, allButNine);
  ASSERT_TRUE(nearest.has_value());
  EXPECT_EQ(nearest->collider->GetNode().Name(), "Near");
  // The box is centred at 5 and half a unit deep towards the ray: 5 - 0.5 = 4.5.
  EXPECT_FLOAT_EQ(nearest->distance, 4.5f);
  EXPECT_NEAR(glm::distance(nearest->point, Vec3(0, 0, 4.5f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(nearest->normal, Vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(RaycastTest, HitsTurnedScaledBoxesAndSpheresOnTheirSurface) {
  auto* box = Add<engine::BoxCollider>("Stick", {0, 0, 0});
  box->size = {1, 1, 4};
  box->GetNode().SetLocalScale({1, 1, 2});
  box->GetNode().SetEulerAngles({0, 90, 0});  // the long side now lies along x, reaching 4
  // Distance is in world units whatever the length of the direction: from x = 10 to the face at x
  // = 4 is 6, while counting in steps of the given vector would give 3.
  const auto boxHit = World().Raycast(Ray{Vec3(10, 0, 0), Vec3(-2, 0, 0)});  // direction not unit
  ASSERT_TRUE(boxHit.has_value());
  EXPECT_NEAR(boxHit->distance, 6.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(boxHit->normal, Vec3(1, 0, 0)), 0.0f, 1e-5f);

  auto* sphere = Add<engine::SphereCollider>("Ball", {0, 10, 0});
  sphere->radius = 1.0f;
  // The stick at the origin lies further down the same ray, so the ball must win as the nearer
  // hit, at 20 - (10 + 1) = 9.
  const auto ballHit = World().Raycast(Ray{Vec3(0, 20, 0), Vec3(0, -1, 0)});
  ASSERT_TRUE(ballHit.has_value());
  EXPECT_EQ(ballHit->collider.Get(), sphere);
  EXPECT_NEAR(ballHit->distance, 9.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(ballHit->normal, Vec3(0, 1, 0)), 0.0f, 1e-5f);

  // A ray that starts inside a collider does not see it; one pointing away misses.
  EXPECT_FALSE(World().Raycast(Ray{Vec3(0, 10, 0), Vec3(1, 0, 0)}).has_value());
  EXPECT_FALSE(World().Raycast(Ray{Vec3(0, 20, 0), Vec3(0, 1, 0)}).has_value());
  // A zero direction cannot be made a unit vector; the query has to answer with no hit.
  EXPECT_FALSE(World().Raycast(Ray{Vec3(0, 20, 0), Vec3(0, 0, 0)}).has_value());
}

}  // namespace
