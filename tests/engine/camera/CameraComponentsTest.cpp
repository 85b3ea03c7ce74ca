/*
 * Checks that the camera components can be set up from data. It registers the engine's components,
 * looks up type and field names as strings, and then runs one field's reader on a piece of JSON.
 * The names are spelled out here, so renaming a registered field fails this test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/standard/EngineComponents.h"

namespace {

using engine::ComponentRegistry;

// Resolves nothing: the fields read here hold no references.
class NoFileContext : public engine::LoadContext {
 public:
  void ResolveNode(const std::string&, std::function<std::string(engine::Node*)>) override {}
  engine::Node* FindPrefab(const std::string&) override { return nullptr; }
  std::shared_ptr<void> FindAsset(std::type_index, const std::string&) override { return nullptr; }
};

TEST(CameraComponentsTest, SceneFilesCanConfigureTheRig) {
  ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"VirtualCamera", "follow"},
      {"VirtualCamera", "lens"},
      {"VirtualCamera", "priority"},
      {"FramingFollower", "cameraDistance"},
      {"FramingFollower", "trackedObjectOffset"},
      {"FramingFollower", "xDamping"},
      {"FramingFollower", "deadZoneWidth"},
      {"FramingFollower", "maximumFOV"},
      {"CameraBrain", "defaultBlend"},
      {"CameraShakeEffect", "strength"}};
  for (const auto& [type, field] : fields) {
    // An unknown type gives null, so ASSERT must stop the test before FindField is called on it; a
    // missing field only fails its own row.
    const engine::ComponentType* t = registry.Find(type);
    ASSERT_NE(t, nullptr) << type;
    EXPECT_NE(t->FindField(field), nullptr) << type << "." << field;
  }

  engine::CameraBrain brain;
  NoFileContext context;
  // The reader fills a brain that stands alone, with no node or scene, and turns the style's name
  // into its enum value.
  registry.Find("CameraBrain")
      ->FindField("defaultBlend")
      ->read(brain, engine::Json::parse(R"({"style": "Linear", "time": 0.6})"), context);
  EXPECT_EQ(brain.defaultBlend.style, engine::BlendStyle::Linear);
  EXPECT_FLOAT_EQ(brain.defaultBlend.time, 0.6f);
}

}  // namespace
