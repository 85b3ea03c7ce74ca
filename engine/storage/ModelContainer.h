#pragma once
// A per-feature container of model objects (the coin feature's, the player
// upgrades'): one instance per model type, created once and handed out from
// then on. A feature derives its container and registers its models in
// OnInit, typically under an interface type (Register<ICoinModel>(impl));
// Get<T>() runs that set-up on first use, then gives the registered instance,
// or, for a concrete type nobody registered, creates one on first use. Models
// deriving from Model get their OnInit when the container first hands them out.
//
// ModelContainer::Of<C>() gives the running engine's single container of type
// C, so every engine (each test, each run) starts with fresh models that read
// their values from that engine's preferences store.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Model.h"

namespace engine {

class ModelContainer {
 public:
  ModelContainer() = default;
  virtual ~ModelContainer() = default;
  ModelContainer(const ModelContainer&) = delete;
  ModelContainer& operator=(const ModelContainer&) = delete;

  /// The running engine's container of type C, created on first use.
  template <class C>
  static C& Of() {
    static_assert(std::is_base_of_v<ModelContainer, C>, "Of<C>: C must derive from ModelContainer");
    return static_cast<C&>(
        OfType(typeid(C), [] { return std::unique_ptr<ModelContainer>(new C()); }));
  }

  /// The model registered under T; a concrete T nobody registered is created
  /// on first use. Throws std::logic_error for an abstract T never registered.
  template <class T>
  T& Get() {
    if (T* model = Find<T>()) return *model;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      return Register<T>(std::make_shared<T>());
    } else {
      throw std::logic_error(std::string("model not registered: ") + typeid(T).name() +
                             " (register an implementation in the container's OnInit)");
    }
  }

  /// The model registered under T, or null; never creates one.
  template <class T>
  T* Find() {
    EnsureInitialised();
    const auto it = models_.find(std::type_index(typeid(T)));
    return it == models_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  /// Registers `model` under the type Interface and returns it; a second
  /// registration under the same type is refused (logged) and the first kept.
  template <class Interface, class Impl>
  Interface& Register(std::shared_ptr<Impl> model) {
    static_assert(std::is_convertible_v<Impl*, Interface*>,
                  "Register: Impl must implement Interface");
    EnsureInitialised();
    const std::type_index key(typeid(Interface));
    if (auto it = models_.find(key); it != models_.end()) {
      Log::Error(std::string("a model is already registered under ") + typeid(Interface).name() +
                 "; the second registration is ignored");
      return *static_cast<Interface*>(it->second.get());
    }
    Interface* asInterface = model.get();
    models_.emplace(key, std::shared_ptr<void>(model, asInterface));
    if constexpr (std::is_base_of_v<Model, Impl>) pending_.push_back(model);
    if (!inOnInit_) InitialisePending();
    return *asInterface;
  }

 protected:
  /// Registers the feature's models; runs once, on the first Get or Find.
  virtual void OnInit() {}

 private:
  static ModelContainer& OfType(std::type_index type, std::unique_ptr<ModelContainer> (*make)());
  void EnsureInitialised();
  void InitialisePending();

  std::unordered_map<std::type_index, std::shared_ptr<void>> models_;
  std::vector<std::shared_ptr<Model>> pending_;
  bool initialised_ = false;
  bool inOnInit_ = false;
};

}  // namespace engine
