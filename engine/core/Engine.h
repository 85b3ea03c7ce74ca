#pragma once
// The engine context: one scene, the frame loop that runs its lifecycle, and
// the services (time, input, random, log, bus, tweens, physics, prefs,
// backends) reachable from game code. A new engine holds only the core
// context; StandardEngine::Install (engine/standard) adds the services. Tests
// make their own Engine, which becomes the current one for as long as it lives;
// when engines end out of order, the newest one still alive is current again.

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
  /// The front end is a window the player may close, so the game may offer to quit
  /// (a phone's app or the headless runner leaves it off).
  bool canQuit = false;
  /// Whether the game asks to be shown full screen; a windowed front end follows it.
  bool fullscreen = false;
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
  /// enabled when this returns. Null when the copy could not be placed (the parent
  /// is being destroyed) or its own creation hooks destroyed it.
  Node* Instantiate(const Node& original, Node* parent = nullptr);
  /// As Instantiate, then places the copy at a world position and rotation.
  Node* Instantiate(const Node& original, const Vec3& position, const Quat& rotation,
                    Node* parent = nullptr);
  /// Queues a node (with its subtree) or a component for destruction at the end of
  /// the frame.
  void Destroy(Object* object);
  /// Destroys at once: disable and destroy notices, children first, then freed.
  /// Does nothing for an object whose destruction is already under way.
  void DestroyImmediate(Object* object);

  // --- services -------------------------------------------------------------
  /// Adds a service; its phase hooks run after those added before it. A service
  /// of the same type is replaced in its place; during a frame the one replaced
  /// lives on until the frame ends, since it may be the one running.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    PlaceService(std::type_index(typeid(T)), std::move(service));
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

  /// Number of components now in the update list (for benchmarks and checks).
  std::size_t LiveComponentCount() const { return live_.size() - holes_; }

 private:
  // The tree tells the engine what changed; nothing else may.
  friend class Node;
  friend class Scene;
  friend class Component;
  void OnNodeActivated(Node& node);
  void OnNodeDeactivated(Node& node);
  void OnComponentAttached(Component& component);
  void OnComponentEnabledChanged(Component& component);

  void PlaceService(std::type_index key, std::unique_ptr<EngineService> service);
  template <class Phase>
  void RunServicePhase(Phase phase);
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
  void SendDestroy(Component& component);
  void MarkBeingDestroyed(Node& node);
  void DestroyAllRoots();
  void CompactLiveList();
  std::unique_ptr<Node> CloneTree(const Node& original, CloneContext& context);
  /// A detached, remapped copy named "<original>(Clone)", not yet in the scene.
  std::unique_ptr<Node> CopyTree(const Node& original);

  // Live engines form a list, newest last; the newest is current.
  Engine* older_ = nullptr;
  Engine* newer_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::vector<std::unique_ptr<EngineService>> replacedServices_;  // freed when the frame ends
  bool holdReplacedServices_ = false;  // a frame or the shutdown is running services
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
