#pragma once
// A named node of the scene graph: active flag, layer, tag, a transform
// relative to its parent, ordered children and components. A node owns its
// children and components; a scene owns its root nodes. A node tree that no
// engine scene holds (a prefab or level template) runs no lifecycle hooks.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class Node : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// A node tree of its own, held by no scene (prefabs, templates, tests).
  static std::unique_ptr<Node> CreateDetached(std::string name);

  // --- identity -----------------------------------------------------------
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// Layer 0..31; physics reads it on its next step.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// Names from the scene root down to this node, joined by '/'.
  std::string Path() const;

  // --- activity -----------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool ActiveInHierarchy() const;
  /// Shows or hides the node; enable and disable notices run at once, down the tree.
  void SetActive(bool active);
  /// True while this node or an ancestor is in its destroy hooks; such a node
  /// takes no new components or children and cannot be moved.
  bool IsBeingDestroyed() const { return beingDestroyed_; }

  // --- hierarchy ----------------------------------------------------------
  Node* Parent() const { return parent_; }
  /// The top node of this tree.
  Node& Root();
  Scene* GetScene() const { return scene_; }
  /// The engine running this node's scene, or null for trees no engine runs.
  Engine* GetEngine() const;
  std::size_t ChildCount() const { return children_.size(); }
  Node* GetChild(std::size_t index) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  /// A descendant by names joined with '/', each a direct child of the one before.
  Node* Find(std::string_view path) const;
  /// The first direct child with this name.
  Node* FindChild(std::string_view name) const;
  /// The first node named `name` in this subtree, depth-first (this node first,
  /// then each child's subtree in child order); inactive nodes only with
  /// includeInactive. Null when there is none.
  Node* FindInSubtree(std::string_view name, bool includeInactive = false) const;
  /// Creates an empty child at the end of the child list; null (and an error
  /// line) when this node is being destroyed.
  Node* CreateChild(std::string name);
  /// Takes ownership of a detached tree as the last child; it wakes if this node
  /// is live. Null when refused (this node is being destroyed) or when the
  /// child's own creation hooks destroyed it.
  Node* AddChild(std::unique_ptr<Node> child);
  /// Moves the node under a new parent (null: a scene root). With worldPositionStays
  /// the world transform is kept, otherwise the local one. Refused, with an error
  /// line, for a node being destroyed or a parent being destroyed.
  void SetParent(Node* parent, bool worldPositionStays = true);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  /// Whether `ancestor` is this node or above it.
  bool IsChildOf(const Node& ancestor) const;

  // --- transform ----------------------------------------------------------
  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    LocalChanged();
  }
  const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    const Quat normalized = glm::normalize(q);
    if (SameBits(normalized, localRotation_)) return;
    localRotation_ = normalized;
    LocalChanged();
  }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    LocalChanged();
  }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  /// World rotation as Euler degrees, each in [0, 360).
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  /// World scale, ignoring skew.
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const;
  /// A number that changes whenever this node or one above it has moved, turned,
  /// scaled or changed parent: equal readings mean the world transform is the same.
  std::uint64_t WorldRevision() const {
    if (worldStale_) LocalToWorldMatrix();
    return worldRevision_;
  }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  Vec3 InverseTransformDirection(const Vec3& world) const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  /// Turns the node so its forward axis points at a world position.
  void LookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

  // --- components ---------------------------------------------------------
  /// Adds a component; on a live active node its Awake and OnEnable run now.
  /// Null when refused (the node is being destroyed) or when its own Awake
  /// destroyed it.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    return AttachComponent(std::move(owned)) ? raw : nullptr;
  }
  /// Attaches an already built component (used by loaders and Instantiate);
  /// null as for AddComponent.
  Component* AttachComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component of type T on this node.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  /// Every component of type T on this node.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  /// Adds every component of type T on this node to `out`.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  /// The first T on this node or below, depth-first (node first, then each child's
  /// subtree in child order); inactive nodes only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&found](const Node& n) {
      found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  /// Every T on this node and below in the same order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&out](const Node& n) {
      n.AppendComponents(out);
      return true;
    });
    return out;
  }
  /// The first T on this node or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }

  /// Walks this subtree depth-first, node before children; the visitor returns
  /// false to stop. Inactive nodes (and their subtrees) are skipped unless asked for.
  template <class F>
  bool VisitDepthFirst(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitImpl(includeInactive, visit);
  }

 private:
  friend class Engine;
  friend class Scene;

  template <class F>
  bool VisitImpl(bool includeInactive, F& visit) const {
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (!child->VisitImpl(includeInactive, visit)) return false;
    }
    return true;
  }
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<Node> DetachFromParent();
  /// Whether two values are the same to the bit. Layout writes a node's place
  /// every frame, mostly unchanged; only a real change forgets the matrices (a
  /// bitwise test, so a zero changing sign still counts as a change).
  template <class V>
  static bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }
  /// Forgets the remembered local matrix, and the world ones with it.
  void LocalChanged() {
    localStale_ = true;
    TransformChanged();
  }
  /// Forgets the remembered world matrices of this node and everything under it.
  /// A node whose matrix is already forgotten has forgotten children too (a
  /// matrix is only worked out after its parent's), so the walk stops there.
  void TransformChanged() {
    if (worldStale_) return;
    worldStale_ = true;
    inverseStale_ = true;
    for (const auto& child : children_) child->TransformChanged();
  }
  /// Writes an error line to the log of the engine running this node.
  void ReportError(std::string_view text) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = QuatIdentity();
  Vec3 localScale_{1.0f};
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  // The local and world matrices and the world one's inverse, remembered
  // between changes: the renderer, the interface and physics ask for them
  // many times a frame.
  mutable Mat4 local_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable Mat4 worldInverse_{1.0f};
  mutable std::uint64_t worldRevision_ = 0;  // unique among all nodes, taken at each recompute
  mutable bool localStale_ = true;
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool awoken_ = false;          // the node has been active in a live scene at least once
  bool beingDestroyed_ = false;  // it or an ancestor is in its destroy hooks
  std::size_t rootSlot_ = 0;     // its slot in the scene's root list, while a root
};

}  // namespace engine
