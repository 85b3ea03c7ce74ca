#pragma once
// The engine's store of named content: shared assets of any kind (materials,
// meshes, sprites, clips, ...) kept type-erased by kind and name, and prefabs
// (detached node trees, level templates among them) by name. It reads a
// content folder: every registered kind loader reads the files of its folder
// (the render code registers how content/materials/*.json are read), then the
// prefabs of content/prefabs/ are loaded, each one as soon as another needs it.
// Scene files reach everything here by name through the loader's LoadContext.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/ContentError.h"
#include "engine/core/EngineService.h"
#include "engine/core/Node.h"
#include "engine/fields/ComponentRegistry.h"

namespace engine {

class AssetLibrary;

/// One file handed to a kind loader.
struct AssetFile {
  std::filesystem::path path;
  /// The file name without its extension: the name the asset is known by.
  std::string name;
  AssetLibrary& library;
};

/// How the files of one content folder are read.
struct AssetFolderLoader {
  /// Folder below the content folder ("materials").
  std::string folder;
  /// File name ending read from it (".json").
  std::string extension = ".json";
  /// Reads one file and adds what it holds to the library; throws (ContentError,
  /// or any std::exception with a message) to refuse the file.
  std::function<void(const AssetFile& file)> load;
};

/// What LoadContent did: every refused file with its message.
struct ContentLoadReport {
  std::vector<std::string> errors;
  /// Files the kind loaders read, and prefabs loaded.
  std::size_t assetFiles = 0;
  std::size_t prefabs = 0;
  bool Ok() const { return errors.empty(); }
};

class AssetLibrary : public EngineService {
 public:
  /// A library whose prefabs are read with the component types of `registry`.
  explicit AssetLibrary(const ComponentRegistry& registry = ComponentRegistry::Global());
  ~AssetLibrary() override;
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  /// The component types prefabs and scenes loaded with this library use.
  const ComponentRegistry& Registry() const { return registry_; }

  // --- shared assets ---------------------------------------------------------
  /// Adds (or replaces) an asset; files name its kind by A::AssetKind() when A has one.
  template <class A>
  void Add(const std::string& name, std::shared_ptr<A> asset) {
    Add(std::type_index(typeid(A)), KindNameOf<A>(), name,
        std::static_pointer_cast<void>(std::move(asset)));
  }
  /// The asset of type A with this name, or null.
  template <class A>
  std::shared_ptr<A> Find(const std::string& name) const {
    return std::static_pointer_cast<A>(Find(std::type_index(typeid(A)), name));
  }
  /// The type-erased form of Add; `kindName` may be empty.
  void Add(std::type_index kind, const std::string& kindName, const std::string& name,
           std::shared_ptr<void> asset);
  /// The type-erased form of Find (what the scene loader asks).
  std::shared_ptr<void> Find(std::type_index kind, const std::string& name) const;
  /// Every asset name of a kind, sorted.
  std::vector<std::string> Names(std::type_index kind) const;
  /// The kind files call `kindName` ("material"), if any asset or loader uses it.
  std::optional<std::type_index> KindNamed(std::string_view kindName) const;
  /// Every kind name files may use, sorted.
  std::vector<std::string> KindNames() const;

  // --- prefabs -----------------------------------------------------------------
  /// Keeps a detached tree as the prefab `name` (replacing one of that name) and returns it.
  Node* AddPrefab(const std::string& name, std::unique_ptr<Node> root);
  /// The prefab with this name, or null; during LoadContent a prefab not yet read is read now.
  Node* FindPrefab(std::string_view name);
  /// Every prefab name, sorted (those LoadContent has still to read included).
  std::vector<std::string> PrefabNames() const;
  /// Whether the prefab is being read right now (a reference to it would be a cycle).
  bool IsPrefabLoading(std::string_view name) const;
  /// The prefabs being read, outermost first ("Level1", "Plug").
  const std::vector<std::string>& PrefabsLoading() const { return loading_; }
  /// Why the content folder's prefab `name` was refused, or an empty text.
  std::string PrefabFailure(std::string_view name) const;

  // --- content folders -----------------------------------------------------------
  /// Adds a loader for the files of one folder; loaders run in the order added.
  void RegisterFolderLoader(AssetFolderLoader loader);
  /// Adds a loader whose `read` turns one file into one asset named after the file.
  template <class A>
  void RegisterKindLoader(std::string folder, std::string extension,
                          std::function<std::shared_ptr<A>(const AssetFile&)> read) {
    if (!KindNameOf<A>().empty())
      kindNames_.insert_or_assign(KindNameOf<A>(), std::type_index(typeid(A)));
    RegisterFolderLoader({std::move(folder), std::move(extension), [read](const AssetFile& file) {
                            std::shared_ptr<A> asset = read(file);
                            if (!asset)
                              throw ContentError("", "the loader made nothing of this file");
                            file.library.Add<A>(file.name, std::move(asset));
                          }});
  }
  /// Adds a folder (below the content folder) whose *.json files, in any subfolder,
  /// are prefabs; "prefabs" is there from the start.
  void AddPrefabFolder(std::string folder);
  /// Reads a content folder: kind loaders first, then prefabs. A refused file is
  /// left out and reported (and logged); everything else is kept.
  ContentLoadReport LoadContent(const std::filesystem::path& contentFolder);

  // --- for kind loaders -------------------------------------------------------------
  /// The JSON of a content file, strictly parsed (throws ContentError).
  static Json ReadJson(const AssetFile& file);
  /// Fills a struct with a Describe from an object, with asset and prefab names
  /// looked up here (throws ContentError with the pointer of the bad value).
  template <class S>
  void ReadFields(const Json& j, S& out) {
    AssetLoadContext ctx(*this);
    try {
      FieldCodec<S>::Read(j, out, ctx);
    } catch (const FieldError& e) {
      throw ContentError(e.Pointer(), e.what());
    }
  }

 private:
  template <class A>
  static std::string KindNameOf() {
    if constexpr (detail::HasAssetKind<A>::value)
      return std::string(A::AssetKind());
    else
      return std::string();
  }
  void LoadPendingPrefab(const std::string& name);

  const ComponentRegistry& registry_;
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> assets_;
  std::map<std::string, std::type_index, std::less<>> kindNames_;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> prefabs_;
  std::map<std::string, std::filesystem::path, std::less<>> pendingPrefabs_;
  std::map<std::string, std::string, std::less<>> prefabFailures_;
  std::vector<std::string> loading_;
  std::vector<AssetFolderLoader> folderLoaders_;
  std::vector<std::string> prefabFolders_{"prefabs"};
  ContentLoadReport* report_ = nullptr;  // the LoadContent running, if any
};

}  // namespace engine
