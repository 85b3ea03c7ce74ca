#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

Node* Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
  InsertRoot(std::move(root), roots_.size());
  return roots_.back().get();
}

std::vector<Node*> Scene::AddRoots(std::vector<std::unique_ptr<Node>> roots) {
  std::vector<Node*> added;
  for (auto& root : roots) {
    Node* raw = root.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(root));
    raw->SetSceneRecursive(this);
    added.push_back(raw);
  }
  if (engine_) {
    for (Node* raw : added)
      if (raw->ActiveSelf()) engine_->OnNodeActivated(*raw);
  }
  return added;
}

void Scene::InsertRoot(std::unique_ptr<Node> root, std::size_t index) {
  Node* raw = root.get();
  raw->parent_ = nullptr;
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
  raw->SetSceneRecursive(this);
  if (engine_ && raw->ActiveSelf()) engine_->OnNodeActivated(*raw);
}

std::unique_ptr<Node> Scene::DetachRoot(Node* root) {
  const auto it = std::find_if(roots_.begin(), roots_.end(),
                               [root](const std::unique_ptr<Node>& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

Node* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
