/*
 * Turns JSON text into a detached node tree, then hands the finished tree to a scene or to the
 * asset library. The entry points parse the text and make one SceneLoadContext per file;
 * BuildScene or BuildPrefab checks the top-level keys and needs, recurses through BuildNode, and
 * calls ResolveAll before giving the tree away. The JSON pointer of the current value is passed
 * down as a string, so helpers can throw a ContentError at the exact place. The entry points turn
 * exceptions into a logged result.
 */
#include "engine/assets/SceneLoader.h"

#include <exception>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/DetachedCopy.h"
#include "engine/assets/SceneLoadContext.h"
#include "engine/assets/StrictJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/NameSuggestions.h"

namespace engine {

namespace {

// These lists decide what CheckKeys accepts and also supply the names printed in its message. A
// key that is read further down must be listed here too, or files that use it are refused.
const std::vector<std::string> kSceneKeys = {"name", "nodes", "prefabs", "assets",
                                             "collisionMatrix"};
// There is no "name" key: the caller supplies the prefab's name, and the root node may only repeat
// it.
const std::vector<std::string> kPrefabKeys = {"root", "prefabs", "assets"};
const std::vector<std::string> kNodeKeys = {"name",       "active",   "tag",      "layer",
                                            "position",   "rotation", "scale",    "prefab",
                                            "components", "children", "overrides"};
// An override has no name, prefab or children key, so it can change the state and components of a
// copied node but cannot rename it or add nodes below it.
const std::vector<std::string> kOverrideKeys = {"path",     "active",   "tag",   "layer",
                                                "position", "rotation", "scale", "components"};

// The key is escaped so that it stays a single step: Step("/nodes/0", "a/b") gives
// "/nodes/0/a~1b".
std::string Step(const std::string& pointer, std::string_view key) {
  return pointer + "/" + EscapePointerStep(key);
}
std::string Step(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

/// Refuses keys outside `allowed`; `what` names the object ("a node").
void CheckKeys(const Json& j, const std::string& pointer, const std::vector<std::string>& allowed,
               const char* what) {
  for (const auto& item : j.items()) {
    bool known = false;
    for (const std::string& key : allowed) known = known || key == item.key();
    if (!known)
      throw ContentError(Step(pointer, item.key()), "unknown key \"" + item.key() + "\"" +
                                                        CloseNamesNote(item.key(), allowed) + "; " +
                                                        what + " has: " + JoinNames(allowed));
  }
}

// The error points at the object itself, because a missing key has no value to point at.
void Require(const Json& j, const std::string& pointer, const char* key, const std::string& why) {
  if (!j.contains(key))
    throw ContentError(pointer, "missing key \"" + std::string(key) + "\": " + why);
}

/// Reads `j[key]` (when present) with its codec, errors placed at the key.
template <class T>
bool ReadKey(const Json& j, const char* key, const std::string& pointer, SceneLoadContext& ctx,
             T& out) {
  // Without the key, `out` keeps what the caller put there and the result is false. Callers rely
  // on this to preset a default or to skip a setter.
  const auto it = j.find(key);
  if (it == j.end()) return false;
  const std::string at = Step(pointer, key);
  // Set before the read, because a codec may record a node path in the context, and that record
  // needs this place for an error found later in ResolveAll.
  ctx.SetPointer(at);
  try {
    FieldCodec<T>::Read(*it, out, ctx);
  } catch (const FieldError& e) {
    // The codec's inner steps are appended: a failure at "/1" inside "/nodes/0/position" is
    // reported at "/nodes/0/position/1".
    throw ContentError(at + e.Pointer(), e.what());
  }
  return true;
}

const Json& ArrayAt(const Json& j, const char* key, const std::string& pointer,
                    const char* ofWhat) {
  // Callers check that the key exists first, with Require or contains, since at() throws an
  // exception that carries no JSON pointer. The returned reference points into `j`, so it is valid
  // only as long as `j` is.
  const Json& value = j.at(key);
  if (!value.is_array())
    throw ContentError(Step(pointer, key),
                       "expected an array of " + std::string(ofWhat) + detail::Found(value));
  return value;
}

// Needs "name" to be present: with the key absent, building the message below would itself throw
// from j.at("name").
std::string NodeName(const Json& j, const std::string& pointer, SceneLoadContext& ctx) {
  std::string name;
  ReadKey(j, "name", pointer, ctx, name);
  if (name.empty() || name.find('/') != std::string::npos)
    throw ContentError(
        Step(pointer, "name"),
        "expected a node name, not empty and without '/' (paths join names with '/')" +
            detail::Found(j.at("name")));
  return name;
}

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : SceneLoader(&engine, engine.Service<AssetLibrary>()) {}

// The library is kept by reference and the registry is taken from it, so the library must outlive
// the loader.
SceneLoader::SceneLoader(Engine* engine, AssetLibrary& library)
    : engine_(engine), library_(library), registry_(library.Registry()) {}

// --- entry points ---------------------------------------------------------------

SceneLoadResult SceneLoader::LoadScene(const std::filesystem::path& file, SceneLoadMode mode) {
  std::string text;
  try {
    text = ReadContentFile(file);
  } catch (const ContentError& e) {
    SceneLoadResult refused;
    refused.error = e.Describe(file.string());
    // Only a failed read is logged here. LoadSceneText logs its own refusals, so one refused file
    // gives one message.
    Log::Error(refused.error);
    return refused;
  }
  return LoadSceneText(text, file.string(), mode);
}

SceneLoadResult SceneLoader::LoadSceneText(std::string_view text, const std::string& sourceName,
                                           SceneLoadMode mode) {
  SceneLoadResult result;
  try {
    // Thrown inside the try block, so a loader made without an engine returns an ordinary refused
    // result. The empty pointer stands for the file as a whole.
    if (!engine_) throw ContentError("", "there is no engine to load the scene into");
    const Json file = ParseStrictJson(text);
    SceneLoadContext ctx(library_);
    // The fallback name for a file without "name": "levels/arena.json" gives "arena".
    const std::string defaultName = std::filesystem::path(sourceName).stem().string();
    result = BuildScene(file, defaultName, mode, ctx);
  } catch (const ContentError& e) {
    result = SceneLoadResult{};
    result.error = e.Describe(sourceName);
  } catch (const std::exception& e) {
    // Exceptions that carry no JSON pointer end here, so the message can name only the source. The
    // result is emptied first, as above, and holds nothing but the error.
    result = SceneLoadResult{};
    result.error = sourceName + ": " + e.what();
  }
  if (!result.Ok()) Log::Error(result.error);
  return result;
}

PrefabLoadResult SceneLoader::LoadPrefab(const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  std::string text;
  try {
    text = ReadContentFile(file);
  } catch (const ContentError& e) {
    PrefabLoadResult refused;
    // The name is filled in even for a refused file, so a caller can tell which prefab failed.
    refused.name = name;
    refused.error = e.Describe(file.string());
    Log::Error(refused.error);
    return refused;
  }
  return LoadPrefabText(text, name, file.string());
}

PrefabLoadResult SceneLoader::LoadPrefabText(std::string_view text, const std::string& name,
                                             const std::string& sourceName) {
  PrefabLoadResult result;
  result.name = name;
  try {
    // Checked before parsing, so a name that is already taken is refused without building a tree.
    if (library_.FindPrefab(name))
      throw ContentError(
          "", "a prefab named \"" + name + "\" is already loaded; prefab names must be unique");
    const Json file = ParseStrictJson(text);
    SceneLoadContext ctx(library_);
    std::unique_ptr<Node> root = BuildPrefab(file, name, ctx);
    // The library takes ownership only after BuildPrefab has returned, with all paths resolved.
    // Any earlier exception destroys the tree and leaves result.prefab null.
    result.prefab = library_.AddPrefab(name, std::move(root));
  } catch (const ContentError& e) {
    result.error = e.Describe(sourceName);
  } catch (const std::exception& e) {
    result.error = sourceName + ": " + e.what();
  }
  if (!result.Ok()) Log::Error(result.error);
  return result;
}

// --- files ------------------------------------------------------------------------

SceneLoadResult SceneLoader::BuildScene(const Json& file, const std::string& defaultName,
                                        SceneLoadMode mode, SceneLoadContext& ctx) {
  if (!file.is_object())
    throw ContentError("", "expected a scene object {\"nodes\": [...]}" + detail::Found(file));
  CheckKeys(file, "", kSceneKeys, "a scene file");
  Require(file, "", "nodes", "a scene file lists its root nodes under \"nodes\"");
  SceneLoadResult result;
  result.name = defaultName;
  ReadKey(file, "name", "", ctx, result.name);
  // Runs before any node is built, so a missing prefab or asset is reported in the file's own list
  // of needs and not at some node deep in the tree.
  CheckNeeds(file, ctx, result.prefabs, result.assets);

  std::vector<std::unique_ptr<Node>> roots;
  const Json& nodes = ArrayAt(file, "nodes", "", "nodes");
  for (std::size_t i = 0; i < nodes.size(); ++i)
    roots.push_back(BuildNode(nodes[i], Step("/nodes", i), ctx, nullptr));
  // Borrowed pointers in file order; `roots` still owns the nodes, and an exception from here on
  // destroys them all.
  std::vector<Node*> tops;
  for (const auto& root : roots) tops.push_back(root.get());
  // Must come before the scene is touched. A dangling path or a failing deferred action throws
  // here, while the engine's current scene is still in place, even in Single mode.
  ctx.ResolveAll(tops);
  // Copied as written, without a check of its shape; the caller of the loader gets it in the
  // result.
  if (const auto it = file.find("collisionMatrix"); it != file.end()) result.collisionMatrix = *it;

  // Everything is in place: only now does the tree meet the scene (and its hooks).
  Scene& scene =
      mode == SceneLoadMode::Single ? engine_->NewScene(result.name) : engine_->GetScene();
  // AddRoots takes over the nodes and returns plain pointers, which the result keeps as Refs.
  for (Node* root : scene.AddRoots(std::move(roots))) result.roots.emplace_back(root);
  return result;
}

std::unique_ptr<Node> SceneLoader::BuildPrefab(const Json& file, const std::string& name,
                                               SceneLoadContext& ctx) {
  if (!file.is_object())
    throw ContentError("", "expected a prefab object {\"root\": {...}}" + detail::Found(file));
  CheckKeys(file, "", kPrefabKeys, "a prefab file");
  Require(file, "", "root", "a prefab file holds its node tree under \"root\"");
  // Filled by CheckNeeds and then dropped: for a prefab only the check matters, as
  // PrefabLoadResult does not list needs.
  std::vector<std::string> prefabs;
  std::map<std::string, std::vector<std::string>> assets;
  CheckNeeds(file, ctx, prefabs, assets);
  // Passing the name makes it binding for the root: the file may leave "name" out, but a different
  // one is refused.
  std::unique_ptr<Node> root = BuildNode(file.at("root"), "/root", ctx, &name);
  // The root is the only top node, so paths in a prefab named "tank" begin with "tank", as in
  // "tank/turret".
  ctx.ResolveAll({root.get()});
  return root;
}

void SceneLoader::CheckNeeds(const Json& file, SceneLoadContext& ctx,
                             std::vector<std::string>& prefabs,
                             std::map<std::string, std::vector<std::string>>& assets) {
  ReadKey(file, "prefabs", "", ctx, prefabs);
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    const std::string at = Step("/prefabs", i);
    Node* found = nullptr;
    try {
      // This lookup may itself read a prefab that is still to be loaded. A prefab that refers back
      // to itself or was refused raises FieldError, which is placed at the list entry, for example
      // "/prefabs/2".
      found = ctx.FindPrefab(prefabs[i]);
    } catch (const FieldError& e) {
      throw ContentError(at, e.what());
    }
    if (!found)
      throw ContentError(at, "needs the prefab \"" + prefabs[i] + "\", which is not loaded" +
                                 CloseNamesNote(prefabs[i], library_.PrefabNames()));
  }
  const auto it = file.find("assets");
  if (it == file.end()) return;
  if (!it->is_object())
    throw ContentError(
        "/assets",
        "expected an object of asset names by kind, {\"material\": [...]}" + detail::Found(*it));
  for (const auto& item : it->items()) {
    const std::string kindAt = Step("/assets", item.key());
    const auto kind = library_.KindNamed(item.key());
    if (!kind)
      throw ContentError(kindAt, "unknown asset kind \"" + item.key() + "\"" +
                                     CloseNamesNote(item.key(), library_.KindNames()) +
                                     "; kinds: " + JoinNames(library_.KindNames()));
    // The entry is created before the names are read, so a kind listed with an empty array still
    // appears in the result.
    std::vector<std::string>& names = assets[item.key()];
    // Goes through ReadKey, although the value is at hand, to get the codec's type check and an
    // error pointer under "/assets".
    ReadKey(*it, item.key().c_str(), "/assets", ctx, names);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (!library_.Find(*kind, names[i]))
        throw ContentError(Step(kindAt, i), "needs the " + item.key() + " \"" + names[i] +
                                                "\", which is not loaded" +
                                                CloseNamesNote(names[i], library_.Names(*kind)));
  }
}

// --- nodes ------------------------------------------------------------------------

std::unique_ptr<Node> SceneLoader::BuildNode(const Json& j, const std::string& pointer,
                                             SceneLoadContext& ctx, const std::string* fixedName) {
  if (!j.is_object())
    throw ContentError(pointer, "expected a node object {\"name\": ...}" + detail::Found(j));
  CheckKeys(j, pointer, kNodeKeys, "a node");
  // Children nest by recursion; a runaway file must not exhaust the stack.
  struct DepthGuard {
    // Counts by construction and destruction, so depth_ returns to its old value on a throw as
    // well as on a return, and the loader can be used again after a refused file.
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(depth_);
  // The count already includes this node: a top node has depth 1, level 200 is accepted and level
  // 201 is refused.
  if (depth_ > kMaxNodeDepth)
    throw ContentError(pointer, "nodes are nested more than " + std::to_string(kMaxNodeDepth) +
                                    " levels deep; flatten the tree");

  std::unique_ptr<Node> node;
  const bool instance = j.contains("prefab");
  if (instance) {
    std::string prefabName;
    ReadKey(j, "prefab", pointer, ctx, prefabName);
    Node* prefab = nullptr;
    try {
      prefab = ctx.FindPrefab(prefabName);
    } catch (const FieldError& e) {
      throw ContentError(Step(pointer, "prefab"), e.what());
    }
    if (!prefab)
      throw ContentError(Step(pointer, "prefab"),
                         "unknown prefab \"" + prefabName + "\"" +
                             CloseNamesNote(prefabName, library_.PrefabNames()));
    // The instance is a copy, so the keys and overrides applied below change this node tree and
    // not the prefab in the library.
    node = CopyDetached(*prefab);
  } else {
    // "Node" is only a placeholder. Either Require has made sure of a "name" key, or fixedName
    // replaces it below.
    node = Node::CreateDetached("Node");
    if (!fixedName) Require(j, pointer, "name", "every node has a name (paths are made of names)");
  }
  if (j.contains("overrides") && !instance)
    throw ContentError(
        Step(pointer, "overrides"),
        "\"overrides\" changes nodes copied from a prefab; this node has no \"prefab\"");

  if (j.contains("name")) {
    const std::string name = NodeName(j, pointer, ctx);
    if (fixedName && name != *fixedName)
      throw ContentError(Step(pointer, "name"),
                         "expected the prefab's file name \"" + *fixedName +
                             "\" (a prefab is known by its file name), found \"" + name + "\"");
    node->SetName(name);
  } else if (fixedName) {
    // Also covers a prefab root that is itself an instance of another prefab and would otherwise
    // keep the name its copy came with. An ordinary instance without "name" does keep that one.
    node->SetName(*fixedName);
  }

  ApplyNodeKeys(*node, j, pointer, ctx, instance);

  // Applied before this file's children are added, so override paths can reach only nodes that
  // came with the copy.
  if (j.contains("overrides")) {
    const Json& overrides = ArrayAt(j, "overrides", pointer, "overrides {\"path\": ..., ...}");
    for (std::size_t i = 0; i < overrides.size(); ++i) {
      const std::string at = Step(Step(pointer, "overrides"), i);
      const Json& entry = overrides[i];
      if (!entry.is_object())
        throw ContentError(
            at, "expected an override object {\"path\": ..., ...}" + detail::Found(entry));
      CheckKeys(entry, at, kOverrideKeys, "an override");
      Require(entry, at, "path", "an override names the copied node it changes, below this one");
      std::string path;
      ReadKey(entry, "path", at, ctx, path);
      std::string error;
      // The path starts below this node: "turret/barrel" means its child "turret", then "barrel".
      // The copied root is changed through this node's own keys instead. Entries run in file
      // order, so a later one works on what an earlier one left.
      Node* target = SceneLoadContext::WalkBelow(*node, path, error);
      if (!target) throw ContentError(Step(at, "path"), error);
      ApplyNodeKeys(*target, entry, at, ctx, true);
    }
  }

  if (j.contains("children")) {
    const Json& children = ArrayAt(j, "children", pointer, "nodes");
    // For an instance, these nodes join the children that came with the copy. They get no fixed
    // name, so each needs its own "name" unless it is an instance too.
    for (std::size_t i = 0; i < children.size(); ++i)
      node->AddChild(BuildNode(children[i], Step(Step(pointer, "children"), i), ctx, nullptr));
  }
  return node;
}

void SceneLoader::ApplyNodeKeys(Node& node, const Json& j, const std::string& pointer,
                                SceneLoadContext& ctx, bool mergeComponents) {
  // The starting values here and below never reach the node: a setter runs only when its key is
  // present. That is what lets an instance or override keep the copied value of every key it
  // leaves out.
  bool active = true;
  if (ReadKey(j, "active", pointer, ctx, active)) node.SetActive(active);
  std::string tag;
  if (ReadKey(j, "tag", pointer, ctx, tag)) node.SetTag(tag);
  int layer = 0;
  if (ReadKey(j, "layer", pointer, ctx, layer)) {
    // Both ends are allowed: 0 and 31 pass, -1 and 32 are refused before SetLayer is called.
    if (layer < 0 || layer > 31)
      throw ContentError(Step(pointer, "layer"),
                         "expected a layer from 0 to 31" + detail::Found(j.at("layer")));
    node.SetLayer(layer);
  }
  Vec3 position(0.0f);
  if (ReadKey(j, "position", pointer, ctx, position)) node.SetLocalPosition(position);
  Quat rotation = QuatIdentity();
  if (ReadKey(j, "rotation", pointer, ctx, rotation)) node.SetLocalRotation(rotation);
  Vec3 scale(1.0f);
  if (ReadKey(j, "scale", pointer, ctx, scale)) node.SetLocalScale(scale);

  if (j.contains("components")) {
    const Json& components = ArrayAt(j, "components", pointer, "components {\"type\": ...}");
    for (std::size_t i = 0; i < components.size(); ++i)
      ApplyComponent(node, components[i], Step(Step(pointer, "components"), i), ctx,
                     mergeComponents);
  }
}

const ComponentType& SceneLoader::FindType(const Json& entry, const std::string& pointer) const {
  if (!entry.is_object())
    throw ContentError(pointer,
                       "expected a component object {\"type\": ...}" + detail::Found(entry));
  Require(entry, pointer, "type", "every component names its registered type");
  const Json& typeName = entry.at("type");
  // Checked first because get_ref throws on a value of another type, and that exception would not
  // carry the pointer.
  if (!typeName.is_string())
    throw ContentError(Step(pointer, "type"),
                       "expected the name of a component type" + detail::Found(typeName));
  const std::string& name = typeName.get_ref<const std::string&>();
  if (const ComponentType* type = registry_.Find(name)) return *type;
  const std::vector<std::string> known = registry_.Names();
  std::string hint = CloseNamesNote(name, known);
  // Limits the message when no close name is found: up to 12 registered types are listed, while 13
  // or more are only counted.
  constexpr std::size_t kListed = 12;
  if (hint.empty())
    hint =
        known.size() <= kListed
            ? "; registered types: " + (known.empty() ? std::string("none") : JoinNames(known))
            : "; no registered type is close (" + std::to_string(known.size()) + " are registered)";
  throw ContentError(Step(pointer, "type"), "unknown component type \"" + name + "\"" + hint);
}

void SceneLoader::ApplyComponent(Node& node, const Json& entry, const std::string& pointer,
                                 SceneLoadContext& ctx, bool mergeComponents) {
  const ComponentType& type = FindType(entry, pointer);
  // All keys are checked before a component is attached or changed. "type" and "enabled" are
  // accepted for every component type.
  for (const auto& item : entry.items()) {
    if (item.key() == "type" || item.key() == "enabled" || type.FindField(item.key())) continue;
    std::vector<std::string> names;
    for (const auto& f : type.fields) names.push_back(f.name);
    throw ContentError(Step(pointer, item.key()),
                       "unknown field \"" + item.key() + "\" of " + type.name +
                           CloseNamesNote(item.key(), names) +
                           (names.empty() ? "; it has no configurable fields"
                                          : "; its fields: " + JoinNames(names)));
  }

  // On a prefab copy an entry changes the copied component of its type, if there is one.
  Component* component = nullptr;
  // The first component with this type name is taken, so two entries of one type on a copy both
  // change the same component. On a fresh node the search is skipped, and two such entries attach
  // two components.
  if (mergeComponents)
    for (const auto& existing : node.Components())
      if (existing->TypeName() == type.name) {
        component = existing.get();
        break;
      }
  if (!component) component = node.AttachComponent(type.create());

  bool enabled = true;
  if (ReadKey(entry, "enabled", pointer, ctx, enabled)) component->SetEnabled(enabled);
  // Registration order, not file order: a setter may rely on an earlier field.
  for (const auto& field : type.fields) {
    // A field the entry leaves out is skipped and keeps the value from create() or from the prefab
    // copy.
    const auto it = entry.find(field.name);
    if (it == entry.end()) continue;
    const std::string at = Step(pointer, field.name);
    // Unlike ReadKey, this also sets a label such as "Camera.depth", so a message from the later
    // resolve pass can name the field.
    ctx.SetPointer(at, type.name + "." + field.name);
    try {
      field.read(*component, *it, ctx);
    } catch (const FieldError& e) {
      throw ContentError(at + e.Pointer(), type.name + "." + field.name + ": " + e.what());
    } catch (const ContentError&) {
      // Passed on unchanged, since it already has its own pointer; the handler below would replace
      // that with this field's.
      throw;
    } catch (const std::exception& e) {
      throw ContentError(at, type.name + "." + field.name + ": " + e.what());
    }
  }
}

}  // namespace engine
