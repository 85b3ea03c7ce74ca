#pragma once
// What the main package says about every other package: the packages each
// one needs opened before it (its direct dependencies). AllDependencies walks
// those lists to give every package needed, directly or through others, each
// once and in an order where a package comes after everything it needs. A
// dependency cycle in the file is not followed round: each package is listed
// once, and the package asked about is never listed as its own dependency. A
// file whose chains run longer than kMaxPackageChain is refused when read.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetPackageManifest {
 public:
  /// The asset name the manifest has in the main package.
  static constexpr const char* AssetName = "AssetBundleManifest";
  /// The kind name of the manifest in package files.
  static constexpr const char* KindName = "manifest";

  /// Reads {"packages": {"name": ["dependency", ...], ...}}; throws FieldError on bad data.
  static std::shared_ptr<AssetPackageManifest> FromJson(const nlohmann::json& data);

  /// Records the direct dependencies of a package (replacing what it had).
  void SetDependencies(const std::string& package, std::vector<std::string> dependencies);
  /// The packages `package` names itself; empty for one the manifest does not list.
  std::vector<std::string> GetDirectDependencies(std::string_view package) const;
  /// Every package `package` needs, directly or indirectly, dependencies first.
  std::vector<std::string> GetAllDependencies(std::string_view package) const;
  /// Every package the manifest lists, sorted.
  std::vector<std::string> GetAllAssetBundles() const;
  /// The package at the head of the longest chain of needs, and how many packages follow it.
  std::pair<std::string, int> LongestChain() const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
};

}  // namespace engine
