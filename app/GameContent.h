#pragma once
// Loads what the game runs on into an engine set up by StandardEngine::Install:
// the game's component types, the content folder (materials, meshes, sounds,
// sprites, prefabs) and the scene with its collision matrix. Shared by the
// headless runner and the window.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class GameContent {
 public:
  /// The content folder: `flag` when given, else PLUGS_CONTENT, else the first of
  /// ContentFolderPlaces that holds a content folder; empty when none does.
  static std::filesystem::path ContentFolder(const std::string& flag);
  /// Where the game looks for its content when none is named: the installed data folder,
  /// found from the binary's own place through the install's layout (share/plugpuzzle
  /// beside bin/, share/games/plugpuzzle beside games/), then the source tree's when the
  /// binary runs from the build tree.
  static std::vector<std::filesystem::path> ContentFolderPlaces();
  /// The scene to start: `flag` when given, else scenes/main.json of the content
  /// folder when there is one, else the demo scene.
  static std::filesystem::path ScenePath(const std::filesystem::path& content,
                                         const std::string& flag);
  /// Whether the content folder and the scene file can be read, before anything else starts;
  /// false with `error` saying which could not and where the game looked.
  static bool Check(const std::filesystem::path& content, const std::filesystem::path& scene,
                    std::string& error);
  /// Registers the game's component types, reads the content folder, loads the scene.
  /// False with `error` saying what was refused and where; the scene is then empty.
  static bool Load(engine::Engine& engine, const std::filesystem::path& content,
                   const std::filesystem::path& scene, std::string& error);
};

}  // namespace app
