/*
 * Loads named assets out of packages through a chain of steps: the main package's manifest is
 * obtained first, then the dependencies it lists are opened, then the requested package, then the
 * asset. The synchronous and the callback loads share that chain through LoadABPackage and differ
 * only in how the asset is fetched at the end. The cache, the main package, its manifest and the
 * failure flag are the state that carries over between calls. A null cache entry counts as an
 * answer, so a failed open is repeated only after the entry has been removed.
 */
#include "game/common/AssetBundleLoader.h"

#include "engine/assets/AssetPackageStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/Wait.h"

namespace game {

// The latest loader to wake takes over the shared reference. Only the package cache is emptied
// here; the main package, manifest and failure flag are left as they are.
void AssetBundleLoader::Awake() {
  instance_ = this;
  abCache.clear();
}

void AssetBundleLoader::OnDestroy() {
  // Another loader may have woken since and replaced this one, so the reference is cleared only
  // while it still points here.
  if (instance_.Get() == this) instance_.Reset();
}

// Looked up on each call instead of being kept, so callers must handle null each time: there may
// be no engine or no store service.
engine::AssetPackageStore* AssetBundleLoader::Store() const {
  engine::Engine* engine = GetEngine();
  return engine ? engine->FindService<engine::AssetPackageStore>() : nullptr;
}

std::string AssetBundleLoader::basePath() const {
  const engine::AssetPackageStore* store = Store();
  return store ? store->Folder().string() : std::string();
}

// Makes sure both the main package and its manifest are held, opening them on first need.
// `forPackage` serves only the log text. One failure sets mainFailed_, and later calls then stop
// at that flag without touching the store.
bool AssetBundleLoader::EnsureMainPackage(std::string_view forPackage) {
  // Both are required: LoadABPackage dereferences the manifest without a further check.
  if (mainAB && mainManifest) return true;
  const std::string failure = "AssetBundleLoader: cannot load package \"" +
                              std::string(forPackage) + "\": the main package \"" + mainABName +
                              "\" ";
  if (mainFailed_) {
    engine::Log::Error(failure + "could not be opened before; fix it and unload all packages");
    return false;
  }
  engine::AssetPackageStore* store = Store();
  if (!store) {
    mainFailed_ = true;
    engine::Log::Error(failure +
                       "has nowhere to come from: the engine has no package store (add an "
                       "engine::AssetPackageStore over the content's packages folder)");
    return false;
  }
  std::string error;
  mainAB = store->Open(mainABName, error);
  if (mainAB) {
    mainManifest = mainAB
                       ->LoadAsset(engine::AssetPackageManifest::AssetName,
                                   std::type_index(typeid(engine::AssetPackageManifest)), error)
                       .As<engine::AssetPackageManifest>();
  }
  if (!mainAB || !mainManifest) {
    mainFailed_ = true;
    // The package may have opened while its manifest did not load. Dropping it keeps a half-loaded
    // pair from staying behind.
    mainAB.reset();
    engine::Log::Error(failure + "gives no manifest: " + error);
    return false;
  }
  return true;
}

// Opens one package and records the result under its name, replacing an earlier entry. Callers
// check the name and the cache beforehand, as this method does neither.
std::shared_ptr<engine::AssetPackage> AssetBundleLoader::OpenIntoCache(const std::string& name) {
  std::string error;
  engine::AssetPackageStore* store = Store();
  std::shared_ptr<engine::AssetPackage> package = store ? store->Open(name, error) : nullptr;
  if (!package) engine::Log::Error("AssetBundleLoader: cannot open package: " + error);
  // Stored even when null, because that empty entry is what stops LoadABPackage from trying the
  // same package again.
  abCache.insert_or_assign(name, package);
  return package;
}

// Opens the dependencies before the package itself. The dependency loop runs even when the package
// is already cached, so a dependency that was unloaded separately is opened again. A dependency
// that fails or is refused does not stop the load; the requested package is still tried.
std::shared_ptr<engine::AssetPackage> AssetBundleLoader::LoadABPackage(std::string_view abPath) {
  // CheckPackageName answers with the reason for a refusal, and an empty text means the name is
  // accepted. The check comes first so that a refused name reaches neither the store nor the
  // cache.
  if (std::string why = engine::AssetPackageStore::CheckPackageName(abPath); !why.empty()) {
    engine::Log::Error("AssetBundleLoader: refused to load: " + why);
    return nullptr;
  }
  if (!EnsureMainPackage(abPath)) return nullptr;
  // Held by value: a dependency's name must not change while it is opened.
  const std::shared_ptr<engine::AssetPackageManifest> manifest = mainManifest;
  for (const std::string& dependency : manifest->GetAllDependencies(abPath)) {
    // True for an empty entry as well, so a dependency that failed earlier is skipped.
    if (abCache.contains(dependency)) continue;
    if (std::string why = engine::AssetPackageStore::CheckPackageName(dependency); !why.empty()) {
      engine::Log::Error("AssetBundleLoader: the manifest gives package \"" + std::string(abPath) +
                         "\" a dependency that is refused: " + why);
      continue;
    }
    OpenIntoCache(dependency);
  }
  // The entry found may be null, from an earlier failed open; it is returned as it is, with no new
  // attempt.
  if (const auto it = abCache.find(abPath); it != abCache.end()) return it->second;
  return OpenIntoCache(std::string(abPath));
}

engine::PackagedAsset AssetBundleLoader::LoadAssetBundle(std::string_view abName,
                                                         std::string_view resName) {
  const std::shared_ptr<engine::AssetPackage> package = LoadABPackage(abName);
  if (!package) {
    engine::Log::Error("AssetBundleLoader: no asset \"" + std::string(resName) + "\": package \"" +
                       std::string(abName) + "\" is not available");
    return {};
  }
  std::string error;
  engine::PackagedAsset asset = package->LoadAsset(resName, error);
  if (!asset) engine::Log::Error("AssetBundleLoader: " + error);
  return asset;
}

// Differs from the untyped overload in passing `type` on to the package, which then gives the
// asset only if it matches.
engine::PackagedAsset AssetBundleLoader::LoadAssetBundle(std::string_view abName,
                                                         std::string_view resName,
                                                         std::type_index type) {
  const std::shared_ptr<engine::AssetPackage> package = LoadABPackage(abName);
  if (!package) {
    engine::Log::Error("AssetBundleLoader: no asset \"" + std::string(resName) + "\": package \"" +
                       std::string(abName) + "\" is not available");
    return {};
  }
  std::string error;
  engine::PackagedAsset asset = package->LoadAsset(resName, type, error);
  if (!asset) engine::Log::Error("AssetBundleLoader: " + error);
  return asset;
}

void AssetBundleLoader::LoadAssetBundleAsync(
    std::string_view abName, std::string_view resName,
    std::function<void(engine::PackagedAsset)> finishLoadObjectHandler) {
  StartAsync(abName, resName, std::nullopt, std::move(finishLoadObjectHandler));
}

void AssetBundleLoader::LoadAssetBundleAsync(
    std::string_view abName, std::string_view resName, std::type_index type,
    std::function<void(engine::PackagedAsset)> finishLoadObjectHandler) {
  StartAsync(abName, resName, type, std::move(finishLoadObjectHandler));
}

// Common path of the callback loads; an empty `type` means an asset of any type. The package and
// its dependencies are opened during this call, and only the asset request is left to the routine.
void AssetBundleLoader::StartAsync(std::string_view abName, std::string_view resName,
                                   std::optional<std::type_index> type,
                                   std::function<void(engine::PackagedAsset)> handler) {
  const std::shared_ptr<engine::AssetPackage> package = LoadABPackage(abName);
  if (!package) return;  // LoadABPackage has said why
  // The name is copied into a string because the routine can outlive the caller's string_view.
  engine::StartRoutine(*this, AwaitAsset(package->LoadAssetAsync(resName, type),
                                         std::string(abName), std::move(handler)));
}

// Parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once StartAsync has returned and the routine resumes on a later frame.
engine::Routine AssetBundleLoader::AwaitAsset(std::shared_ptr<engine::AssetPackageRequest> request,
                                              std::string abName,
                                              std::function<void(engine::PackagedAsset)> handler) {
  // Polled rather than waited on with a condition: the request stays owned by this frame alone.
  while (!request->IsDone()) co_await engine::Wait::NextFrame();
  if (!request->Asset()) {
    engine::Log::Error("AssetBundleLoader: package \"" + abName + "\": " + request->Error());
    // Ends without calling the handler, so a caller that needs to know about failure gets only the
    // log line.
    co_return;
  }
  if (handler) handler(request->Asset());
}

// Removes the entry even when it is null, which lets a package that failed be tried again. Its
// dependencies stay cached.
void AssetBundleLoader::AssetBundleUnLoad(std::string_view abName, bool isUnLoadRes) {
  const auto it = abCache.find(abName);
  if (it == abCache.end()) return;
  // This copy keeps the package alive after the erase, so that Close can still be called on it.
  const std::shared_ptr<engine::AssetPackage> package = it->second;
  abCache.erase(it);
  if (package) package->Close(isUnLoadRes);
}

// The store closes the packages first, then the references held here are dropped. Without a store,
// only the references go.
void AssetBundleLoader::AssetBundleUnLoadAll(bool isUnLoadRes) {
  if (engine::AssetPackageStore* store = Store()) store->CloseAll(isUnLoadRes);
  abCache.clear();
  mainAB.reset();
  mainManifest.reset();
  // Lets EnsureMainPackage try the main package again on the next load.
  mainFailed_ = false;
}

}  // namespace game
