#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
// Puts a counter or flag back when a scope ends, also if a receiver throws.
template <class T>
class Restore {
 public:
  Restore(T& value, T then) : value_(value), then_(then) {}
  ~Restore() { value_ = then_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& value_;
  T then_;
};
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
  // Colliders enabled before the world existed (a world added late, or one
  // replacing another) join now, in scene order.
  for (Collider* collider : engine.GetScene().FindComponents<Collider>())
    if (collider->IsActiveAndEnabled()) AddCollider(*collider);
}

PhysicsWorld::~PhysicsWorld() {
  for (Proxy& proxy : proxies_)
    if (Collider* c = proxy.collider.Get(); c && c->world_ == this) c->world_ = nullptr;
}

std::uint64_t PhysicsWorld::PairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

// --- joining and leaving ----------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.world_ == this) return;
  if (collider.world_) collider.world_->RemoveCollider(collider);
  collider.world_ = this;
  collider.physicsId_ = ++nextId_;
  collider.proxyIndex_ = proxies_.size();
  Proxy proxy;
  proxy.collider = &collider;
  proxy.id = collider.physicsId_;
  proxies_.push_back(std::move(proxy));
  sweepStale_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.world_ != this) return;
  const std::size_t slot = collider.proxyIndex_;
  if (slot + 1 != proxies_.size()) {
    proxies_[slot] = std::move(proxies_.back());
    if (Collider* moved = proxies_[slot].collider.Get()) moved->proxyIndex_ = slot;
  }
  proxies_.pop_back();
  sweepStale_ = true;
  const std::uint32_t id = collider.physicsId_;
  collider.world_ = nullptr;
  collider.physicsId_ = 0;

  // Take every contact of this collider out first, then notify: receivers may
  // switch off further colliders, which comes back here.
  std::vector<std::pair<std::uint64_t, Contact>> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    const auto low = static_cast<std::uint32_t>(it->first >> 32);
    const auto high = static_cast<std::uint32_t>(it->first & 0xFFFFFFFFu);
    if (low == id || high == id) {
      if (it->second.entered) ended.emplace_back(it->first, std::move(it->second));
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  if (shutDown_) return;
  for (const auto& [key, contact] : ended)
    SendToBoth(Notice::Exit, key, contact.first, contact.second);
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  const auto it = contacts_.find(PairKey(a.physicsId_, b.physicsId_));
  return it != contacts_.end() && it->second.entered;
}

// --- the step ------------------------------------------------------------------------

void PhysicsWorld::Step() {
  if (stepping_) {
    Log::Error(
        "PhysicsWorld::Step was called from inside a physics notice; ignored (move or "
        "switch things in the notice and let the next step measure them)");
    return;
  }
  if (shutDown_) return;
  stepping_ = true;
  const Restore<bool> done(stepping_, false);
  RefreshProxies();
  for (auto& [key, contact] : contacts_) contact.overlapping = false;
  FindOverlaps();

  // The keys are taken before any notice: what receivers start or end is
  // checked against the live table at every delivery.
  stepKeys_.clear();
  for (const auto& [key, contact] : contacts_) stepKeys_.push_back(key);
  const bool holdUnstarted = HoldsUnstarted();

  for (const std::uint64_t key : stepKeys_) {
    const auto it = contacts_.find(key);
    if (it == contacts_.end() || it->second.overlapping) continue;
    const Contact ended = std::move(it->second);
    contacts_.erase(it);
    if (ended.entered) SendToBoth(Notice::Exit, key, ended.first, ended.second);
  }
  for (const std::uint64_t key : stepKeys_) {
    auto it = contacts_.find(key);
    if (it == contacts_.end() || !it->second.overlapping) continue;
    // Copies: the table may change under the delivery.
    const Ref<Collider> first = it->second.first;
    const Ref<Collider> second = it->second.second;
    if (!it->second.entered) {
      // A contact begins only once both sides have started, so that no notice
      // reaches a component whose Start is still due (a level copied during the
      // start phase overlaps things in the same frame's steps).
      if (holdUnstarted && (!NodeStarted(first) || !NodeStarted(second))) continue;
      it->second.entered = true;
      SendToBoth(Notice::Enter, key, first, second);
      if (!contacts_.contains(key)) continue;
    }
    SendToBoth(Notice::Stay, key, first, second);
  }
}

void PhysicsWorld::RefreshProxies() {
  for (Proxy& proxy : proxies_) {
    Collider* collider = proxy.collider.Get();
    proxy.live = false;
    if (!collider) continue;
    proxy.shape = collider->WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    proxy.node = collider->NodePtr();
    proxy.layer = collider->Layer();
    proxy.trigger = collider->isTrigger;
    // A node moved to a non-finite place meets nothing rather than upsetting the sweep.
    const Vec3 extent = proxy.bounds.max - proxy.bounds.min;
    proxy.live = std::isfinite(extent.x) && std::isfinite(extent.y) && std::isfinite(extent.z) &&
                 std::isfinite(proxy.bounds.min.x + proxy.bounds.min.y + proxy.bounds.min.z);
  }
}

void PhysicsWorld::FindOverlaps() {
  // Broad phase: sort and sweep along the axis on which the colliders are
  // spread widest (for a level seen from above, x or z).
  std::size_t live = 0;
  Vec3 mean(0.0f);
  for (const Proxy& p : proxies_) {
    if (!p.live) continue;
    ++live;
    mean += (p.bounds.min + p.bounds.max) * 0.5f;
  }
  if (live < 2) return;
  mean /= static_cast<float>(live);
  Vec3 spread(0.0f);
  for (const Proxy& p : proxies_) {
    if (!p.live) continue;
    const Vec3 d = (p.bounds.min + p.bounds.max) * 0.5f - mean;
    spread += d * d;
  }
  int axis = 0;
  if (spread.y > spread[axis]) axis = 1;
  if (spread.z > spread[axis]) axis = 2;

  if (sweepStale_ || axis != sweepAxis_ || live != proxies_.size() || sweep_.size() != live) {
    sweep_.clear();
    for (std::size_t i = 0; i < proxies_.size(); ++i)
      if (proxies_[i].live)
        sweep_.push_back(SweepEntry{0.0f, 0.0f, static_cast<std::uint32_t>(i), false});
    sweepAxis_ = axis;
    // A list with non-finite members is rebuilt every step until they are gone.
    sweepStale_ = live != proxies_.size();
  }
  for (SweepEntry& e : sweep_) {
    const Proxy& p = proxies_[e.slot];
    e.min = p.bounds.min[axis];
    e.max = p.bounds.max[axis];
    e.trigger = p.trigger;
  }
  // Insertion sort: linear on the nearly sorted list of a scene that moved a little.
  for (std::size_t i = 1; i < sweep_.size(); ++i) {
    const SweepEntry e = sweep_[i];
    std::size_t j = i;
    for (; j > 0 && sweep_[j - 1].min > e.min; --j) sweep_[j] = sweep_[j - 1];
    sweep_[j] = e;
  }

  // Only pairs with a trigger count, so a trigger is swept against everything
  // after it and a solid only against the triggers after it.
  triggerSweep_.clear();
  for (const SweepEntry& e : sweep_)
    if (e.trigger) triggerSweep_.push_back(e);
  const auto test = [this](const SweepEntry& a, const SweepEntry& b) {
    const Proxy& pa = proxies_[a.slot];
    const Proxy& pb = proxies_[b.slot];
    if (!pa.bounds.Overlaps(pb.bounds) || pa.node == pb.node) return;
    if (!matrix_.LayersMeet(pa.layer, pb.layer)) return;
    if (pa.shape.Overlaps(pb.shape)) MarkOverlap(pa, pb);
  };
  std::size_t triggersBefore = 0;  // triggers up to and including the current entry
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const SweepEntry& a = sweep_[i];
    if (a.trigger) {
      ++triggersBefore;
      for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].min <= a.max; ++j)
        test(a, sweep_[j]);
    } else {
      for (std::size_t k = triggersBefore;
           k < triggerSweep_.size() && triggerSweep_[k].min <= a.max; ++k)
        test(a, triggerSweep_[k]);
    }
  }
}

void PhysicsWorld::MarkOverlap(const Proxy& a, const Proxy& b) {
  auto [it, added] = contacts_.try_emplace(PairKey(a.id, b.id));
  if (added) {
    it->second.first = a.id < b.id ? a.collider : b.collider;
    it->second.second = a.id < b.id ? b.collider : a.collider;
  }
  it->second.overlapping = true;
}

bool PhysicsWorld::HoldsUnstarted() const {
  return engine_ && engine_->time.InFixedStep();
}

bool PhysicsWorld::NodeStarted(const Ref<Collider>& collider) {
  const Collider* c = collider.Get();
  if (!c) return false;
  for (const auto& component : c->GetNode().Components())
    if (component->AwaitsStart()) return false;
  return true;
}

// --- delivery --------------------------------------------------------------------------

void PhysicsWorld::SendToBoth(Notice notice, std::uint64_t key, const Ref<Collider>& first,
                              const Ref<Collider>& second) {
  SendToNode(notice, key, first, second);
  SendToNode(notice, key, second, first);
}

void PhysicsWorld::SendToNode(Notice notice, std::uint64_t key, const Ref<Collider>& self,
                              const Ref<Collider>& other) {
  Collider* own = self.Get();
  if (!own || shutDown_) return;
  // A snapshot of the receivers: a notice may add or remove components.
  if (receiverLists_.size() <= sendDepth_) receiverLists_.emplace_back();
  std::vector<Ref<Component>>& receivers = receiverLists_[sendDepth_];
  receivers.clear();
  for (const auto& component : own->GetNode().Components()) receivers.emplace_back(component.get());
  const Restore<std::size_t> depth(sendDepth_, sendDepth_);
  ++sendDepth_;
  for (const Ref<Component>& receiver : receivers) {
    Collider* party = other.Get();
    if (!party) break;  // the other side was destroyed by an earlier receiver
    if (notice != Notice::Exit && !contacts_.contains(key)) break;  // ended meanwhile
    Component* component = receiver.Get();
    // Added to an already touching node: it hears the contact from its Start on.
    if (!component || (component->AwaitsStart() && HoldsUnstarted())) continue;
    switch (notice) {
      case Notice::Enter:
        component->OnTriggerEnter(*party);
        break;
      case Notice::Stay:
        component->OnTriggerStay(*party);
        break;
      case Notice::Exit:
        component->OnTriggerExit(*party);
        break;
    }
  }
  receivers.clear();
}

// --- ray casts ---------------------------------------------------------------------------

bool PhysicsWorld::Hits(const Proxy& proxy, const Ray& ray, float maxDistance, int layerMask,
                        TriggerQuery triggers, RaycastHit& hit) const {
  Collider* collider = proxy.collider.Get();
  if (!collider) return false;
  if (collider->isTrigger && triggers == TriggerQuery::Ignore) return false;
  const int layer = collider->Layer();
  if (layer == kIgnoreRaycastLayer) return false;
  if (((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
  // Fresh shapes: things may have moved since the last step.
  float distance = 0.0f;
  Vec3 normal(0.0f);
  if (!collider->WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = collider;
  hit.point = ray.GetPoint(distance);
  hit.distance = distance;
  hit.normal = normal;
  return true;
}

namespace {
bool NormaliseRay(Ray& ray) {
  const float len2 = glm::dot(ray.direction, ray.direction);
  if (!(len2 > 1e-20f) || !std::isfinite(len2)) return false;
  ray.direction /= std::sqrt(len2);
  return true;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                TriggerQuery triggers) const {
  Ray unit = ray;
  if (!NormaliseRay(unit)) return std::nullopt;
  std::optional<RaycastHit> best;
  std::uint32_t bestId = 0;
  RaycastHit hit;
  for (const Proxy& proxy : proxies_) {
    if (!Hits(proxy, unit, maxDistance, layerMask, triggers, hit)) continue;
    if (!best || hit.distance < best->distance ||
        (hit.distance == best->distance && proxy.id < bestId)) {
      best = hit;
      bestId = proxy.id;
    }
  }
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 TriggerQuery triggers) const {
  Ray unit = ray;
  std::vector<std::pair<std::uint32_t, RaycastHit>> found;
  if (!NormaliseRay(unit)) return {};
  RaycastHit hit;
  for (const Proxy& proxy : proxies_)
    if (Hits(proxy, unit, maxDistance, layerMask, triggers, hit)) found.emplace_back(proxy.id, hit);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                  : a.first < b.first;
  });
  std::vector<RaycastHit> out;
  out.reserve(found.size());
  for (auto& [id, h] : found) out.push_back(std::move(h));
  return out;
}

}  // namespace engine
