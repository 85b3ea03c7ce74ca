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

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : previous_(g_current), scene_(std::make_unique<Scene>("Scene")) {
  g_current = this;
  random.SetSeed(config.seed);
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
  scene_->engine_ = this;
}

Engine::~Engine() {
  shuttingDown_ = true;
  for (auto& service : services_) service->Shutdown();
  // Tear the scene down while the services still exist: OnDisable and OnDestroy
  // of components may call them.
  while (!scene_->roots_.empty()) DestroyNodeNow(*scene_->roots_.back());
  scene_.reset();
  while (!services_.empty()) services_.pop_back();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fprintf(stderr, "no engine is running: create an engine::Engine before using the scene\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::CurrentOrNull() {
  return g_current;
}

Scene& Engine::NewScene(std::string name) {
  while (!scene_->roots_.empty()) DestroyNodeNow(*scene_->roots_.back());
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

void Engine::Frame(double deltaSeconds) {
  if (deltaSeconds < 0.0) deltaSeconds = 0.0;
  input.BeginFrame();
  const float clamped = std::min(static_cast<float>(deltaSeconds), time.maximumDeltaTime_);
  time.unscaledDeltaTime_ = static_cast<float>(deltaSeconds);
  time.deltaTime_ = clamped * time.timeScale_;
  time.unscaledElapsed_ += deltaSeconds;
  time.elapsed_ += time.deltaTime_;

  RunStarts();
  RunFixedSteps();
  for (auto& s : services_) s->PointerPhase();
  ForEachStarted([](Component& c) { c.Update(); });
  for (auto& s : services_) s->RoutinePhase();
  for (auto& s : services_) s->TweenPhase();
  ForEachStarted([](Component& c) { c.LateUpdate(); });
  FlushDestroyQueue();
  CompactLiveList();
  for (auto& s : services_) s->EndOfFramePhase();
  ++time.frameCount_;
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
    for (auto& s : services_) s->FixedStepPhase();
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
  if (!shuttingDown_) WakeNode(node);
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
  node.awoken_ = true;
  // Indices, not iterators: an Awake may add components or children.
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    WakeComponent(*node.components_[i]);
    if (!node.ActiveInHierarchy()) return;
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) {
    Node& child = *node.children_[i];
    if (child.activeSelf_) WakeNode(child);
    if (!node.ActiveInHierarchy()) return;
  }
}

void Engine::WakeComponent(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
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
  for (std::size_t i = 0; i < node.components_.size(); ++i) DisableComponent(*node.components_[i]);
  for (std::size_t i = 0; i < node.children_.size(); ++i) {
    Node& child = *node.children_[i];
    if (child.activeSelf_) SleepNode(child);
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
  for (auto& child : node.children_) DisableSubtree(*child);
  for (auto& component : node.components_) DisableComponent(*component);
}

void Engine::DestroySubtreeHooks(Node& node) {
  for (std::size_t i = 0; i < node.children_.size(); ++i) DestroySubtreeHooks(*node.children_[i]);
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    Component& c = *node.components_[i];
    if (c.awoken_) c.OnDestroy();
  }
}

void Engine::DestroyNodeNow(Node& node) {
  node.destroyQueued_ = true;
  DisableSubtree(node);
  DestroySubtreeHooks(node);
  // OnDisable/OnDestroy may have queued the node again; it is gone now.
  std::unique_ptr<Node> owned = node.DetachFromParent();
  owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
  Node* node = component.node_;
  DisableComponent(component);
  if (component.awoken_) component.OnDestroy();
  auto& list = node->components_;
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
