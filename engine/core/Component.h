#pragma once
// Base of every behaviour attached to a node. The engine calls the hooks below
// in the order documented in Engine.cpp; a component overrides what it needs.
//
// Every concrete component class puts COMPONENT_TYPE(ClassName) in its body:
// that gives it the copy used by Instantiate and its run-time type name.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Collider;
class Engine;
class Log;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;
  /// Copies configuration only; the copy starts a fresh lifecycle.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  /// A copy of this component for Instantiate (see COMPONENT_TYPE).
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// The class name, as scene files and the manager registry spell it.
  virtual std::string_view TypeName() const = 0;

  /// The node this component is attached to.
  Node& GetNode() const { return *node_; }
  /// Same as GetNode, as a pointer.
  Node* NodePtr() const { return node_; }
  /// The engine running this component's scene, or null.
  Engine* GetEngine() const;
  /// The engine running this component's scene; throws std::logic_error naming
  /// the component when it is in no running scene.
  Engine& OwnEngine() const;
  /// The log of that engine; the standard-error fallback log when none runs it.
  Log& GetLog() const;

  /// Whether the component itself is switched on.
  bool Enabled() const { return enabled_; }
  /// Switches the component on or off; runs OnEnable/OnDisable when that changes anything.
  void SetEnabled(bool enabled);
  /// Enabled and on a node active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// Whether Awake has run.
  bool IsAwake() const { return awoken_; }
  /// Whether Start has run.
  bool IsStarted() const { return started_; }
  /// Enabled on an active node and still waiting for its Start (due in the next
  /// start phase); physics holds its notices back until then.
  bool AwaitsStart() const { return enabledNotified_ && !started_; }

  // Lifecycle hooks, in the order they come (see Engine.cpp for the frame order).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Physics trigger notices, sent to components on both nodes of a contact.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Pointer notices on this node's collider: down, drag while held, up.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

 private:
  friend class Engine;
  friend class Node;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyStarted_ = false;   // DestroyImmediate on this component is under way
  bool destroyNotified_ = false;  // OnDestroy has run
  int liveIndex_ = -1;            // slot in the engine's update list
};

}  // namespace engine

/// Declares the clone and type name of a concrete component class.
#define COMPONENT_TYPE(ClassName)                               \
 public:                                                        \
  std::unique_ptr<::engine::Component> Clone() const override { \
    return std::make_unique<ClassName>(*this);                  \
  }                                                             \
  std::string_view TypeName() const override {                  \
    return #ClassName;                                          \
  }                                                             \
  static constexpr std::string_view StaticTypeName() {          \
    return #ClassName;                                          \
  }                                                             \
                                                                \
 private:
