/*
 * Keeps the table from kind name to the type and reader of that kind's data; the constructor puts
 * the manifest in first, and later registrations join it in one sorted map.
 */
#include "engine/assets/AssetPackageKinds.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPackageManifest.h"

namespace engine {

AssetPackageKinds::AssetPackageKinds() {
  Register<AssetPackageManifest>(AssetPackageManifest::KindName, &AssetPackageManifest::FromJson);
}

AssetPackageKinds& AssetPackageKinds::Global() {
  static AssetPackageKinds kinds;
  return kinds;
}

void AssetPackageKinds::Add(const std::string& name, std::type_index type, Reader read) {
  kinds_.insert_or_assign(name, Kind{type, std::move(read)});
}

// The pointer stays good while other kinds are added, as map entries do not move; registering the
// same name again changes the kind it points at.
const AssetPackageKinds::Kind* AssetPackageKinds::Find(std::string_view name) const {
  const auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetPackageKinds::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, kind] : kinds_) names.push_back(name);
  return names;
}

}  // namespace engine
