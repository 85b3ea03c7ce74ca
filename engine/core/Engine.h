#pragma once
// The engine context: one scene, the frame loop that runs its lifecycle, and
// the services (time, input, random, log, bus, tweens, physics, prefs,
// backends) reachable from game code. A new engine holds only the core
// context; StandardEngine::Install (engine/standard) adds the services. Tests
// make their own Engine, which becomes the current one for as long as it lives.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// Settings an engine starts with.
struct EngineConfig {
  std::uint64_t seed = 1;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

/// Size of the screen (or window) in pixels.
struct Screen {
  int width = 1080;
  int height = 1920;
};

/// Application-wide settings the game asks for.
struct Application {
  /// Frames per second the front end aims for; -1 leaves it to the platform.
  int targetFrameRate = -1;
  /// Set when the game asked to quit.
  bool quitRequested = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; stops the program with a message when there is none.
  static Engine& Current();
  /// The running engine, or null.
  static Engine* CurrentOrNull();

  Log log;
  Time time;
  Input input;
  Random random;
  Screen screen;
  Application application;

  /// The scene being run.
  Scene& GetScene() { return *scene_; }
  /// Tears the current scene down (disable, destroy) and starts an empty one.
  Scene& NewScene(std::string name);

  /// Runs one frame of `deltaSeconds` real time, in the documented order.
  void Frame(double deltaSeconds);
  /// Sends the application pause (true) or resume (false) notice.
  void SendApplicationPause(bool paused);
  /// Sends the application quit notice.
  void SendApplicationQuit();

  /// Copies a node tree with its components under `parent` (null: a scene root),
  /// keeping the original's local transform. References inside the tree point at
  /// the copies. The copy's name gets "(Clone)". An active copy is awake and
  /// enabled when this returns.
  Node* Instantiate(const Node& original, Node* parent = nullptr);
  /// As Instantiate, then places the copy at a world position and rotation.
  Node* Instantiate(const Node& original, const Vec3& position, const Quat& rotation,
                    Node* parent = nullptr);
  /// Queues a node (with its subtree) or a component for destruction at the end of
  /// the frame.
  void Destroy(Object* object);
  /// Destroys at once: disable and destroy notices, children first, then freed.
  void DestroyImmediate(Object* object);

  // --- services -------------------------------------------------------------
  /// Adds a service; its phase hooks run after those added before it.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    const std::type_index key(typeid(T));
    if (auto it = serviceIndex_.find(key); it != serviceIndex_.end()) {
      for (auto& s : services_)
        if (s.get() == it->second) s = std::move(service);
    } else {
      services_.push_back(std::move(service));
    }
    serviceIndex_[key] = &ref;
    return ref;
  }
  /// Builds and adds a service.
  template <class T, class... Args>
  T& EmplaceService(Args&&... args) {
    return AddService<T>(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// The service of type T, or null.
  template <class T>
  T* FindService() const {
    const auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  /// The service of type T; throws std::logic_error naming it when absent.
  template <class T>
  T& Service() const {
    if (T* s = FindService<T>()) return *s;
    throw std::logic_error(std::string("engine service missing: ") + typeid(T).name() +
                           " (add it with Engine::AddService)");
  }

  // --- used by Node and Component -------------------------------------------
  void OnNodeActivated(Node& node);
  void OnNodeDeactivated(Node& node);
  void OnComponentAttached(Component& component);
  void OnComponentEnabledChanged(Component& component);

  /// Number of components now in the update list (for benchmarks and checks).
  std::size_t LiveComponentCount() const { return live_.size() - holes_; }

 private:
  void WakeNode(Node& node);
  void WakeComponent(Component& component);
  void SleepNode(Node& node);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RunStarts();
  void RunFixedSteps();
  template <class F>
  void ForEachStarted(F&& call);
  void FlushDestroyQueue();
  void DestroyNodeNow(Node& node);
  void DestroyComponentNow(Component& component);
  void DisableSubtree(Node& node);
  void DestroySubtreeHooks(Node& node);
  void CompactLiveList();
  std::unique_ptr<Node> CloneTree(const Node& original, CloneContext& context);
  /// A detached, remapped copy named "<original>(Clone)", not yet in the scene.
  std::unique_ptr<Node> CopyTree(const Node& original);

  Engine* previous_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, EngineService*> serviceIndex_;
  std::vector<Component*> live_;  // enabled components, in enable order; null = removed
  std::size_t holes_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  bool shuttingDown_ = false;
};

/// Shortcut for Engine::Current().Instantiate.
Node* Instantiate(const Node& original, Node* parent = nullptr);
/// Shortcut for Engine::Current().Destroy.
void Destroy(Object* object);

}  // namespace engine
