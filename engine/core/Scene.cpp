/*
 * Keeps a scene's roots in a vector of owning slots, with each root storing its own slot index.
 * Adding goes through AppendRoot, then sets the scene on the whole tree, and only then wakes it
 * through the engine. Leaving goes through DetachRoot, which hands ownership back and may pack the
 * slots, so rootSlot_ and emptySlots_ must stay in step with the vector.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
// Packing waits until empty slots are this many and half of all slots, so its
// cost spreads over the removals that made them.
constexpr std::size_t kPackThreshold = 64;
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

Node* Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
  if (!root) return nullptr;
  Node* raw = root.get();
  // Waking can destroy this root, so the result comes from the handle and not from the raw
  // pointer.
  const Ref<Node> handle(raw);
  AppendRoot(std::move(root));
  raw->SetSceneRecursive(this);
  if (engine_ && raw->ActiveSelf()) engine_->OnNodeActivated(*raw);
  return handle.Get();
}

std::vector<Node*> Scene::AddRoots(std::vector<std::unique_ptr<Node>> roots) {
  std::vector<Ref<Node>> handles;
  handles.reserve(roots.size());
  for (auto& root : roots) {
    // Null entries get no handle, so the result can be shorter than the input.
    if (!root) continue;
    Node* raw = root.get();
    handles.emplace_back(raw);
    AppendRoot(std::move(root));
    raw->SetSceneRecursive(this);
  }
  // A creation hook may destroy or move any root of the batch: each is looked up
  // again, and one already woken where it went wakes no second time.
  if (engine_) {
    for (const Ref<Node>& handle : handles) {
      Node* node = handle.Get();
      if (node && node->scene_ == this && node->ActiveInHierarchy())
        engine_->OnNodeActivated(*node);
    }
  }
  std::vector<Node*> added;
  added.reserve(handles.size());
  for (const Ref<Node>& handle : handles) added.push_back(handle.Get());
  return added;
}

void Scene::AppendRoot(std::unique_ptr<Node> root) {
  root->parent_ = nullptr;
  root->TransformChanged();
  root->rootSlot_ = roots_.size();
  roots_.push_back(std::move(root));
}

std::unique_ptr<Node> Scene::DetachRoot(Node* root) {
  const std::size_t slot = root->rootSlot_;
  // Leaving does not reset rootSlot_, so the slot must still hold this very root.
  if (slot >= roots_.size() || roots_[slot].get() != root) return nullptr;
  std::unique_ptr<Node> owned = std::move(roots_[slot]);
  if (slot + 1 == roots_.size()) {
    roots_.pop_back();
    // The popped slot was never counted as empty, but those before it were: detaching C from A,
    // null, C leaves A alone and emptySlots_ at 0.
    while (!roots_.empty() && !roots_.back()) {
      roots_.pop_back();
      --emptySlots_;
    }
  } else {
    ++emptySlots_;
    // 64 empty of 128 slots packs; 64 of 129 waits.
    if (emptySlots_ >= kPackThreshold && emptySlots_ * 2 >= roots_.size()) PackRoots();
  }
  return owned;
}

void Scene::PackRoots() {
  if (emptySlots_ == 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]) continue;
    roots_[i]->rootSlot_ = out;
    if (i != out) roots_[out] = std::move(roots_[i]);
    ++out;
  }
  roots_.resize(out);
  emptySlots_ = 0;
}

void Scene::MoveRoot(Node& root, std::size_t index) {
  PackRoots();
  const std::size_t from = root.rootSlot_;
  if (from >= roots_.size() || roots_[from].get() != &root) return;
  std::unique_ptr<Node> owned = std::move(roots_[from]);
  roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(from));
  // The index applies after the erase: moving A to 2 in A B C D gives B C A D.
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  for (std::size_t i = std::min(from, index); i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
}

Node* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : Roots()) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a miss below one goes on to the next.
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
