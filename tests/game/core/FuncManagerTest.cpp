/*
 * Checks the registry that hands out manager components by class through the static
 * FuncManager::GetManager. The registry collects the managers below its own node once, when it
 * enters the scene, and later lookups use that collection. The scene is therefore built detached
 * and added as a whole; a manager attached afterwards is not seen.
 */
#include "game/core/FuncManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Engine;
using engine::Node;

class AudioManager : public BaseFuncManager {
  COMPONENT_TYPE(AudioManager)
};

class ChallengeManager : public BaseFuncManager {
  COMPONENT_TYPE(ChallengeManager)
};

class CameraManager : public BaseFuncManager {
  COMPONENT_TYPE(CameraManager)
};

// Registry
//   Audio          AudioManager
//   Hidden (off)
//     Deep         ChallengeManager
// Elsewhere        CameraManager   (outside the registry)
class FuncManagerTest : public ::testing::Test {
 protected:
  void BuildScene() {
    // Built detached so that the whole tree is in place when the registry collects its managers;
    // added piece by piece to a live scene, the later ones would be missed.
    auto registry = Node::CreateDetached("Registry");
    registry->AddComponent<FuncManager>();
    audio = registry->CreateChild("Audio")->AddComponent<AudioManager>();
    Node* hidden = registry->CreateChild("Hidden");
    hidden->SetActive(false);
    challenge = hidden->CreateChild("Deep")->AddComponent<ChallengeManager>();
    // Already in the scene when the registry arrives, so a failed lookup is due to its place in
    // the hierarchy and not to its timing.
    engine.GetScene().CreateRoot("Elsewhere")->AddComponent<CameraManager>();
    engine.GetScene().AddRoot(std::move(registry));
  }

  testsupport::StandardTestEngine engine;
  AudioManager* audio = nullptr;
  ChallengeManager* challenge = nullptr;
};

TEST_F(FuncManagerTest, FindsManagersBelowItIncludingInactiveOnes) {
  BuildScene();
  EXPECT_EQ(FuncManager::GetManager<AudioManager>(), audio);
  EXPECT_EQ(FuncManager::GetManager<ChallengeManager>(), challenge);
  // Its parent is inactive, so callers can receive a manager whose awake step has not run yet.
  EXPECT_FALSE(challenge->IsAwake());  // found without ever having run
  const auto& managers = FuncManager::Instance()->Managers();
  ASSERT_EQ(managers.size(), 2u);
  EXPECT_EQ(managers[0].Get(), audio);  // hierarchy order
  EXPECT_EQ(managers[1].Get(), challenge);
}

TEST_F(FuncManagerTest, AManagerOutsideTheRegistryIsNotFound) {
  BuildScene();
  engine::LogCapture log;
  EXPECT_EQ(FuncManager::GetManager<CameraManager>(), nullptr);
  EXPECT_TRUE(
      log.Contains("FuncManager.GetManager<CameraManager>: no CameraManager below the registry on "
                   "\"Registry\"; place that manager under the registry's node in the scene",
                   engine::LogLevel::Error));
}

TEST_F(FuncManagerTest, AManagerAddedAfterCreationIsNotFound) {
  BuildScene();
  // Below the registry's node this time, but after the collection was made, so the lookup still
  // returns null.
  FuncManager::Instance()->GetNode().CreateChild("Late")->AddComponent<CameraManager>();
  engine::LogCapture log;
  EXPECT_EQ(FuncManager::GetManager<CameraManager>(), nullptr);
}

TEST_F(FuncManagerTest, TheFirstOfTwoManagersOfAClassIsKept) {
  auto registry = Node::CreateDetached("Registry");
  registry->AddComponent<FuncManager>();
  auto* first = registry->CreateChild("One")->AddComponent<AudioManager>();
  registry->CreateChild("Two")->AddComponent<AudioManager>();
  // Capturing has to start before AddRoot, because the duplicate is reported while the tree enters
  // the scene and not at the lookup.
  engine::LogCapture log;
  engine.GetScene().AddRoot(std::move(registry));
  EXPECT_EQ(FuncManager::GetManager<AudioManager>(), first);
  // The dictionary holds one entry per class. Hierarchy order decides which one stays, so swapping
  // the two nodes would change the manager the game uses.
  EXPECT_EQ(FuncManager::Instance()->ManagerDict().size(), 1u);
  EXPECT_TRUE(log.Contains(
      "FuncManager on \"Registry\": two AudioManager managers below it; keeping the one on "
      "\"Registry/One\" and ignoring the one on \"Registry/Two\" (remove one of them from the "
      "scene)",
      engine::LogLevel::Error));
}

TEST_F(FuncManagerTest, WithoutARegistryGetManagerIsNullAndSaysSo) {
  engine::LogCapture log;
  EXPECT_EQ(FuncManager::GetManager<AudioManager>(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("no FuncManager is registered"));
}

TEST_F(FuncManagerTest, ADestroyedManagerReadsNull) {
  BuildScene();
  // The registry keeps its entry, but the handle in it reads null once the component is gone, so
  // GetManager does not return a dangling pointer.
  engine.DestroyImmediate(audio);
  EXPECT_EQ(FuncManager::GetManager<AudioManager>(), nullptr);
}

}  // namespace
}  // namespace game
