/*
 * Finds the content folder and the scene file, checks that both can be read, and loads them into
 * an engine. ContentFolder and ScenePath only choose paths, Check turns a bad choice into a
 * message, and Load does the work that changes the engine. Load needs an engine that already has
 * an AssetLibrary. Its order is component types, content folder, package store, scene, collision
 * matrix, and the first step that fails ends it with the message in `error`.
 */
#include "app/GameContent.h"

#include <cstdlib>

#include "app/demo/DemoComponents.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackageStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/ContentError.h"
#include "engine/fields/ContentFile.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameComponents.h"

namespace app {

namespace {

#ifndef PLUGS_DATA_FROM_BIN
// Relative to the binary's own folder, not to the working directory; a build for another install
// layout can define its own value.
#define PLUGS_DATA_FROM_BIN "../share/plugpuzzle"
#endif

// Whether `path` lies inside `folder` (both made absolute and plain first).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code ec;
  const auto p = std::filesystem::weakly_canonical(path, ec);
  const auto f = std::filesystem::weakly_canonical(folder, ec);
  // An empty folder would leave the loop below nothing to compare, and every path would count as
  // inside.
  if (ec || f.empty()) return false;
  auto pi = p.begin();
  // Whole path parts are compared, so /a/build2 is not inside /a/build, while /a/build itself is.
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi)
    if (pi == p.end() || *pi != *fi) return false;
  return true;
}

}  // namespace

std::vector<std::filesystem::path> GameContent::ContentFolderPlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  // On Linux this link names the running binary. If it cannot be read the list stays empty, and
  // Check words its message for that case.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // With the default value a binary in /opt/g/bin gives /opt/g/bin/../share/plugpuzzle/content,
    // which becomes /opt/g/share/plugpuzzle/content.
    places.push_back((self.parent_path() / PLUGS_DATA_FROM_BIN / "content").lexically_normal());
#ifdef PLUGS_BUILD_DIR
    // The source tree is the content of a binary that has not been installed only: an
    // installed copy must never read (or depend on) the tree it was built from.
    if (IsInside(self, PLUGS_BUILD_DIR)) places.emplace_back(PLUGS_CONTENT_DIR);
#endif
  }
  return places;
}

std::filesystem::path GameContent::ContentFolder(const std::string& flag) {
  // A folder named by flag or environment is returned untested, so a wrong one ends in Check's
  // message instead of being replaced by a folder found elsewhere.
  if (!flag.empty()) return flag;
  if (const char* env = std::getenv("PLUGS_CONTENT"); env && *env) return env;
  for (const std::filesystem::path& place : ContentFolderPlaces()) {
    std::error_code ec;
    if (std::filesystem::is_directory(place / "scenes", ec)) return place;
  }
  return {};
}

std::filesystem::path GameContent::ScenePath(const std::filesystem::path& content,
                                             const std::string& flag) {
  if (!flag.empty()) return flag;
  const auto main = content / "scenes" / "main.json";
  if (std::filesystem::exists(main)) return main;
  return content / "scenes" / "demo.json";
}

bool GameContent::Check(const std::filesystem::path& content, const std::filesystem::path& scene,
                        std::string& error) {
  if (content.empty()) {
    error = "the game's content was not found; looked in";
    const auto places = ContentFolderPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) error += (i ? ", " : " ") + places[i].string();
    if (places.empty()) error += " no place (the binary's own folder is unknown)";
    error += " (give the folder with --content DIR)";
    return false;
  }
  if (!std::filesystem::is_directory(content)) {
    error = "the content folder " + content.string() +
            " does not exist (give another one with --content DIR)";
    return false;
  }
  try {
    engine::CheckContentFile(scene);
  } catch (const engine::ContentError& e) {
    error = e.Describe(scene.string());
    return false;
  }
  return true;
}

bool GameContent::Load(engine::Engine& engine, const std::filesystem::path& content,
                       const std::filesystem::path& scene, std::string& error) {
  if (!engine.FindService<engine::AssetLibrary>()) {
    error =
        "the engine has no asset library to load the content into: call "
        "engine::StandardEngine::Install on it before loading the game content";
    return false;
  }
  // The engine's own types came with StandardEngine::Install; the game adds its own.
  game::RegisterGameComponents();
  RegisterDemoComponents(engine::ComponentRegistry::Global());

  // Load does not rely on its caller for this, although GameBoot::Prepare runs the same check
  // earlier, before a window opens.
  if (!Check(content, scene, error)) return false;
  // Level templates are prefabs of their own folder, beside the interface pieces.
  auto& library = engine.Service<engine::AssetLibrary>();
  library.AddPrefabFolder("levels");
  const engine::ContentLoadReport report = library.LoadContent(content);
  if (!report.Ok()) {
    // The first error alone is passed on, as `error` holds one message.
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
  // A scene without a matrix leaves the physics world's own in place.
  if (!result.collisionMatrix.is_null()) {
    try {
      engine.Service<engine::PhysicsWorld>().SetCollisionMatrix(
          engine::CollisionMatrix::FromJson(result.collisionMatrix));
    } catch (const engine::FieldError& e) {
      // The pointer counts from the matrix value, so the prefix makes it count from the scene
      // file's root: /2 becomes /collisionMatrix/2.
      error = scene.string() + ": /collisionMatrix" + e.Pointer() + ": " + e.what();
      // The scene is already loaded here, so a new one takes its place to leave no refused scene
      // behind.
      engine.NewScene("Scene");
      return false;
    }
  }
  return true;
}

}  // namespace app
