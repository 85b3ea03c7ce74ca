/*
 * Keeps a tree of scene nodes consistent: ownership, effective activity and lazily cached
 * transforms. Parents own their children through unique_ptr, while parent_ and scene_ are plain
 * back pointers that a move has to rewrite. SetActive and SetParent compare effective activity
 * before and after the change and notify the engine only of a difference, once links and scene
 * pointers agree. Transform writes just mark matrices stale down the tree; the matrix getters
 * rebuild them on demand, ancestors first. Trees without an engine take the same paths but send no
 * notices.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
  return std::make_unique<Node>(std::move(name));
}

void Node::ReportError(std::string_view text) const {
  if (Engine* engine = GetEngine())
    engine->log.Write(LogLevel::Error, text);
  else
    Log::Error(text);
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    ReportError("layer " + std::to_string(layer) + " of node '" + name_ +
                "' is outside 0..31; kept layer " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

std::string Node::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// Walks up to the root on each call, since the result is not cached; the cost grows with depth.
bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

Engine* Node::GetEngine() const {
  return scene_ ? scene_->GetEngine() : nullptr;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Effective activity must be read before the flag changes. Under an inactive parent both
  // readings are false, so the flag is stored and no notice goes out.
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  Engine* engine = GetEngine();
  if (!engine) return;
  const bool nowActive = ActiveInHierarchy();
  if (!wasActive && nowActive) engine->OnNodeActivated(*this);
  if (wasActive && !nowActive) engine->OnNodeDeactivated(*this);
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

Node* Node::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

Node* Node::FindInSubtree(std::string_view name, bool includeInactive) const {
  const Node* found = nullptr;
  // The visitor returns false at the first match, which ends the walk. Without includeInactive, a
  // start node that is inactive in the hierarchy yields null, even if its own name matches.
  VisitDepthFirst(includeInactive, [&](const Node& n) {
    if (n.name_ == name) found = &n;
    return found == nullptr;
  });
  return const_cast<Node*>(found);
}

// The path is relative and leaves out this node's name: for a node whose Path() is
// "Root/Arm/Hand", call Find("Arm/Hand") on Root. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    current = current->FindChild(head);
    if (!current) return nullptr;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  // A refused child is still owned by the parameter, so its whole tree is freed on return.
  if (beingDestroyed_) {
    ReportError("cannot add child '" + child->name_ + "' to node '" + Path() +
                "': the node is being destroyed; add it to a node that stays");
    return nullptr;
  }
  Node* raw = child.get();
  // Activation hooks may destroy the child, so the result is read back through a weak handle
  // instead of the raw pointer.
  const Ref<Node> handle(raw);
  raw->parent_ = this;
  raw->TransformChanged();
  children_.push_back(std::move(child));
  // The subtree needs its scene pointers before the notice below, because GetEngine goes through
  // scene_.
  raw->SetSceneRecursive(scene_);
  if (Engine* engine = GetEngine(); engine && raw->ActiveInHierarchy())
    engine->OnNodeActivated(*raw);
  return handle.Get();
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Hands ownership to the caller and leaves scene_ as it was, so the caller must set the scene
// again after attaching the node elsewhere. The top of a detached tree gives null, as neither a
// parent nor a scene owns it.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    // Take ownership before erasing the slot; erasing it first would delete this node.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    TransformChanged();
    return owned;
  }
  if (scene_) return scene_->DetachRoot(this);
  return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  // A null parent for a node that is already a scene root is a no-op; without a scene it goes on
  // to the error below.
  if (parent == parent_ && (parent || scene_)) return;
  if (beingDestroyed_) {
    ReportError("cannot move node '" + Path() +
                "': it is being destroyed; move it before destroying it or its parent");
    return;
  }
  if (parent && parent->beingDestroyed_) {
    ReportError("cannot move node '" + Path() + "' under '" + parent->Path() +
                "': that node is being destroyed; choose a parent that stays");
    return;
  }
  // IsChildOf counts the node itself, so this also refuses making a node its own parent.
  if (parent && parent->IsChildOf(*this)) {
    ReportError("cannot move node '" + Path() + "' under its own descendant '" + parent->Path() +
                "'");
    return;
  }
  if (!parent && !scene_) {
    ReportError("cannot make node '" + name_ + "' a scene root: it belongs to no scene");
    return;
  }
  // World values, engine and activity must be captured before detaching, which clears parent_ and
  // would turn them into local ones.
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  Engine* oldEngine = GetEngine();
  const bool wasActive = ActiveInHierarchy();
  Scene* oldScene = scene_;

  std::unique_ptr<Node> self = DetachFromParent();
  if (!self) {
    ReportError("cannot re-parent node '" + name_ + "': it is the top of a detached tree");
    return;
  }
  if (parent) {
    parent_ = parent;
    // Needed for former scene roots, whose matrices were computed without a parent. The root
    // branch needs no such call, because DetachFromParent already marked the node stale.
    TransformChanged();
    parent->children_.push_back(std::move(self));
    SetSceneRecursive(parent->scene_);
  } else {
    oldScene->AppendRoot(std::move(self));
    SetSceneRecursive(oldScene);
  }
  if (oldScene) ++oldScene->hierarchyRevision_;
  if (scene_ && scene_ != oldScene) ++scene_->hierarchyRevision_;
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
    // A zero parent scale cannot be divided out, so the world value is used as it is. Otherwise
    // world scale 6 under parent scale 2 gives local 3.
    const auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    SetLocalScale(Vec3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)));
  }
  // Notices come last, when links, scene and transform are final. Moving an active node between
  // two engines deactivates it in the old one and activates it in the new; an active move within
  // one engine sends neither.
  Engine* newEngine = GetEngine();
  const bool nowActive = ActiveInHierarchy();
  if (oldEngine && wasActive && (!nowActive || newEngine != oldEngine))
    oldEngine->OnNodeDeactivated(*this);
  if (newEngine && nowActive && (!wasActive || newEngine != oldEngine))
    newEngine->OnNodeActivated(*this);
}

std::size_t Node::SiblingIndex() const {
  if (!parent_) {
    if (!scene_) return 0;
    scene_->PackRoots();
    return rootSlot_;
  }
  const auto& list = parent_->children_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
  if (!parent_) {
    if (scene_) {
      scene_->MoveRoot(*this, index);
      ++scene_->hierarchyRevision_;
    }
    return;
  }
  auto& list = parent_->children_;
  const auto it = std::find_if(list.begin(), list.end(),
                               [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<Node> owned = std::move(*it);
  list.erase(it);
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Larger
  // values are clamped to the end.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  if (scene_) ++scene_->hierarchyRevision_;
}

Mat4 Node::LocalMatrix() const {
  if (localStale_) {
    local_ = glm::mat4_cast(localRotation_);
    // Scaling the columns applies scale before rotation, so the result equals translation *
    // rotation * scale.
    local_[0] *= localScale_.x;
    local_[1] *= localScale_.y;
    local_[2] *= localScale_.z;
    local_[3] = Vec4(localPosition_, 1.0f);
    localStale_ = false;
  }
  return local_;
}

Mat4 Node::LocalToWorldMatrix() const {
  if (worldStale_) {
    // Asking the parent first also refreshes every ancestor. TransformChanged relies on this: a
    // stale node cannot have a fresh descendant, so it may stop there.
    world_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    // One counter for every node (and every thread that builds content), so
    // no two recomputes anywhere share a revision.
    static std::atomic<std::uint64_t> revisions{0};
    // Revisions start at 1, so 0 is left to nodes never computed. Relaxed order is enough, since
    // only uniqueness matters.
    worldRevision_ = revisions.fetch_add(1, std::memory_order_relaxed) + 1;
    worldStale_ = false;
  }
  return world_;
}

Mat4 Node::WorldToLocalMatrix() const {
  // The inverse has its own flag because LocalToWorldMatrix clears worldStale_ without computing
  // it.
  if (worldStale_ || inverseStale_) {
    worldInverse_ = glm::inverse(LocalToWorldMatrix());
    inverseStale_ = false;
  }
  return worldInverse_;
}

Vec3 Node::Position() const {
  return parent_ ? Vec3(parent_->LocalToWorldMatrix() * Vec4(localPosition_, 1.0f))
                 : localPosition_;
}

void Node::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocalMatrix() * Vec4(world, 1.0f)) : world);
}

Quat Node::Rotation() const {
  // Composed from quaternions, not extracted from the matrix, so scale cannot distort it;
  // normalizing stops rounding errors from building up.
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Node::SetRotation(const Quat& world) {
  localRotation_ =
      parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : glm::normalize(world);
  LocalChanged();
}

Vec3 Node::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Node::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

// Uses rotation only, so position and scale have no effect and the length is kept.
Vec3 Node::TransformDirection(const Vec3& local) const {
  return Rotation() * local;
}

Vec3 Node::InverseTransformDirection(const Vec3& world) const {
  return glm::inverse(Rotation()) * world;
}

void Node::LookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - Position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  const Vec3 f = glm::normalize(dir);
  Vec3 r = glm::cross(worldUp, f);
  // When worldUp is parallel to the view direction the cross product vanishes. Looking straight up
  // with the default worldUp, the Z axis steps in and gives r = (-1, 0, 0).
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, 1), f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  // The columns are the images of X, Y and Z, so f lands on the +Z axis that Forward() uses.
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (beingDestroyed_) {
    ReportError("cannot add " + std::string(component->TypeName()) + " to node '" + Path() +
                "': the node is being destroyed; add it to a node that stays");
    return nullptr;
  }
  Component* raw = component.get();
  // As in AddChild, the attach hook may destroy the component, and the handle then returns null.
  // node_ and the list entry are set before the hook so that it sees an attached component.
  const Ref<Component> handle(raw);
  raw->node_ = this;
  components_.push_back(std::move(component));
  if (Engine* engine = GetEngine()) engine->OnComponentAttached(*raw);
  return handle.Get();
}

}  // namespace engine
