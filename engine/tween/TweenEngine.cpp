/*
 * Builds tweens for node properties and drives the ones it holds through the frame. The factory
 * methods pair a getter and setter, or a capture and apply step, with a pooled tween and pass it
 * to Register, which ties it to its node, stamps it with the current time and adds it to the
 * shared list tweens_. TweenPhase later walks that list, moves what is due and then removes what
 * is done. Tweens that joined a sequence are skipped in the loops here and leave the list at the
 * end of the phase. Callers hold weak handles, so ownership stays with the list.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

// The enum values double as component indices of a Vec3, so Axis::Y gives 1 and selects the middle
// component. Reordering Axis would redirect the axis tweens.
int AxisIndex(Axis axis) {
  return static_cast<int>(axis);
}

// Getters and setters reach the node through a weak handle: a tween never
// touches a node that is gone.
auto GetPosition(Ref<Node> node) {
  // The zero returned for a lost node is only a filler: the matching setter writes nothing once
  // the node is gone.
  return [node] {
    const Node* n = node.Get();
    return n ? n->Position() : Vec3(0.0f);
  };
}
auto SetPosition(Ref<Node> node) {
  return [node](Vec3 v) {
    if (Node* n = node.Get()) n->SetPosition(v);
  };
}
auto GetLocalPosition(Ref<Node> node) {
  return [node] {
    const Node* n = node.Get();
    return n ? n->LocalPosition() : Vec3(0.0f);
  };
}
auto SetLocalPosition(Ref<Node> node) {
  return [node](Vec3 v) {
    if (Node* n = node.Get()) n->SetLocalPosition(v);
  };
}

// A value tween keeping its getter and setter as they are, in a pooled block.
template <class T, class Getter, class Setter>
std::shared_ptr<TweenCore> MakeValue(Getter getter, Setter setter, T end, float duration) {
  return TweenPool::Make<ValueTween<T, Getter, Setter>>(std::move(getter), std::move(setter), end,
                                                        duration);
}

}  // namespace

TweenEngine::TweenEngine(Engine& engine) : engine_(engine), actions_(engine.time) {}

TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::Instance() {
  return Engine::Current().Service<TweenEngine>();
}

// Goes through the component's own engine, whereas Instance takes whichever engine is current; the
// two can differ when more than one engine exists.
TweenEngine& TweenEngine::Of(const Component& component) {
  return component.OwnEngine().Service<TweenEngine>();
}

TweenHandle TweenEngine::Register(std::shared_ptr<TweenCore> tween, Node* target) {
  tween->SetTarget(target);
  tween->Restamp(engine_.time);
  // The weak handle must be made before the move on the next line, which leaves the local pointer
  // empty. Restamp comes earlier still, so the tween is stamped before the list can advance it.
  TweenHandle handle{std::weak_ptr<TweenCore>(tween)};
  tweens_.push_back(std::move(tween));
  return handle;
}

// --- node tweens ----------------------------------------------------------------

TweenHandle TweenEngine::Move(Node& node, const Vec3& to, float duration) {
  return Register(MakeValue<Vec3>(GetPosition(&node), SetPosition(&node), to, duration), &node);
}

TweenHandle TweenEngine::MoveLocal(Node& node, const Vec3& to, float duration) {
  return Register(MakeValue<Vec3>(GetLocalPosition(&node), SetLocalPosition(&node), to, duration),
                  &node);
}

TweenHandle TweenEngine::MoveAxis(Node& node, Axis axis, float to, float duration) {
  const Ref<Node> ref(&node);
  const int i = AxisIndex(axis);
  auto getter = [ref, i] {
    const Node* n = ref.Get();
    return n ? n->Position()[i] : 0.0f;
  };
  // Reads the whole position again on each write and replaces one component. With the node at (1,
  // 2, 3), Axis::Y and a value of 5, it writes (1, 5, 3). Tweens on different axes of one node can
  // therefore run together without undoing each other.
  auto setter = [ref, i](float v) {
    if (Node* n = ref.Get()) {
      Vec3 p = n->Position();
      p[i] = v;
      n->SetPosition(p);
    }
  };
  return Register(MakeValue<float>(getter, setter, to, duration), &node);
}

TweenHandle TweenEngine::MoveLocalAxis(Node& node, Axis axis, float to, float duration) {
  const Ref<Node> ref(&node);
  const int i = AxisIndex(axis);
  auto getter = [ref, i] {
    const Node* n = ref.Get();
    return n ? n->LocalPosition()[i] : 0.0f;
  };
  auto setter = [ref, i](float v) {
    if (Node* n = ref.Get()) {
      Vec3 p = n->LocalPosition();
      p[i] = v;
      n->SetLocalPosition(p);
    }
  };
  return Register(MakeValue<float>(getter, setter, to, duration), &node);
}

TweenHandle TweenEngine::Rotate(Node& node, const Vec3& euler, float duration, RotateMode mode) {
  const Ref<Node> ref(&node);
  // Shortest works on quaternions and needs RotationTween. Plain falls through to a Vec3 value
  // tween that treats each angle as a bare number: from 350 to 10 the halfway value is 350 + (10 -
  // 350) * 0.5 = 180.
  if (mode == RotateMode::Shortest) {
    auto getter = [ref] {
      const Node* n = ref.Get();
      return n ? n->Rotation() : QuatIdentity();
    };
    auto setter = [ref](Quat q) {
      if (Node* n = ref.Get()) n->SetRotation(q);
    };
    return Register(TweenPool::Make<RotationTween>(getter, setter, euler, duration), &node);
  }
  auto getter = [ref] {
    const Node* n = ref.Get();
    return n ? n->EulerAngles() : Vec3(0.0f);
  };
  auto setter = [ref](Vec3 e) {
    if (Node* n = ref.Get()) n->SetEulerAngles(e);
  };
  return Register(MakeValue<Vec3>(getter, setter, euler, duration), &node);
}

TweenHandle TweenEngine::RotateLocal(Node& node, const Vec3& euler, float duration,
                                     RotateMode mode) {
  const Ref<Node> ref(&node);
  // Same split as in Rotate, but both branches read and write the rotation relative to the parent.
  if (mode == RotateMode::Shortest) {
    auto getter = [ref] {
      const Node* n = ref.Get();
      return n ? n->LocalRotation() : QuatIdentity();
    };
    auto setter = [ref](Quat q) {
      if (Node* n = ref.Get()) n->SetLocalRotation(q);
    };
    return Register(TweenPool::Make<RotationTween>(getter, setter, euler, duration), &node);
  }
  auto getter = [ref] {
    const Node* n = ref.Get();
    return n ? n->LocalEulerAngles() : Vec3(0.0f);
  };
  auto setter = [ref](Vec3 e) {
    if (Node* n = ref.Get()) n->SetLocalEulerAngles(e);
  };
  return Register(MakeValue<Vec3>(getter, setter, euler, duration), &node);
}

TweenHandle TweenEngine::Scale(Node& node, const Vec3& to, float duration) {
  const Ref<Node> ref(&node);
  // The filler here is one, the neutral scale, where the position getters use zero.
  auto getter = [ref] {
    const Node* n = ref.Get();
    return n ? n->LocalScale() : Vec3(1.0f);
  };
  auto setter = [ref](Vec3 s) {
    if (Node* n = ref.Get()) n->SetLocalScale(s);
  };
  return Register(MakeValue<Vec3>(getter, setter, to, duration), &node);
}

TweenHandle TweenEngine::Scale(Node& node, float to, float duration) {
  return Scale(node, Vec3(to), duration);
}

TweenHandle TweenEngine::MovePath(Node& node, std::vector<Vec3> points, float duration,
                                  PathOptions options) {
  const Ref<Node> ref(&node);
  // World and local accessors are lambdas of different types, so std::function is needed for one
  // variable to hold either, chosen at run time by options.local.
  std::function<Vec3()> getter = GetPosition(ref);
  std::function<void(Vec3)> setter = SetPosition(ref);
  if (options.local) {
    getter = GetLocalPosition(ref);
    setter = SetLocalPosition(ref);
  }
  return Register(TweenPool::Make<PathTween>(std::move(getter), std::move(setter),
                                             std::move(points), duration, options),
                  &node);
}

// --- punches and shakes -------------------------------------------------------------

namespace {

// Remembers a Vec3 member of the node at the start and shows start + offset.
struct Vec3Channel {
  Ref<Node> node;
  // Shared so that the copies of the channel inside capture and apply refer to one value: what
  // capture stores is what apply adds to. A plain Vec3 would leave apply with its own copy, stuck
  // at zero.
  std::shared_ptr<Vec3> start = std::make_shared<Vec3>(0.0f);
};

}  // namespace

TweenHandle TweenEngine::PunchScale(Node& node, const Vec3& punch, float duration, int vibrato,
                                    float elasticity) {
  const Vec3Channel c{&node};
  auto capture = [c] {
    if (const Node* n = c.node.Get()) *c.start = n->LocalScale();
  };
  // The offset is added to the stored start, not to the current scale, so steps do not pile up.
  // From (1, 1, 1), an offset of (0.2, 0, 0) writes (1.2, 1, 1), and a zero offset writes the
  // start again. Other changes to the local scale during the punch are overwritten.
  auto apply = [c](const Vec3& offset) {
    if (Node* n = c.node.Get()) n->SetLocalScale(*c.start + offset);
  };
  auto tween = TweenPool::Make<OffsetTween>(
      capture, apply, OffsetTween::Punch(punch, vibrato, elasticity), duration);
  // Replaces the kDefaultEase that TweenSettings starts with. It is set before the handle is
  // returned, so an ease chosen by the caller comes later.
  tween->settings.ease = Ease::Linear;
  return Register(std::move(tween), &node);
}

TweenHandle TweenEngine::PunchPosition(Node& node, const Vec3& punch, float duration, int vibrato,
                                       float elasticity) {
  const Vec3Channel c{&node};
  auto capture = [c] {
    if (const Node* n = c.node.Get()) *c.start = n->LocalPosition();
  };
  auto apply = [c](const Vec3& offset) {
    if (Node* n = c.node.Get()) n->SetLocalPosition(*c.start + offset);
  };
  auto tween = TweenPool::Make<OffsetTween>(
      capture, apply, OffsetTween::Punch(punch, vibrato, elasticity), duration);
  tween->settings.ease = Ease::Linear;
  return Register(std::move(tween), &node);
}

TweenHandle TweenEngine::PunchRotation(Node& node, const Vec3& punch, float duration, int vibrato,
                                       float elasticity) {
  const Ref<Node> ref(&node);
  // Holds a quaternion because rotations combine by multiplication, which the Vec3 sum of
  // Vec3Channel cannot express. It is shared between the two lambdas for the same reason as there.
  auto start = std::make_shared<Quat>(QuatIdentity());
  auto capture = [ref, start] {
    if (const Node* n = ref.Get()) *start = n->LocalRotation();
  };
  auto apply = [ref, start](const Vec3& offset) {
    Node* n = ref.Get();
    if (!n) return;
    // A zero offset writes the stored rotation itself, without a multiplication that could round
    // it, so the punch can end exactly where it began. Otherwise the offset goes on the right of
    // the product; swapping the factors would turn about different axes.
    if (offset == Vec3(0.0f))
      n->SetLocalRotation(*start);
    else
      n->SetLocalRotation(*start * QuatFromEuler(offset));
  };
  auto tween = TweenPool::Make<OffsetTween>(
      capture, apply, OffsetTween::Punch(punch, vibrato, elasticity), duration);
  tween->settings.ease = Ease::Linear;
  return Register(std::move(tween), &node);
}

TweenHandle TweenEngine::ShakeScale(Node& node, float duration, const Vec3& strength, int vibrato,
                                    float randomness, bool fadeOut) {
  const Vec3Channel c{&node};
  auto capture = [c] {
    if (const Node* n = c.node.Get()) *c.start = n->LocalScale();
  };
  auto apply = [c](const Vec3& offset) {
    if (Node* n = c.node.Get()) n->SetLocalScale(*c.start + offset);
  };
  // Counted up before use, so the first shake multiplies the seed constant by 1, the second by 2,
  // and shakes started in succession get different seeds. The same order of calls gives the same
  // seeds again.
  ++shakeCount_;
  auto tween = TweenPool::Make<OffsetTween>(
      capture, apply,
      OffsetTween::Shake(strength, vibrato, randomness, fadeOut, 0x5EEDull * shakeCount_),
      duration);
  tween->settings.ease = Ease::Linear;
  return Register(std::move(tween), &node);
}

TweenHandle TweenEngine::ShakeScale(Node& node, float duration, float strength, int vibrato,
                                    float randomness, bool fadeOut) {
  return ShakeScale(node, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

SequenceHandle TweenEngine::Sequence() {
  auto sequence = TweenPool::Make<SequenceTween>();
  // Taken before the move empties the pointer. The plain TweenHandle from Register is dropped
  // because callers need the sequence's own handle type; the null target means the sequence itself
  // is tied to no node.
  SequenceHandle handle(sequence);
  Register(std::move(sequence), nullptr);
  return handle;
}

// --- control ----------------------------------------------------------------------

int TweenEngine::KillAll(Node& node, bool complete) {
  int killed = 0;
  // Index loop over a snapshot: completion callbacks may create tweens.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* tween = tweens_[i].get();
    // Members of a sequence are passed over, so they are neither killed on their own nor counted:
    // a matching sequence of three tweens adds one to the result. Killed entries stay in the list,
    // since erasing here would upset a loop further up the call stack.
    if (tween->IsKilled() || tween->InSequence() || !tween->TargetsNode(node)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenEngine::KillAll(bool complete) {
  int killed = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* tween = tweens_[i].get();
    if (tween->IsKilled() || tween->InSequence()) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenEngine::IsTweening(const Node& node) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&node](const std::shared_ptr<TweenCore>& t) {
    // A paused tween does not count here, though ActiveTweenCount does include it.
    return !t->IsKilled() && !t->InSequence() && !t->IsComplete() && !t->IsPaused() &&
           t->TargetsNode(node);
  });
}

std::size_t TweenEngine::ActiveTweenCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        // With one tween running, one paused and one complete but kept alive, the result is 2.
        return !t->IsKilled() && !t->InSequence() && !t->IsComplete();
      }));
}

// --- frame phases -----------------------------------------------------------------------

void TweenEngine::RoutinePhase() {
  // Tweens started by routines or actions are registered before this frame's tween phase, and the
  // time stamp from Register is what keeps them from moving in it.
  routines_.RunPhase();
  actions_.RunPhase();
}

void TweenEngine::TweenPhase() {
  const Time& time = engine_.time;
  // Tweens created by callbacks during this loop join the list behind it and
  // first move in the next frame. Nothing is freed before the loop ends, so
  // the raw pointers stay valid whatever the callbacks do.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* tween = tweens_[i].get();
    if (tween->IsKilled() || tween->InSequence()) continue;
    // Tested before any time is taken or applied, so a tween whose node has gone makes no further
    // step. MarkKilled is used instead of Kill to end it without callbacks.
    if (tween->TargetLost()) {
      tween->MarkKilled();
      continue;
    }
    // Taken ahead of the pause test, so paused and complete tweens pass through TakeDelta in each
    // phase too. Moving the test above this line would change what they see when they run again.
    const double delta = tween->TakeDelta(time);
    if (tween->IsPaused() || tween->IsComplete() || delta <= 0.0) continue;
    // Goto takes a position on the tween's own timeline, not a step: from 0.5 with a delta of 0.25
    // it goes to 0.75.
    tween->Goto(tween->LocalTime() + delta);
  }
  // Dropping the list's pointer can destroy the tween, but its pooled block also holds the shared
  // count and so returns to TweenPool only when the last weak handle lets go.
  std::erase_if(
      tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->InSequence() || !t->IsLive(); });
}

void TweenEngine::Shutdown() {
  // Routines and actions end before the tweens are marked, so tweens they add to the list while
  // ending are marked as well.
  routines_.Shutdown();
  actions_.Shutdown();
  for (auto& tween : tweens_) tween->MarkKilled();
}

}  // namespace engine
