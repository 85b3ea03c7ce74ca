/*
 * Setting up a run goes through three calls: ContentFolder and ScenePath turn command-line flags
 * into paths, and Load puts what they name into the engine. Load works in dependency order:
 * component types first, because scene files refer to them, then the content library, the package
 * store, the scene and finally the collision matrix the scene carried. The first step that fails
 * ends the load with false and a text in `error`, and the engine keeps whatever earlier steps
 * installed.
 */
#include "app/GameContent.h"

#include <cstdlib>

#include "app/demo/DemoComponents.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackageStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameComponents.h"

namespace app {

// A flag is returned unchecked, so a mistyped folder is reported by Load rather than replaced by a
// fallback.
std::filesystem::path GameContent::ContentFolder(const std::string& flag) {
  if (!flag.empty()) return flag;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("PLUGS_CONTENT"); env && *env) return env;
  // An installed game keeps its content in share/ beside its bin/ folder.
  std::error_code ec;
  // The link resolves to the running binary: /opt/x/bin/plugpuzzle loses two path parts and
  // becomes /opt/x/share/plugpuzzle/content. The error_code overload keeps a failed read from
  // throwing and moves on to the built-in folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = self.parent_path().parent_path() / "share" / "plugpuzzle" / "content";
    // The folder must hold scenes/ to count as installed content.
    if (std::filesystem::is_directory(installed / "scenes", ec)) return installed;
  }
  return PLUGS_CONTENT_DIR;
}

std::filesystem::path GameContent::ScenePath(const std::filesystem::path& content,
                                             const std::string& flag) {
  if (!flag.empty()) return flag;
  const auto main = content / "scenes" / "main.json";
  if (std::filesystem::exists(main)) return main;
  return content / "scenes" / "demo.json";
}

bool GameContent::Load(engine::Engine& engine, const std::filesystem::path& content,
                       const std::filesystem::path& scene, std::string& error) {
  // Checked before anything is registered, as the library is fetched further down without a test.
  if (!engine.FindService<engine::AssetLibrary>()) {
    error =
        "the engine has no asset library to load the content into: call "
        "engine::StandardEngine::Install on it before loading the game content";
    return false;
  }
  // The engine's own types came with StandardEngine::Install; the game adds its own.
  game::RegisterGameComponents();
  RegisterDemoComponents(engine::ComponentRegistry::Global());

  if (!std::filesystem::is_directory(content)) {
    error = "the content folder " + content.string() +
            " does not exist (give another one with --content DIR)";
    return false;
  }
  // Level templates are prefabs of their own folder, beside the interface pieces.
  auto& library = engine.Service<engine::AssetLibrary>();
  // Named before LoadContent, which does the reading.
  library.AddPrefabFolder("levels");
  const engine::ContentLoadReport report = library.LoadContent(content);
  if (!report.Ok()) {
    // One message is passed on even when the report holds several.
    error = report.errors.front();
    return false;
  }

  // Asset packages are opened on demand from the content's packages folder.
  engine.EmplaceService<engine::AssetPackageStore>(content / "packages");

  engine::SceneLoader loader(engine);
  const engine::SceneLoadResult result = loader.LoadScene(scene);
  if (!result) {
    error = result.error;
    return false;
  }
  if (!result.collisionMatrix.is_null()) {
    try {
      engine.Service<engine::PhysicsWorld>().SetCollisionMatrix(
          engine::CollisionMatrix::FromJson(result.collisionMatrix));
    } catch (const engine::FieldError& e) {
      error = scene.string() + ": /collisionMatrix" + e.Pointer() + ": " + e.what();
      // The scene has already been loaded here, so it is replaced to leave an empty one behind the
      // failure.
      engine.NewScene("Scene");
      return false;
    }
  }
  return true;
}

}  // namespace app
