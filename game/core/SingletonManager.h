#pragma once
// Base of the scene singletons: a component placed once in the scene and
// reached through T::Instance(), where T is the derived class itself
// (class GameManager : public SingletonManager<GameManager>).
//
// The registration is a weak handle, so a destroyed component reads as null.
// The creation step (Awake) registers the component unless a live one of the
// same type is registered already; the newcomer then stays unregistered, keeps
// running as an ordinary component, and an information line names both nodes
// (nothing is removed: which one goes is the scene's business). Disabling the
// component, or its node, and destroying it unregisters it if it is the
// registered one, and for good: Awake runs once per component, so enabling it
// again does not register it. Code that may run while a singleton is hidden
// tests Instance() for null first.
//
// Subclasses that override Awake, OnDisable or OnDestroy call this base's
// version first; a subclass that must not register (a list that several nodes
// carry) overrides Awake without calling it.

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

template <class T>
class SingletonManager : public engine::Component {
 public:
  /// The registered component, or null when none lives.
  static T* Instance() { return instance_.Get(); }
  /// Whether a live component is registered.
  static bool IsInitialized() { return instance_.IsAlive(); }

  /// Creation step: registers this component unless a live one is registered.
  void Awake() override {
    static_assert(std::is_base_of_v<SingletonManager<T>, T>,
                  "derive T from SingletonManager<T> with T the class itself");
    T* self = static_cast<T*>(this);
    if (T* registered = instance_.Get(); registered && registered != self) {
      engine::Log::Info(std::string(TypeName()) + ": another one is registered already (on \"" +
                        registered->GetNode().Path() + "\"); the one on \"" + GetNode().Path() +
                        "\" stays unregistered");
      return;
    }
    instance_ = self;
  }

  /// Teardown: a disabled singleton drops its registration.
  void OnDisable() override { Unregister(); }
  /// Destroy step: a destroyed singleton drops its registration.
  void OnDestroy() override { Unregister(); }

 protected:
  SingletonManager() = default;
  SingletonManager(const SingletonManager&) = default;

 private:
  void Unregister() {
    if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
  }

  static inline engine::Ref<T> instance_;
};

}  // namespace game
