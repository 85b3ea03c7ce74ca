#pragma once
// Loads what the game runs on into an engine set up by StandardEngine::Install:
// the game's component types, the content folder (materials, meshes, sounds,
// sprites, prefabs) and the scene with its collision matrix. Shared by the
// headless runner and the window.

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class GameContent {
 public:
  /// The content folder: `flag` when given, else PLUGS_CONTENT, else the installed one
  /// (share/plugpuzzle/content beside the binary's bin/), else the source tree's.
  static std::filesystem::path ContentFolder(const std::string& flag);
  /// The scene to start: `flag` when given, else scenes/main.json of the content
  /// folder when there is one, else the demo scene.
  static std::filesystem::path ScenePath(const std::filesystem::path& content,
                                         const std::string& flag);
  /// Registers the game's component types, reads the content folder, loads the scene.
  /// False with `error` saying what was refused and where; the scene is then empty.
  static bool Load(engine::Engine& engine, const std::filesystem::path& content,
                   const std::filesystem::path& scene, std::string& error);
};

}  // namespace app
