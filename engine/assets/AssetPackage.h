#pragma once
// One opened asset package: a file of ours holding named assets, each with a
// kind and its data,
//
//   {"package": "_data/playerdata.asset",
//    "assets": {"PlayerData": {"kind": "playerdata", "data": { ... }}}}
//
// Opening reads and checks the file's layout (every entry has a known kind and
// a data value); an asset's data is turned into its object only when the
// asset is first loaded, and the object is kept for later loads until the
// package is closed. Loads that do not wait are served on a later frame
// through CompletePending, which the package store calls once per frame: a
// request is read in the serving after the one that followed it, so never in
// the frame it was made in.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetPackageRequest.h"
#include "engine/assets/PackagedAsset.h"

namespace engine {

class AssetPackageKinds;

class AssetPackage {
 public:
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  /// Opens the package file `file` under the name `name`; null with `error`
  /// saying what was wrong (missing file, bad JSON, unknown kind) and where.
  static std::shared_ptr<AssetPackage> Open(const std::filesystem::path& file, std::string name,
                                            const AssetPackageKinds& kinds, std::string& error);

  /// The name the package was opened under (relative to the packages folder).
  const std::string& Name() const { return name_; }
  /// False once closed: every load then fails.
  bool IsOpen() const { return open_; }
  /// Every asset name in the package, sorted.
  std::vector<std::string> AssetNames() const;

  /// The asset `name`, whatever its type; empty with `error` when it cannot be had.
  PackagedAsset LoadAsset(std::string_view name, std::string& error);
  /// The asset `name` if it is of `type`; empty with `error` otherwise.
  PackagedAsset LoadAsset(std::string_view name, std::type_index type, std::string& error);
  /// Asks for the asset `name` (of `type` when given), read in a later frame's serving.
  std::shared_ptr<AssetPackageRequest> LoadAssetAsync(std::string_view name,
                                                      std::optional<std::type_index> type);
  /// One serving (once per frame): reads the requests asked for before the last
  /// serving; true while some still wait.
  bool CompletePending();
  /// Closes the package: waiting requests end empty; `releaseLoaded` also drops
  /// the objects it keeps (holders of an object keep theirs).
  void Close(bool releaseLoaded);

 private:
  struct Entries;
  AssetPackage(std::string name, std::unique_ptr<Entries> entries);

  std::string name_;
  std::unique_ptr<Entries> entries_;
  std::vector<std::shared_ptr<AssetPackageRequest>> pending_;
  std::int64_t servings_ = 0;  // CompletePending calls so far
  bool open_ = true;
};

}  // namespace engine
