/*
 * Gathers the node references and follow-up actions of a file while it is read, and settles them
 * once its nodes exist. ResolveNode and AfterReferences queue work with the pointer and label
 * current at that moment; ResolveAll later walks each path from the top nodes, hands the node over
 * and runs the actions last. SetPointer, EnterPointer and LeavePointer move the position that
 * errors name. Prefab and asset lookups are not queued but go straight to the library.
 */
#include "engine/assets/SceneLoadContext.h"

#include <exception>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/fields/NameSuggestions.h"

namespace engine {

namespace {

// What the author might have meant: close names when there are some, else the
// names there are (a few of them).
std::string Candidates(std::string_view wanted, const std::vector<std::string>& names,
                       const char* what) {
  if (names.empty()) return " (there are no " + std::string(what) + ")";
  std::string close = CloseNamesNote(wanted, names);
  if (!close.empty()) return close;
  // Twelve names with no close match show the first ten, followed by ", ...".
  constexpr std::size_t kShown = 10;
  std::vector<std::string> shown(
      names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(kShown, names.size())));
  return " (" + std::string(what) + ": " + JoinNames(shown) +
         (names.size() > kShown ? ", ..." : "") + ")";
}

// Walks `path` from the nodes `first` names (the file's top nodes when `from` is
// null, else the children of `from`). Messages are only built on failure:
// references are many and nearly all of them fine.
Node* Walk(const std::vector<Node*>* first, const Node* from, std::string_view path,
           std::string& error) {
  if (path.empty()) {
    error = "expected a node path, found an empty text";
    return nullptr;
  }
  const auto quoted = [path] {
    std::string out(1, '"');
    out.append(path);
    out += '"';
    return out;
  };
  std::string_view rest = path;
  // Each turn settles one name: for "Hud/Bar" the first finds Hud among the starting nodes, then
  // `from` becomes Hud and Bar is sought among its children.
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    // Catches a leading, doubled or trailing "/": after the slash of "Hud/" the rest is empty.
    if (name.empty()) {
      error = "path " + quoted() + " has an empty name; join names with single '/'";
      return nullptr;
    }
    Node* found = nullptr;
    int count = 0;
    // Counts on past the first match, so a name shared by siblings is refused instead of silently
    // meaning the first of them.
    const auto consider = [&](Node* node) {
      if (node->Name() != name) return;
      if (!found) found = node;
      ++count;
    };
    if (from)
      for (const auto& child : from->Children()) consider(child.get());
    else
      for (Node* top : *first) consider(top);
    if (count != 1) {
      const bool top = from == nullptr;
      const std::string owner = top ? "this file" : "node \"" + from->Name() + "\"";
      if (count == 0) {
        std::vector<std::string> names;
        if (from)
          for (const auto& child : from->Children()) names.push_back(child->Name());
        else
          for (const Node* node : *first) names.push_back(node->Name());
        error = "dangling reference " + quoted() + ": " + owner + " has no " +
                (top ? "top node" : "child") + " \"" + std::string(name) + "\"" +
                Candidates(name, names, top ? "top nodes" : "children");
      } else {
        error = "ambiguous reference " + quoted() + ": " + owner + " has " + std::to_string(count) +
                " " + (top ? "top nodes" : "children") + " named \"" + std::string(name) +
                "\"; give them distinct names";
      }
      return nullptr;
    }
    // Without a further slash, `name` was the whole rest, so this node is the end of the path.
    if (slash == std::string_view::npos) return found;
    rest = rest.substr(slash + 1);
    from = found;
  }
}

}  // namespace

SceneLoadContext::SceneLoadContext(AssetLibrary& library) : library_(library) {}

// `assign` later receives the node found and returns an empty text to accept it or the reason for
// refusing it.
void SceneLoadContext::ResolveNode(const std::string& path,
                                   std::function<std::string(Node*)> assign) {
  paths_.push_back({path, std::move(assign), CurrentPointer(), label_});
}

Node* SceneLoadContext::FindPrefab(const std::string& name) {
  // Asked before the library is searched, so a prefab that leads back to itself is reported as a
  // loop. With A and B being loaded in that order, a request for A gives "A -> B -> A".
  if (library_.IsPrefabLoading(name)) {
    std::string chain;
    for (const std::string& loading : library_.PrefabsLoading()) chain += loading + " -> ";
    throw FieldError("expected a prefab that does not contain itself: " + chain + name);
  }
  // A null result means the library found nothing and recorded no failure; a prefab that was
  // refused throws with its reason instead.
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

void SceneLoadContext::EnterPointer(const std::string& step) {
  steps_.push_back(step);
}

void SceneLoadContext::LeavePointer() {
  // A leave without a matching enter does nothing, as popping an empty vector would be undefined.
  if (!steps_.empty()) steps_.pop_back();
}

std::vector<std::string> SceneLoadContext::PrefabNames() {
  return library_.PrefabNames();
}

std::vector<std::string> SceneLoadContext::AssetNames(std::type_index kind) {
  return library_.Names(kind);
}

void SceneLoadContext::SetPointer(std::string pointer, std::string label) {
  base_ = std::move(pointer);
  label_ = std::move(label);
  // The steps were relative to the old base and would give false positions below the new one.
  steps_.clear();
}

// Base "/nodes/0" with the steps "light" and "target" gives "/nodes/0/light/target"; steps are
// joined as given, without escaping.
std::string SceneLoadContext::CurrentPointer() const {
  std::string out = base_;
  for (const std::string& step : steps_) out += "/" + step;
  return out;
}

void SceneLoadContext::ResolveAll(const std::vector<Node*>& tops) {
  const auto labelled = [](const std::string& label, const std::string& message) {
    return label.empty() ? message : label + ": " + message;
  };
  // All paths are settled before the first action runs, so an action can rely on every reference
  // being assigned. `assign` must not queue another path, since growing the vector would break
  // this loop.
  for (PendingPath& pending : paths_) {
    std::string error;
    Node* node = WalkPath(tops, pending.path, error);
    if (!node) throw ContentError(pending.pointer, labelled(pending.label, error));
    const std::string refused = pending.assign(node);
    if (!refused.empty())
      throw ContentError(pending.pointer,
                         labelled(pending.label, "reference \"" + pending.path + "\": " + refused));
  }
  paths_.clear();
  for (PendingAction& pending : actions_) {
    // A std::exception is thrown on as a ContentError with the position where the action was
    // queued; PrefabNestingTooDeep is not one and passes through untouched.
    try {
      pending.action();
    } catch (const std::exception& e) {
      throw ContentError(pending.pointer, labelled(pending.label, e.what()));
    }
  }
  actions_.clear();
}

Node* SceneLoadContext::WalkPath(const std::vector<Node*>& tops, std::string_view path,
                                 std::string& error) {
  return Walk(&tops, nullptr, path, error);
}

// The path begins with the name of a child of `start`, not with that of `start` itself.
Node* SceneLoadContext::WalkBelow(const Node& start, std::string_view path, std::string& error) {
  return Walk(nullptr, &start, path, error);
}

}  // namespace engine
