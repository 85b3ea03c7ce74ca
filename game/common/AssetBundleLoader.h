#pragma once
// Opens the application's asset packages on demand, each together with every
// package it depends on (the main package's manifest says which), keeps each
// opened package for reuse, and loads named assets from them at once or over
// later frames. Packages are read from the engine's package store; a package
// that could not be opened is remembered as an empty entry and not tried again
// until it is unloaded. Nothing here throws: every failure is one error line
// in the log that names the package and the asset, and the load gives nothing.
//
// Decisions: a package name from a caller or from the manifest that would
// leave the packages folder is refused (logged, never opened, not cached); a
// missing or broken main package fails every load with a log line, and is
// tried again only after AssetBundleUnLoadAll; a synchronous load from an empty
// package returns an empty asset after its log line.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetPackageManifest.h"
#include "engine/assets/PackagedAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Routine.h"

namespace engine {
class AssetPackageStore;
}

namespace game {

class AssetBundleLoader : public engine::Component {
  COMPONENT_TYPE(AssetBundleLoader)

 public:
  /// The program's loader, set when one wakes; null when none lives.
  static AssetBundleLoader* Instance() { return instance_.Get(); }

  /// Opened packages by name; an empty entry is a package that failed to open.
  std::map<std::string, std::shared_ptr<engine::AssetPackage>, std::less<>> abCache;
  /// The main package, empty until first needed.
  std::shared_ptr<engine::AssetPackage> mainAB;
  /// The main package's list of every package's dependencies.
  std::shared_ptr<engine::AssetPackageManifest> mainManifest;

  /// Creation: becomes the program's loader with an empty cache.
  void Awake() override;
  /// Teardown: stops being the program's loader.
  void OnDestroy() override;

  /// The packages folder of the application (empty when the engine has no package store).
  std::string basePath() const;
  /// The name of the main package, the file that holds the manifest.
  static constexpr const char* mainABName = "StreamingAssets";

  /// The package `abPath` opened with its dependencies, from the cache when possible.
  std::shared_ptr<engine::AssetPackage> LoadABPackage(std::string_view abPath);

  /// The asset `resName` of package `abName`, of any type; empty on failure.
  engine::PackagedAsset LoadAssetBundle(std::string_view abName, std::string_view resName);
  /// The asset if it is of `type`; empty on failure.
  engine::PackagedAsset LoadAssetBundle(std::string_view abName, std::string_view resName,
                                        std::type_index type);
  /// The asset as a T, or null.
  template <class T>
  std::shared_ptr<T> LoadAssetBundle(std::string_view abName, std::string_view resName) {
    return LoadAssetBundle(abName, resName, std::type_index(typeid(T))).template As<T>();
  }

  /// Opens the package now and hands the asset to the callback on a later frame;
  /// the callback is not called when the package or the asset cannot be had.
  void LoadAssetBundleAsync(std::string_view abName, std::string_view resName,
                            std::function<void(engine::PackagedAsset)> finishLoadObjectHandler);
  /// The same for an asset of `type` only.
  void LoadAssetBundleAsync(std::string_view abName, std::string_view resName, std::type_index type,
                            std::function<void(engine::PackagedAsset)> finishLoadObjectHandler);
  /// The same, typed.
  template <class T>
  void LoadAssetBundleAsync(std::string_view abName, std::string_view resName,
                            std::function<void(std::shared_ptr<T>)> finishLoadObjectHandler) {
    LoadAssetBundleAsync(abName, resName, std::type_index(typeid(T)),
                         [handler = std::move(finishLoadObjectHandler)](
                             engine::PackagedAsset asset) { handler(asset.As<T>()); });
  }

  /// Closes one cached package and forgets it; `isUnLoadRes` also drops its loaded assets.
  void AssetBundleUnLoad(std::string_view abName, bool isUnLoadRes = false);
  /// Closes every package, empties the cache and forgets the main package and manifest.
  void AssetBundleUnLoadAll(bool isUnLoadRes = false);

 private:
  engine::AssetPackageStore* Store() const;
  bool EnsureMainPackage(std::string_view forPackage);
  std::shared_ptr<engine::AssetPackage> OpenIntoCache(const std::string& name);
  void StartAsync(std::string_view abName, std::string_view resName,
                  std::optional<std::type_index> type,
                  std::function<void(engine::PackagedAsset)> handler);
  engine::Routine AwaitAsset(std::shared_ptr<engine::AssetPackageRequest> request,
                             std::string abName,
                             std::function<void(engine::PackagedAsset)> handler);

  bool mainFailed_ = false;  // the main package could not be had; cleared by UnLoadAll
  static inline engine::Ref<AssetBundleLoader> instance_;
};

}  // namespace game
