#pragma once
// The physics of the scene: trigger overlaps and ray casts over every collider
// that is enabled on an active node. It is an engine service; its
// FixedStepPhase runs after FixedUpdate in every fixed step.
//
// Notice rules (docs/physics.md has them with examples):
//  - Two colliders form a contact when their volumes overlap (exact tests;
//    touching counts), at least one of them is a trigger, the collision matrix
//    lets their layers meet, and they sit on different nodes (colliders of one
//    node are parts of one body and never meet each other).
//  - Each step sends OnTriggerEnter(other) when a contact begins and
//    OnTriggerStay(other) in every step it holds, the first included; when it
//    ends, OnTriggerExit(other). Notices go to every component of both nodes
//    (enabled or not), `other` being the collider of the other node.
//  - Overlaps are measured once, at the start of the step, from the
//    transforms, layers and trigger flags as they are then; anything changed
//    during a step (a move, a new layer, a flag) counts from the next step.
//  - A collider that is disabled, whose node is deactivated or destroyed ends
//    its contacts at that moment: from its OnDisable it sends OnTriggerExit to
//    the components of each other party and of its own node. Switched on
//    again, it re-enters on the next step. Overlap counters stay right.
//  - Order: within a step, first every exit, then every enter and stay
//    (a contact that begins sends enter, then stay). Contacts go in pair order:
//    by the lower join number of the two colliders, then the higher; a
//    collider's join number grows each time it joins the world (is enabled on
//    an active node), so older colliders come first. Within a contact, the
//    node of the lower-numbered collider hears first, its components in
//    component order. The exits sent from OnDisable follow the same order.
//  - Receivers may move, deactivate, destroy (also DestroyImmediate) nodes
//    and switch colliders during a notice: a contact that ended meanwhile
//    gets no further enter or stay, a destroyed receiver is skipped.
//  - In the frame loop no notice reaches a component before its Start has
//    run: a contact begins (enter, then stay) in the first step in which no
//    component of either node is still waiting for its Start, and a component
//    added to a node in contact hears nothing until it has started. (Only
//    things enabled during a frame's start phase or fixed steps can still be
//    waiting then, such as a level copied from a Start.) A Step called by hand
//    outside a frame delivers to every component, started or not.
//  - Once the engine shuts down no notices are sent.
//
// Ray casts see solid colliders only (triggers unless asked for), never
// layer 2 ("Ignore Raycast"), and report the nearest entry first.

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Component;
class Engine;
class Node;

/// Whether a ray cast also hits trigger colliders.
enum class TriggerQuery { Ignore, Collide };

class PhysicsWorld : public EngineService {
 public:
  /// Layer whose colliders ray casts never see.
  static constexpr int kIgnoreRaycastLayer = 2;
  /// Layer mask with every layer (layer 2 is still skipped by ray casts).
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Joins the colliders already enabled in the engine's scene.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStepPhase() override { Step(); }
  void Shutdown() override { shutDown_ = true; }

  /// Measures every overlap and sends the step's notices (the fixed step calls it).
  void Step();

  /// Which layers meet; changes count from the next step.
  const CollisionMatrix& GetCollisionMatrix() const { return matrix_; }
  void SetCollisionMatrix(const CollisionMatrix& matrix) { matrix_ = matrix; }

  /// The nearest collider the ray enters within maxDistance, among colliders
  /// whose layer is in layerMask (bit n = layer n).
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    int layerMask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Ignore) const;
  /// Every collider the ray enters, nearest first (equal distances: older collider first).
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     int layerMask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Ignore) const;

  /// Colliders now in the world.
  std::size_t ColliderCount() const { return proxies_.size(); }
  /// Contacts that have begun and not ended.
  std::size_t ContactCount() const { return contacts_.size(); }
  /// Whether two colliders are in contact now.
  bool AreTouching(const Collider& a, const Collider& b) const;

 private:
  friend class Collider;

  enum class Notice { Enter, Stay, Exit };

  struct Proxy {
    Ref<Collider> collider;
    std::uint32_t id = 0;
    // Refreshed at the start of each step.
    ColliderShape shape;
    ColliderShape::Bounds bounds;
    const Node* node = nullptr;
    int layer = 0;
    bool trigger = false;
    bool live = false;
  };

  struct Contact {
    Ref<Collider> first;  // the collider with the lower join number
    Ref<Collider> second;
    bool entered = false;      // the enter notice has gone out
    bool overlapping = false;  // overlaps in the step being run
  };

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);

  /// Whether no component of the collider's node still waits for its Start.
  static bool NodeStarted(const Ref<Collider>& collider);
  /// Whether this step holds notices back from components not yet started.
  bool HoldsUnstarted() const;
  void RefreshProxies();
  void FindOverlaps();
  void MarkOverlap(const Proxy& a, const Proxy& b);
  void SendToBoth(Notice notice, std::uint64_t key, const Ref<Collider>& first,
                  const Ref<Collider>& second);
  void SendToNode(Notice notice, std::uint64_t key, const Ref<Collider>& self,
                  const Ref<Collider>& other);
  bool Hits(const Proxy& proxy, const Ray& ray, float maxDistance, int layerMask,
            TriggerQuery triggers, RaycastHit& hit) const;

  static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b);

  Engine* engine_ = nullptr;
  CollisionMatrix matrix_;
  std::vector<Proxy> proxies_;
  std::map<std::uint64_t, Contact> contacts_;  // ordered by pair key: the notice order
  std::uint32_t nextId_ = 0;
  bool stepping_ = false;
  bool shutDown_ = false;
  // The broad phase's list, sorted by bounds along one axis. Kept from step to
  // step: things move little, so re-sorting it is nearly free.
  struct SweepEntry {
    float min = 0.0f;
    float max = 0.0f;
    std::uint32_t slot = 0;
    bool trigger = false;
  };
  std::vector<SweepEntry> sweep_;
  std::vector<SweepEntry> triggerSweep_;  // the triggers of sweep_, in the same order
  int sweepAxis_ = -1;
  bool sweepStale_ = true;  // colliders joined or left since it was built
  // Scratch buffers, kept to spare allocations; one receiver list per nesting
  // depth of notices (a receiver may end contacts, which notifies again).
  std::vector<std::uint64_t> stepKeys_;
  std::deque<std::vector<Ref<Component>>> receiverLists_;
  std::size_t sendDepth_ = 0;
};

}  // namespace engine
