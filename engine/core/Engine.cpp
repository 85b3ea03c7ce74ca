#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// One frame, in this order (Engine::Frame):
//
//  0. Input latches the fed state; time advances (the frame delta is clamped to
//     MaximumDeltaTime, then scaled).
//  1. Start, for every component enabled since the last frame and not yet
//     started, in enable order. Components enabled during this phase start on
//     the next frame.
//  2. Fixed steps: scaled time accumulates; for each whole fixed delta,
//     FixedUpdate on every started component, then each service's
//     FixedStepPhase (physics: trigger enter, stay, exit).
//  3. PointerPhase of each service (the interface first, then the scene).
//  4. Update on every started component.
//  5. RoutinePhase (routines that are due resume, delayed actions advance).
//  6. TweenPhase (tweens advance and call back).
//  7. LateUpdate on every started component.
//  8. The destroy queue is flushed: for each queued node, OnDisable for its
//     enabled components, then OnDestroy for every awoken component, children
//     before parents, then the tree is freed.
//  9. EndOfFramePhase (the front end draws and plays).
//
// Within the Update-style phases components run in the order they were last
// enabled; for a loaded scene that is hierarchy order (depth-first, a node's
// components before its children). A component enabled during a frame is
// started on the next one and updated from then on.
//
// Creation: a component's Awake runs when its node is first active in a live
// scene (at once for a component added to an active node; deferred while the
// node is inactive), immediately followed by its OnEnable. A scene or a copy
// made active wakes node by node, depth-first, so every Awake of a loaded scene
// has run before any Start. Deactivating runs OnDisable node first, then down
// the tree.
//
// Hooks may change the tree they are called from: Awake, OnEnable, OnDisable
// and OnDestroy may add, destroy or move nodes and components. Every loop
// here that calls a hook walks handles taken before it starts and checks them
// (and the node it walks) after each call; what a hook adds to a live node is
// woken as it is added. A node being destroyed (it or an ancestor is in its
// destroy hooks) refuses new components, new children and moves into or out
// of it, with an error line; destroying it again, or a component on it, does
// nothing, as it goes anyway. So every destroy hook runs once.
//
// Services: a phase walks the services present when it began. One replaced
// during a frame lives on until the frame ends, as it may be the one running.

namespace engine {

namespace {
// The newest live engine; each engine links to the ones made before and after it.
Engine* g_newest = nullptr;

// Handles to every entry of an owning list, taken before hooks may change it.
// The loops that call hooks nest (a hook wakes a subtree, which wakes its
// children), so each nesting level borrows its own list from a pool that keeps
// its storage: waking and sleeping nodes in a steady game allocates nothing.
template <class T>
class HandlesOf {
 public:
  explicit HandlesOf(const std::vector<std::unique_ptr<T>>& list) {
    if (depth_ == pool_.size()) pool_.push_back(std::make_unique<std::vector<Ref<T>>>());
    handles_ = pool_[depth_++].get();
    handles_->reserve(list.size());
    for (const auto& item : list) handles_->emplace_back(item.get());
  }
  ~HandlesOf() {
    handles_->clear();
    --depth_;
  }
  HandlesOf(const HandlesOf&) = delete;
  HandlesOf& operator=(const HandlesOf&) = delete;

  auto begin() const { return handles_->cbegin(); }
  auto end() const { return handles_->cend(); }

 private:
  static inline thread_local std::vector<std::unique_ptr<std::vector<Ref<T>>>> pool_;
  static inline thread_local std::size_t depth_ = 0;
  std::vector<Ref<T>>* handles_ = nullptr;
};
}  // namespace

Engine::Engine(EngineConfig config) : older_(g_newest), scene_(std::make_unique<Scene>("Scene")) {
  if (older_) older_->newer_ = this;
  g_newest = this;
  random.SetSeed(config.seed);
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
  scene_->engine_ = this;
}

Engine::~Engine() {
  shuttingDown_ = true;
  holdReplacedServices_ = true;
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Shutdown();
  // Tear the scene down while the services still exist: OnDisable and OnDestroy
  // of components may call them.
  DestroyAllRoots();
  scene_.reset();
  replacedServices_.clear();
  while (!services_.empty()) services_.pop_back();
  // Out of the list of live engines, wherever this one stands in it.
  if (newer_)
    newer_->older_ = older_;
  else
    g_newest = older_;
  if (older_) older_->newer_ = newer_;
}

Engine& Engine::Current() {
  if (!g_newest) {
    std::fprintf(stderr, "no engine is running: create an engine::Engine before using the scene\n");
    std::abort();
  }
  return *g_newest;
}

Engine* Engine::CurrentOrNull() {
  return g_newest;
}

void Engine::DestroyAllRoots() {
  // Destroy hooks may create roots; go on until a pass finds nothing left.
  bool destroyedAny = true;
  while (destroyedAny) {
    destroyedAny = false;
    for (std::size_t i = scene_->roots_.size(); i-- > 0;) {
      if (i >= scene_->roots_.size()) continue;  // hooks removed roots behind us
      Node* root = scene_->roots_[i].get();
      if (!root || root->beingDestroyed_) continue;
      DestroyNodeNow(*root);
      destroyedAny = true;
    }
  }
}

Scene& Engine::NewScene(std::string name) {
  DestroyAllRoots();
  destroyQueue_.clear();
  startQueue_.clear();
  scene_->SetName(std::move(name));
  return *scene_;
}

// --- the frame ---------------------------------------------------------------

template <class F>
void Engine::ForEachStarted(F&& call) {
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count && i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->started_) call(*c);
  }
}

template <class Phase>
void Engine::RunServicePhase(Phase phase) {
  // By index over the services present now: a phase may add or replace services.
  const std::size_t count = services_.size();
  for (std::size_t i = 0; i < count && i < services_.size(); ++i) ((*services_[i]).*phase)();
}

void Engine::PlaceService(std::type_index key, std::unique_ptr<EngineService> service) {
  EngineService* added = service.get();
  std::unique_ptr<EngineService> replaced;
  if (const auto it = serviceIndex_.find(key); it != serviceIndex_.end()) {
    for (auto& slot : services_) {
      if (slot.get() != it->second) continue;
      replaced = std::move(slot);
      slot = std::move(service);
      break;
    }
  } else {
    services_.push_back(std::move(service));
  }
  serviceIndex_[key] = added;
  if (replaced && holdReplacedServices_) replacedServices_.push_back(std::move(replaced));
}

void Engine::Frame(double deltaSeconds) {
  holdReplacedServices_ = true;
  if (deltaSeconds < 0.0) deltaSeconds = 0.0;
  input.BeginFrame();
  const float clamped = std::min(static_cast<float>(deltaSeconds), time.maximumDeltaTime_);
  time.unscaledDeltaTime_ = static_cast<float>(deltaSeconds);
  time.deltaTime_ = clamped * time.timeScale_;
  time.unscaledElapsed_ += deltaSeconds;
  time.elapsed_ += time.deltaTime_;

  RunStarts();
  RunFixedSteps();
  RunServicePhase(&EngineService::PointerPhase);
  ForEachStarted([](Component& c) { c.Update(); });
  RunServicePhase(&EngineService::RoutinePhase);
  RunServicePhase(&EngineService::TweenPhase);
  ForEachStarted([](Component& c) { c.LateUpdate(); });
  FlushDestroyQueue();
  CompactLiveList();
  scene_->PackRoots();
  RunServicePhase(&EngineService::EndOfFramePhase);
  ++time.frameCount_;
  holdReplacedServices_ = false;
  // A replaced service's destructor may replace another; that one goes at once.
  std::vector<std::unique_ptr<EngineService>> replaced;
  replaced.swap(replacedServices_);
  replaced.clear();
}

void Engine::RunStarts() {
  std::vector<Ref<Component>> due;
  due.swap(startQueue_);
  for (auto& ref : due) {
    Component* c = ref.Get();
    if (!c || c->started_ || !c->enabledNotified_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunFixedSteps() {
  const float step = time.fixedDeltaTime_;
  if (step <= 0.0f) return;
  time.fixedAccumulator_ += time.deltaTime_;
  // Catch-up is bounded: a long frame runs at most MaximumDeltaTime of steps.
  const auto maxSteps = static_cast<int>(time.maximumDeltaTime_ / step + 1e-4f);
  int steps = 0;
  time.inFixedStep_ = true;
  while (time.fixedAccumulator_ + 1e-9 >= step) {
    if (steps >= std::max(maxSteps, 1)) {
      time.fixedAccumulator_ = 0.0;
      break;
    }
    time.fixedAccumulator_ -= step;
    ++steps;
    ForEachStarted([](Component& c) { c.FixedUpdate(); });
    RunServicePhase(&EngineService::FixedStepPhase);
  }
  time.inFixedStep_ = false;
}

void Engine::SendApplicationPause(bool paused) {
  ForEachStarted([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
  application.quitRequested = true;
  ForEachStarted([](Component& c) { c.OnApplicationQuit(); });
}

// --- activation ----------------------------------------------------------------

void Engine::OnNodeActivated(Node& node) {
  if (!shuttingDown_ && !node.beingDestroyed_) WakeNode(node);
}

void Engine::OnNodeDeactivated(Node& node) {
  SleepNode(node);
}

void Engine::OnComponentAttached(Component& component) {
  if (!shuttingDown_ && component.node_->ActiveInHierarchy()) WakeComponent(component);
}

void Engine::OnComponentEnabledChanged(Component& component) {
  if (!component.node_->ActiveInHierarchy()) return;
  if (component.enabled_)
    WakeComponent(component);
  else
    DisableComponent(component);
}

void Engine::WakeNode(Node& node) {
  const Ref<Node> self(&node);
  node.awoken_ = true;
  // Stop once this node is gone or no longer shown: whatever made it so has
  // already sent the notices for the rest.
  const auto stillAwake = [&] { return self && node.ActiveInHierarchy() && !node.beingDestroyed_; };
  for (const Ref<Component>& ref : HandlesOf(node.components_)) {
    if (Component* c = ref.Get(); c && c->node_ == &node) WakeComponent(*c);
    if (!stillAwake()) return;
  }
  for (const Ref<Node>& ref : HandlesOf(node.children_)) {
    if (Node* child = ref.Get(); child && child->parent_ == &node && child->activeSelf_)
      WakeNode(*child);
    if (!stillAwake()) return;
  }
}

void Engine::WakeComponent(Component& component) {
  if (component.destroyStarted_ || component.node_->beingDestroyed_) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    const Ref<Component> self(&component);
    component.Awake();
    if (!self || component.destroyStarted_ || component.node_->beingDestroyed_) return;
  }
  if (component.enabled_ && !component.enabledNotified_ && component.node_->ActiveInHierarchy())
    EnableComponent(component);
}

void Engine::EnableComponent(Component& component) {
  component.enabledNotified_ = true;
  component.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&component);
  if (!component.started_) startQueue_.emplace_back(&component);
  component.OnEnable();
}

void Engine::DisableComponent(Component& component) {
  if (!component.enabledNotified_) return;
  component.enabledNotified_ = false;
  if (component.liveIndex_ >= 0) {
    live_[static_cast<std::size_t>(component.liveIndex_)] = nullptr;
    component.liveIndex_ = -1;
    ++holes_;
  }
  component.OnDisable();
}

void Engine::SleepNode(Node& node) {
  const Ref<Node> self(&node);
  // Stop once this node is gone, or shown again here by a hook (that woke the rest).
  const auto stillAsleep = [&] {
    return self && !(node.GetEngine() == this && node.ActiveInHierarchy());
  };
  for (const Ref<Component>& ref : HandlesOf(node.components_)) {
    if (Component* c = ref.Get(); c && c->node_ == &node) DisableComponent(*c);
    if (!stillAsleep()) return;
  }
  for (const Ref<Node>& ref : HandlesOf(node.children_)) {
    if (Node* child = ref.Get(); child && child->parent_ == &node && child->activeSelf_)
      SleepNode(*child);
    if (!stillAsleep()) return;
  }
}

void Engine::CompactLiveList() {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->liveIndex_ = static_cast<int>(out);
    live_[out++] = c;
  }
  live_.resize(out);
  holes_ = 0;
}

// --- instantiate ----------------------------------------------------------------

std::unique_ptr<Node> Engine::CloneTree(const Node& original, CloneContext& context) {
  auto copy = std::make_unique<Node>(original.name_);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->localPosition_ = original.localPosition_;
  copy->localRotation_ = original.localRotation_;
  copy->localScale_ = original.localScale_;
  context.Map(&original, copy.get());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    cloned->node_ = copy.get();
    context.Map(component.get(), cloned.get());
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<Node> childCopy = CloneTree(*child, context);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

std::unique_ptr<Node> Engine::CopyTree(const Node& original) {
  CloneContext context;
  std::unique_ptr<Node> copy = CloneTree(original, context);
  context.RemapAll();
  copy->name_ += "(Clone)";
  return copy;
}

Node* Engine::Instantiate(const Node& original, Node* parent) {
  std::unique_ptr<Node> copy = CopyTree(original);
  if (parent) return parent->AddChild(std::move(copy));
  return scene_->AddRoot(std::move(copy));
}

Node* Engine::Instantiate(const Node& original, const Vec3& position, const Quat& rotation,
                          Node* parent) {
  std::unique_ptr<Node> copy = CopyTree(original);
  // Place before waking, so Awake and OnEnable see the final transform.
  Node* raw = copy.get();
  raw->parent_ = parent;
  raw->SetPosition(position);
  raw->SetRotation(rotation);
  raw->parent_ = nullptr;
  raw->TransformChanged();
  if (parent) return parent->AddChild(std::move(copy));
  return scene_->AddRoot(std::move(copy));
}

// --- destroy ---------------------------------------------------------------------

void Engine::Destroy(Object* object) {
  if (!object || object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* node = dynamic_cast<Node*>(object)) {
    DestroyNodeNow(*node);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*component);
  }
}

void Engine::FlushDestroyQueue() {
  // Destroy hooks may queue more; keep going until nothing is left.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* object = ref.Get();
      if (!object) continue;
      DestroyImmediate(object);
    }
  }
}

void Engine::DisableSubtree(Node& node) {
  const Ref<Node> self(&node);
  for (const Ref<Node>& ref : HandlesOf(node.children_)) {
    if (Node* child = ref.Get(); child && child->parent_ == &node) DisableSubtree(*child);
    if (!self) return;
  }
  for (const Ref<Component>& ref : HandlesOf(node.components_)) {
    if (Component* c = ref.Get(); c && c->node_ == &node) DisableComponent(*c);
    if (!self) return;
  }
}

void Engine::DestroySubtreeHooks(Node& node) {
  const Ref<Node> self(&node);
  for (const Ref<Node>& ref : HandlesOf(node.children_)) {
    if (Node* child = ref.Get(); child && child->parent_ == &node) DestroySubtreeHooks(*child);
    if (!self) return;
  }
  for (const Ref<Component>& ref : HandlesOf(node.components_)) {
    if (Component* c = ref.Get(); c && c->node_ == &node) SendDestroy(*c);
    if (!self) return;
  }
}

void Engine::SendDestroy(Component& component) {
  if (!component.awoken_ || component.destroyNotified_) return;
  component.destroyNotified_ = true;
  component.OnDestroy();
}

void Engine::MarkBeingDestroyed(Node& node) {
  node.beingDestroyed_ = true;
  node.destroyQueued_ = true;
  for (auto& child : node.children_) MarkBeingDestroyed(*child);
}

void Engine::DestroyNodeNow(Node& node) {
  // Already on its way out (this is a hook of that destruction): it goes when that ends.
  if (node.beingDestroyed_) return;
  const Ref<Node> self(&node);
  MarkBeingDestroyed(node);
  DisableSubtree(node);
  // A hook may have destroyed an ancestor at once, and this node with it.
  if (!self) return;
  DestroySubtreeHooks(node);
  if (!self) return;
  std::unique_ptr<Node> owned = node.DetachFromParent();
  owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.destroyStarted_ || component.node_->beingDestroyed_) return;
  component.destroyStarted_ = true;
  component.destroyQueued_ = true;
  const Ref<Component> self(&component);
  DisableComponent(component);
  if (!self) return;
  SendDestroy(component);
  if (!self) return;
  auto& list = component.node_->components_;
  const auto it = std::find_if(list.begin(), list.end(),
                               [&component](const auto& c) { return c.get() == &component; });
  if (it != list.end()) list.erase(it);
}

Node* Instantiate(const Node& original, Node* parent) {
  return Engine::Current().Instantiate(original, parent);
}

void Destroy(Object* object) {
  Engine::Current().Destroy(object);
}

}  // namespace engine
