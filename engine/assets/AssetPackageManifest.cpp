/*
 * Turns a manifest's JSON into a map from package name to direct dependencies and answers every
 * query from that map. FromJson refuses data of the wrong shape and gives the JSON pointer of a
 * bad list or entry. It does not require a dependency to be listed itself; the queries treat an
 * unlisted package as one that needs nothing.
 */
#include "engine/assets/AssetPackageManifest.h"

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/fields/FieldCodec.h"
#include "engine/fields/StrictJson.h"

namespace engine {

std::shared_ptr<AssetPackageManifest> AssetPackageManifest::FromJson(const nlohmann::json& data) {
  if (!data.is_object() || !data.contains("packages"))
    throw FieldError("expected an object {\"packages\": {\"name\": [\"dependency\", ...]}}");
  const nlohmann::json& packages = data.at("packages");
  if (!packages.is_object()) throw FieldError("expected an object of package names", "/packages");
  auto manifest = std::make_shared<AssetPackageManifest>();
  for (const auto& [name, list] : packages.items()) {
    // Package names may hold "/", which would otherwise read as a further step of the pointer.
    const std::string pointer = "/packages/" + EscapePointerStep(name);
    if (!list.is_array())
      throw FieldError("expected a list of the package names \"" + name + "\" needs", pointer);
    std::vector<std::string> dependencies;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string())
        throw FieldError("expected a package name (a text)", pointer + "/" + std::to_string(i));
      dependencies.push_back(list[i].get<std::string>());
    }
    manifest->SetDependencies(name, std::move(dependencies));
  }
  return manifest;
}

void AssetPackageManifest::SetDependencies(const std::string& package,
                                           std::vector<std::string> dependencies) {
  dependencies_.insert_or_assign(package, std::move(dependencies));
}

std::vector<std::string> AssetPackageManifest::GetDirectDependencies(
    std::string_view package) const {
  const auto it = dependencies_.find(package);
  return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

// With a: [b, c], b: [c] and c: [a], asking for a visits b, then c, whose a is already seen; c is
// added, then b, and a's own c is skipped, giving c, b.
std::vector<std::string> AssetPackageManifest::GetAllDependencies(std::string_view package) const {
  std::vector<std::string> order;
  std::set<std::string, std::less<>> seen{std::string(package)};
  // Depth first, each package listed after what it needs; `seen` also stops cycles.
  std::function<void(std::string_view)> visit = [&](std::string_view name) {
    const auto it = dependencies_.find(name);
    if (it == dependencies_.end()) return;
    for (const std::string& dependency : it->second) {
      // Marked before the recursion: marking afterwards would let a cycle such as b -> c -> b
      // recurse without end.
      if (!seen.insert(dependency).second) continue;
      visit(dependency);
      order.push_back(dependency);
    }
  };
  visit(package);
  return order;
}

std::vector<std::string> AssetPackageManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, dependencies] : dependencies_) names.push_back(name);
  return names;
}

}  // namespace engine
