#pragma once
// Reads scene and prefab files (JSON node trees, see docs/scene-format.md) into
// node trees with their configured components. Loading is strict and all or
// nothing: the tree is built detached, every node path resolved and every
// setter run before anything reaches a scene or the asset library, so a refused
// file leaves both as they were. The message of a refused file names the file,
// the JSON pointer of the bad value and what was expected there.
//
// A loaded scene's components get their creation hooks (Awake, then OnEnable)
// only when the finished tree is added to the scene, in hierarchy order, so
// every one of them has run, with its references in place, before any Start.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldCodec.h"

namespace engine {

class AssetLibrary;
class ComponentRegistry;
struct ComponentType;
class Engine;
class SceneLoadContext;

/// Whether a loaded scene replaces the engine's scene or joins it.
enum class SceneLoadMode {
  /// The current scene is torn down (NewScene) and the file's roots make the new one.
  Single,
  /// The file's roots are added after the current roots; the scene keeps its name.
  Additive,
};

/// What LoadScene made, or why it refused the file.
struct SceneLoadResult {
  /// "<file>: <pointer>: <what was expected>" when refused, else empty.
  std::string error;
  /// The scene's name (the file's "name", else the file name without extension).
  std::string name;
  /// The root nodes added to the scene, in file order.
  std::vector<Ref<Node>> roots;
  /// The file's "collisionMatrix" as written, null when it has none.
  Json collisionMatrix;
  /// The prefabs and assets (by kind name) the file says it needs.
  std::vector<std::string> prefabs;
  std::map<std::string, std::vector<std::string>> assets;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

/// What LoadPrefab made, or why it refused the file.
struct PrefabLoadResult {
  /// "<file>: <pointer>: <what was expected>" when refused, else empty.
  std::string error;
  /// The prefab's name: its file name without extension.
  std::string name;
  /// The prefab's root, owned by the asset library.
  Node* prefab = nullptr;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

class SceneLoader {
 public:
  /// A loader for the engine's scene, with the engine's AssetLibrary service and
  /// the component types of that library's registry.
  explicit SceneLoader(Engine& engine);
  /// A loader with its own library; `engine` may be null when only prefabs are read.
  SceneLoader(Engine* engine, AssetLibrary& library);

  /// Loads a scene file into the engine's scene. A refused file is logged as an error.
  SceneLoadResult LoadScene(const std::filesystem::path& file,
                            SceneLoadMode mode = SceneLoadMode::Single);
  /// The same from a text in memory; `sourceName` stands for the file in messages.
  SceneLoadResult LoadSceneText(std::string_view text, const std::string& sourceName,
                                SceneLoadMode mode = SceneLoadMode::Single);

  /// Loads a prefab file into the asset library under its file name. A refused file is logged.
  PrefabLoadResult LoadPrefab(const std::filesystem::path& file);
  /// The same from a text in memory, kept as the prefab `name`.
  PrefabLoadResult LoadPrefabText(std::string_view text, const std::string& name,
                                  const std::string& sourceName);

 private:
  SceneLoadResult BuildScene(const Json& file, const std::string& defaultName, SceneLoadMode mode,
                             SceneLoadContext& ctx);
  std::unique_ptr<Node> BuildPrefab(const Json& file, const std::string& name,
                                    SceneLoadContext& ctx);
  void CheckNeeds(const Json& file, SceneLoadContext& ctx, std::vector<std::string>& prefabs,
                  std::map<std::string, std::vector<std::string>>& assets);
  std::unique_ptr<Node> BuildNode(const Json& j, const std::string& pointer, SceneLoadContext& ctx,
                                  const std::string* fixedName);
  void ApplyNodeKeys(Node& node, const Json& j, const std::string& pointer, SceneLoadContext& ctx,
                     bool mergeComponents);
  void ApplyComponent(Node& node, const Json& entry, const std::string& pointer,
                      SceneLoadContext& ctx, bool mergeComponents);
  const ComponentType& FindType(const Json& entry, const std::string& pointer) const;

  static constexpr int kMaxNodeDepth = 200;

  Engine* engine_;
  AssetLibrary& library_;
  const ComponentRegistry& registry_;
  int depth_ = 0;  // nesting of the node being built
};

}  // namespace engine
