#include "engine/assets/SceneLoadContext.h"

#include <exception>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/NameSuggestions.h"

namespace engine {

namespace {

// What the author might have meant: close names when there are some, else the
// names there are (a few of them).
std::string Candidates(std::string_view wanted, const std::vector<std::string>& names, const char* what) {
  if (names.empty()) return " (there are no " + std::string(what) + ")";
  std::string close = CloseNamesNote(wanted, names);
  if (!close.empty()) return close;
  constexpr std::size_t kShown = 10;
  std::vector<std::string> shown(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(kShown, names.size())));
  return " (" + std::string(what) + ": " + JoinNames(shown) + (names.size() > kShown ? ", ..." : "") + ")";
}

// The nodes a path step chooses from, and how a message names them.
struct Level {
  std::vector<Node*> nodes;
  std::string owner;  // "this file", "node \"Board\""
  bool top = false;   // the file's top nodes rather than someone's children
};

std::vector<Node*> ChildrenOf(const Node& node) {
  std::vector<Node*> out;
  out.reserve(node.ChildCount());
  for (const auto& child : node.Children()) out.push_back(child.get());
  return out;
}

Node* Walk(Level level, std::string_view path, std::string& error) {
  if (path.empty()) {
    error = "expected a node path, found an empty text";
    return nullptr;
  }
  const std::string quoted = "\"" + std::string(path) + "\"";
  std::string_view rest = path;
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty()) {
      error = "path " + quoted + " has an empty name; join names with single '/'";
      return nullptr;
    }
    Node* found = nullptr;
    int count = 0;
    for (Node* node : level.nodes) {
      if (node->Name() != name) continue;
      if (!found) found = node;
      ++count;
    }
    const std::string what = level.top ? "top node" : "child";
    if (count == 0) {
      std::vector<std::string> names;
      for (const Node* node : level.nodes) names.push_back(node->Name());
      error = "dangling reference " + quoted + ": " + level.owner + " has no " + what + " \"" + std::string(name) +
              "\"" + Candidates(name, names, level.top ? "top nodes" : "children");
      return nullptr;
    }
    if (count > 1) {
      error = "ambiguous reference " + quoted + ": " + level.owner + " has " + std::to_string(count) + " " +
              (level.top ? "top nodes" : "children") + " named \"" + std::string(name) +
              "\"; give them distinct names";
      return nullptr;
    }
    if (slash == std::string_view::npos) return found;
    rest = rest.substr(slash + 1);
    level = Level{ChildrenOf(*found), "node \"" + found->Name() + "\"", false};
  }
}

}  // namespace

SceneLoadContext::SceneLoadContext(AssetLibrary& library) : library_(library) {}

void SceneLoadContext::ResolveNode(const std::string& path, std::function<std::string(Node*)> assign) {
  paths_.push_back({path, std::move(assign), CurrentPointer(), label_});
}

Node* SceneLoadContext::FindPrefab(const std::string& name) {
  if (library_.IsPrefabLoading(name)) {
    std::string chain;
    for (const std::string& loading : library_.PrefabsLoading()) chain += loading + " -> ";
    throw FieldError("expected a prefab that does not contain itself: " + chain + name);
  }
  Node* prefab = library_.FindPrefab(name);
  if (!prefab) {
    const std::string failure = library_.PrefabFailure(name);
    if (!failure.empty()) throw FieldError("prefab \"" + name + "\" was refused: " + failure);
  }
  return prefab;
}

std::shared_ptr<void> SceneLoadContext::FindAsset(std::type_index kind, const std::string& name) {
  return library_.Find(kind, name);
}

void SceneLoadContext::AfterReferences(std::function<void()> action) {
  actions_.push_back({std::move(action), CurrentPointer(), label_});
}

void SceneLoadContext::EnterPointer(const std::string& step) { steps_.push_back(step); }

void SceneLoadContext::LeavePointer() {
  if (!steps_.empty()) steps_.pop_back();
}

std::vector<std::string> SceneLoadContext::PrefabNames() { return library_.PrefabNames(); }

std::vector<std::string> SceneLoadContext::AssetNames(std::type_index kind) { return library_.Names(kind); }

void SceneLoadContext::SetPointer(std::string pointer, std::string label) {
  base_ = std::move(pointer);
  label_ = std::move(label);
  steps_.clear();
}

std::string SceneLoadContext::CurrentPointer() const {
  std::string out = base_;
  for (const std::string& step : steps_) out += "/" + step;
  return out;
}

void SceneLoadContext::ResolveAll(const std::vector<Node*>& tops) {
  const auto labelled = [](const std::string& label, const std::string& message) {
    return label.empty() ? message : label + ": " + message;
  };
  for (PendingPath& pending : paths_) {
    std::string error;
    Node* node = WalkPath(tops, pending.path, error);
    if (!node) throw ContentError(pending.pointer, labelled(pending.label, error));
    const std::string refused = pending.assign(node);
    if (!refused.empty())
      throw ContentError(pending.pointer, labelled(pending.label, "reference \"" + pending.path + "\": " + refused));
  }
  paths_.clear();
  for (PendingAction& pending : actions_) {
    try {
      pending.action();
    } catch (const std::exception& e) {
      throw ContentError(pending.pointer, labelled(pending.label, e.what()));
    }
  }
  actions_.clear();
}

Node* SceneLoadContext::WalkPath(const std::vector<Node*>& tops, std::string_view path, std::string& error) {
  return Walk(Level{tops, "this file", true}, path, error);
}

Node* SceneLoadContext::WalkBelow(const Node& start, std::string_view path, std::string& error) {
  return Walk(Level{ChildrenOf(start), "node \"" + start.Name() + "\"", false}, path, error);
}

}  // namespace engine
