/*
 * Turns a manifest's JSON into a map from package name to the names it needs, and answers
 * questions about that graph. Reading passes each entry through SetDependencies, then measures the
 * whole graph with LongestChain before handing it out. Both graph walks go depth first on a stack
 * of their own and hold views into the map's strings, so the map must stay unchanged while they
 * run. A name that appears just as a dependency has no map entry and counts as needing nothing.
 */
#include "engine/assets/AssetPackageManifest.h"

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/fields/ContentLimits.h"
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
    // A "/" within a name must be escaped, or it would read as a further step: "_data/a.asset"
    // gives "/packages/_data~1a.asset".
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
  // Checked once every entry is in, since a chain can run through packages listed further down.
  // The head is not counted, so a chain with exactly kMaxPackageChain packages after it still
  // passes.
  if (const auto [package, length] = manifest->LongestChain(); length > kMaxPackageChain)
    throw FieldError("package \"" + package + "\" needs a chain of " + std::to_string(length) +
                         " packages, each needing the next; at most " +
                         std::to_string(kMaxPackageChain) + " are opened in a row",
                     "/packages/" + EscapePointerStep(package));
  return manifest;
}

std::pair<std::string, int> AssetPackageManifest::LongestChain() const {
  // One walk over every package with an explicit stack (a chain may be far longer
  // than the call stack could take), each package's chain length kept once known.
  // A dependency still on the stack closes a cycle and adds nothing, as in
  // GetAllDependencies, which never follows a cycle round.
  std::map<std::string_view, int, std::less<>> length;  // finished packages
  std::set<std::string_view, std::less<>> open;
  std::pair<std::string, int> longest{"", 0};
  for (const auto& [root, unused] : dependencies_) {
    if (length.contains(root)) continue;
    struct Frame {
      std::string_view name;
      std::size_t next = 0;
      int chain = 0;
    };
    std::vector<Frame> stack{{root}};
    open.insert(root);
    while (!stack.empty()) {
      Frame& top = stack.back();
      const auto it = dependencies_.find(top.name);
      if (it != dependencies_.end() && top.next < it->second.size()) {
        // The position moves on before the push, so this frame later resumes at the next name.
        // `top` must not be used after a push, which may move the frames.
        const std::string_view dependency = it->second[top.next++];
        if (const auto done = length.find(dependency); done != length.end())
          top.chain = std::max(top.chain, done->second + 1);
        else if (!open.contains(dependency)) {
          open.insert(dependency);
          stack.push_back({dependency});
        }
        continue;
      }
      const Frame finished = top;
      stack.pop_back();
      open.erase(finished.name);
      length.emplace(finished.name, finished.chain);
      // The comparison is strict, so a manifest where nothing needs anything returns an empty name
      // and 0.
      if (finished.chain > longest.second) longest = {std::string(finished.name), finished.chain};
      // Hands the result up, since the parent has already stepped past this name. With A needing B
      // and B needing C, C ends with 0, B with 1 and A with 2.
      if (!stack.empty()) stack.back().chain = std::max(stack.back().chain, finished.chain + 1);
    }
  }
  return longest;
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

std::vector<std::string> AssetPackageManifest::GetAllDependencies(std::string_view package) const {
  std::vector<std::string> order;
  std::set<std::string, std::less<>> seen{std::string(package)};
  // Depth first, each package listed after what it needs; `seen` also stops cycles.
  // The stack is our own: a manifest built in code is not bounded by the file's limit.
  struct Frame {
    std::string_view name;
    std::size_t next = 0;
  };
  std::vector<Frame> stack{{package}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    const auto it = dependencies_.find(top.name);
    if (it != dependencies_.end() && top.next < it->second.size()) {
      const std::string& dependency = it->second[top.next++];
      // Marking a name when it is pushed lists a shared dependency once. If A needs B and C, and B
      // needs C, the result is C, B: when A comes to C, it is already seen.
      if (seen.insert(dependency).second) stack.push_back({dependency});
      continue;
    }
    const std::string_view finished = top.name;
    stack.pop_back();
    // The last frame popped is the package asked about, which is left out.
    if (!stack.empty()) order.emplace_back(finished);
  }
  return order;
}

std::vector<std::string> AssetPackageManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, dependencies] : dependencies_) names.push_back(name);
  return names;
}

}  // namespace engine
