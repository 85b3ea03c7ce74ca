/*
 * Checks that the registered physics components can be built by type name and filled from JSON
 * fields, the way scene data configures them. A helper creates the component through the registry
 * and hands each value to the matching field reader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/fields/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Json;

// The fields read here are plain values that refer to no node, prefab or asset, so the lookups can
// stay empty.
class NoFileContext : public engine::LoadContext {
 public:
  void ResolveNode(const std::string&, std::function<std::string(engine::Node*)>) override {}
  engine::Node* FindPrefab(const std::string&) override { return nullptr; }
  std::shared_ptr<void> FindAsset(std::type_index, const std::string&) override { return nullptr; }
};

// Builds a component of a registered type and reads the given fields into it.
std::unique_ptr<engine::Component> Load(const engine::ComponentRegistry& registry,
                                        const std::string& type, const Json& fields) {
  const engine::ComponentType* t = registry.Find(type);
  EXPECT_NE(t, nullptr) << type;
  // ASSERT macros need a function returning void, so the failure is recorded above and the null
  // result makes the caller's ASSERT_NE stop the test.
  if (!t) return nullptr;
  auto component = t->create();
  NoFileContext context;
  for (const auto& [name, value] : fields.items()) {
    const auto* field = t->FindField(name);
    EXPECT_NE(field, nullptr) << type << "." << name << " (known: " << t->FieldNames() << ")";
    if (field) field->read(*component, value, context);
  }
  return component;
}

TEST(PhysicsComponentsTest, SceneFilesConfigureBoxesAndSpheres) {
  engine::ComponentRegistry registry;
  engine::RegisterPhysicsComponents(registry);
  const auto box =
      Load(registry, "BoxCollider",
           Json::parse(R"({"center": [0, 0.5, 0], "size": [2, 1, 3], "isTrigger": true})"));
  const auto* b = dynamic_cast<engine::BoxCollider*>(box.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->center, engine::Vec3(0, 0.5f, 0));
  EXPECT_EQ(b->size, engine::Vec3(2, 1, 3));
  EXPECT_TRUE(b->isTrigger);

  const auto sphere = Load(registry, "SphereCollider", Json::parse(R"({"radius": 0.25})"));
  const auto* s = dynamic_cast<engine::SphereCollider*>(sphere.get());
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->radius, 0.25f);
  // The JSON leaves this field out, so the default must survive loading.
  EXPECT_FALSE(s->isTrigger);
  EXPECT_EQ(registry.Find("BoxCollider")->FindField("radius"), nullptr);
}

}  // namespace
