#pragma once
// The engine's animation service: tweens (values that run from where they
// are to an end value over a duration), punches and shakes, sequences of
// them, routines (coroutines that span frames) and delayed actions. Reach it
// with TweenEngine::Of(component) from a component, or through the engine's
// Service<TweenEngine>().
//
// Frame timing: routines and delayed actions run in the routine phase (after
// Update), tweens advance in the tween phase right after it (before
// LateUpdate). A tween counts the frame times after the moment it was created,
// so one created during a frame first moves in the next frame; it reads its
// start value in the first frame after its delay. The last step of a tween
// writes its end value exactly. Scaled tweens follow the time scale, unscaled
// ones real time.
//
// Callbacks of one advance come in this order: OnStart (first advance after
// the delay), OnUpdate (every advance), OnStepComplete (each loop end),
// OnComplete (once, after the last loop). Callbacks may create, kill or
// restart tweens, the running one included.
//
// Tweens of a node are tied to it: KillAll(node) and IsTweening(node) find
// them, and when the node is destroyed (or queued for destruction) they stop
// without effect and without callbacks. Generic tweens (To) may name a node to
// be tied to in the same way; interface-widget tweens are To calls with the
// widget's getter, setter and node.
//
// Punches and shakes default to the linear ease; everything else to
// kDefaultEase (OutQuad).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/ActionRunner.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Component;
class Engine;
class Node;
class TweenCore;

class TweenEngine : public EngineService {
 public:
  explicit TweenEngine(Engine& engine);
  ~TweenEngine() override;

  /// The tween engine of the running engine.
  static TweenEngine& Instance();
  /// The tween engine of the engine running `component`; throws
  /// std::logic_error when it is in no running scene or has no tween engine.
  static TweenEngine& Of(const Component& component);

  // --- node tweens ----------------------------------------------------------
  /// World position to `to`.
  TweenHandle Move(Node& node, const Vec3& to, float duration);
  /// Local position to `to`.
  TweenHandle MoveLocal(Node& node, const Vec3& to, float duration);
  /// One axis of the world position alone; the other two stay as they are each frame.
  TweenHandle MoveAxis(Node& node, Axis axis, float to, float duration);
  /// One axis of the local position alone.
  TweenHandle MoveLocalAxis(Node& node, Axis axis, float to, float duration);
  /// World rotation to Euler angles (degrees).
  TweenHandle Rotate(Node& node, const Vec3& euler, float duration,
                     RotateMode mode = RotateMode::Plain);
  /// Local rotation to Euler angles (degrees).
  TweenHandle RotateLocal(Node& node, const Vec3& euler, float duration,
                          RotateMode mode = RotateMode::Plain);
  /// Local scale to `to`.
  TweenHandle Scale(Node& node, const Vec3& to, float duration);
  /// Local scale to `to` on every axis.
  TweenHandle Scale(Node& node, float to, float duration);
  /// Along a path from where the node stands through `points`.
  TweenHandle MovePath(Node& node, std::vector<Vec3> points, float duration,
                       PathOptions options = {});

  // --- punches and shakes (end exactly on the start value) --------------------
  /// Local scale swings by `punch` around its start, `vibrato` times.
  TweenHandle PunchScale(Node& node, const Vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
  /// Local position swings by `punch` around its start.
  TweenHandle PunchPosition(Node& node, const Vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  /// Local rotation swings by `punch` Euler degrees around its start.
  TweenHandle PunchRotation(Node& node, const Vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  /// Local scale shakes in random directions within `strength`.
  TweenHandle ShakeScale(Node& node, float duration, const Vec3& strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
  /// Local scale shakes within `strength` on every axis.
  TweenHandle ShakeScale(Node& node, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);

  // --- generic tweens ---------------------------------------------------------
  /// Any float, Vec2, Vec3 or Color: read with `getter` at the start, written
  /// with `setter` every advance; tied to `target` when one is given.
  /// The value type is named: To<float>(get, set, 1.0f, 0.3f) tweens a float.
  template <class T, class Getter, class Setter>
  TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration,
                 Ref<Node> target = nullptr) {
    static_assert(std::is_invocable_r_v<T, Getter&> && std::is_invocable_v<Setter&, T>,
                  "a getter returns the tweened value and a setter takes it");
    return Register(TweenPool::Make<ValueTween<T, Getter, Setter>>(
                        std::move(getter), std::move(setter), end, duration),
                    target.Get());
  }
  /// An empty sequence to append to.
  SequenceHandle Sequence();

  // --- control ------------------------------------------------------------------
  /// Kills every tween tied to `node` (sequences holding one included); with
  /// `complete` each first jumps to its end and calls back. Returns how many.
  int KillAll(Node& node, bool complete = false);
  /// Kills every tween there is.
  int KillAll(bool complete = false);
  /// Whether a tween tied to `node` is running (not paused, not complete).
  bool IsTweening(const Node& node) const;
  /// Tweens that are running or paused (kept-alive completed ones not counted).
  std::size_t ActiveTweenCount() const;

  // --- routines and delayed actions -------------------------------------------
  /// The routines started with StartRoutine.
  RoutineRunner& Routines() { return routines_; }
  /// The delayed actions started with ActionSequence::Start.
  ActionRunner& Actions() { return actions_; }

  // --- frame phases -------------------------------------------------------------
  /// Resumes due routines, then advances delayed actions.
  void RoutinePhase() override;
  /// Advances every tween and drops the finished ones.
  void TweenPhase() override;
  /// Ends routines and actions and kills every tween, without callbacks.
  void Shutdown() override;

 private:
  TweenHandle Register(std::shared_ptr<TweenCore> tween, Node* target);

  Engine& engine_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  RoutineRunner routines_;
  ActionRunner actions_;
  std::uint64_t shakeCount_ = 0;
};

}  // namespace engine
