/*
 * Opens package files below one folder once their names pass a check made on the text alone, and
 * remembers each opened package by weak pointer, so its holders decide how long it lives. Closing,
 * counting and the per-frame serving go through that list and pass over packages that are already
 * gone.
 */
#include "engine/assets/AssetPackageStore.h"

#include <algorithm>

#include "engine/assets/AssetPackageKinds.h"

namespace engine {

// Only a reference to the kinds is kept: a table passed in must outlive the store, and kinds
// registered later count for later opens.
AssetPackageStore::AssetPackageStore(std::filesystem::path folder, const AssetPackageKinds* kinds)
    : folder_(std::move(folder)), kinds_(kinds ? *kinds : AssetPackageKinds::Global()) {}

std::string AssetPackageStore::CheckPackageName(std::string_view name) {
  if (name.empty()) return "a package name is empty";
  const std::string quoted = "package name \"" + std::string(name) + "\"";
  if (name.find('\0') != std::string_view::npos) return quoted + " holds a NUL character";
  if (name.front() == '/' || name.front() == '\\')
    return quoted + " is absolute; name packages relative to the packages folder";
  if (name.find(':') != std::string_view::npos)
    return quoted + " names a drive or a stream (\":\"); name packages relative to the folder";
  std::size_t begin = 0;
  // The "<=" gives a trailing separator one more turn: for "a/" the first part is "a", then begin
  // is 2, equal to the size, and the empty part found there is refused.
  while (begin <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("/\\", begin), name.size());
    const std::string_view part = name.substr(begin, end - begin);
    if (part.empty()) return quoted + " has an empty part (\"//\" or a trailing \"/\")";
    if (part == "." || part == "..")
      return quoted + " has a \"" + std::string(part) +
             "\" part; packages may not reach outside the packages folder";
    begin = end + 1;
  }
  return {};
}

std::shared_ptr<AssetPackage> AssetPackageStore::Open(std::string_view name, std::string& error) {
  if (std::string why = CheckPackageName(name); !why.empty()) {
    error = why;
    return nullptr;
  }
  // Joining an absolute path would drop folder_ altogether, so the name check has to come first.
  const std::filesystem::path file = folder_ / std::filesystem::path(std::string(name));
  if (!std::filesystem::is_regular_file(file)) {
    error = "package \"" + std::string(name) + "\": no file " + file.string() +
            " (packages are read from " + folder_.string() + ")";
    return nullptr;
  }
  std::shared_ptr<AssetPackage> package =
      AssetPackage::Open(file, std::string(name), kinds_, error);
  if (package) {
    // Dropping expired entries at each successful open keeps the list from growing with packages
    // nobody holds any more.
    std::erase_if(opened_, [](const std::weak_ptr<AssetPackage>& p) { return p.expired(); });
    opened_.push_back(package);
  }
  return package;
}

void AssetPackageStore::CloseAll(bool releaseLoaded) {
  // The list is moved out first, so a package opened while these close goes into the fresh list
  // and cannot disturb the loop.
  auto opened = std::move(opened_);
  opened_.clear();
  for (auto& weak : opened)
    if (auto package = weak.lock()) package->Close(releaseLoaded);
}

std::size_t AssetPackageStore::OpenCount() const {
  return static_cast<std::size_t>(std::count_if(opened_.begin(), opened_.end(), [](const auto& p) {
    auto package = p.lock();
    return package && package->IsOpen();
  }));
}

void AssetPackageStore::RoutinePhase() {
  // Held while served: what a finished request calls may open or close packages.
  std::vector<std::shared_ptr<AssetPackage>> live;
  for (auto& weak : opened_)
    if (auto package = weak.lock()) live.push_back(std::move(package));
  for (auto& package : live) package->CompletePending();
}

}  // namespace engine
