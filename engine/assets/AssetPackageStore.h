#pragma once
// The engine's door to the asset packages of the application: it opens
// package files by name from one read-only packages folder, reads them with
// the registered asset kinds, keeps track of every package it opened so that
// all can be closed at once, and, in the routine phase of each frame, serves
// the asset loads that did not wait. It caches nothing itself: keeping opened
// packages for reuse is the caller's choice.
//
// Package names are paths relative to the folder with "/" between parts
// ("_data/playerdata.asset"). A name that would reach outside the folder (an
// absolute path, a drive, a ".." part) or has empty parts is refused before
// any file is touched.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/EngineService.h"

namespace engine {

class AssetPackageKinds;

class AssetPackageStore : public EngineService {
 public:
  /// A store over `folder`, reading with `kinds` (the program's by default).
  explicit AssetPackageStore(std::filesystem::path folder,
                             const AssetPackageKinds* kinds = nullptr);

  /// The packages folder.
  const std::filesystem::path& Folder() const { return folder_; }
  /// Why `name` is no acceptable package name, or an empty text when it is.
  static std::string CheckPackageName(std::string_view name);

  /// Opens the package `name`; null with `error` when the name is refused or the
  /// file cannot be read. Each call opens the file anew.
  std::shared_ptr<AssetPackage> Open(std::string_view name, std::string& error);
  /// Closes every package this store opened and still alive.
  void CloseAll(bool releaseLoaded);
  /// How many opened packages are still open.
  std::size_t OpenCount() const;

  /// Serves waiting asset loads asked for in earlier frames.
  void RoutinePhase() override;

 private:
  std::filesystem::path folder_;
  const AssetPackageKinds& kinds_;
  std::vector<std::weak_ptr<AssetPackage>> opened_;
};

}  // namespace engine
