#pragma once
// Runs an animator controller on a node: parameters (bool, trigger, float,
// int), the state that plays and its normalised time (1 = one pass of its
// clip), cross-fades, transitions taken when their conditions hold, and clip
// events calling handlers registered by name. There is no pose: the animator
// keeps time, so everything that depends on states and events runs the same
// headless.
//
// Each frame, in LateUpdate (after every Update has set its parameters):
// first the transitions of the playing state are tested (transitions from any
// state before the state's own, in file order; the first that holds starts a
// cross-fade and uses up its triggers), then the playing states advance by the
// scaled frame time × speed, firing the events they pass (each once per pass
// of a clip), and a cross-fade that has run its length completes. During a
// cross-fade the current state info is the state faded from and the next
// state info the state faded to, and both fire their events. An event goes to
// the handler registered under its function name, or, when there is none, to
// every enabled AnimationEventReceiver on the node. Handlers run after the
// frame's step, so they may start other states safely; then every enabled
// AnimatorIKHandler on the node gets its IK pass.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

/// The limbs an IK pass can place.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// What a state is doing, as the game reads it.
struct AnimatorStateInfo {
  /// Empty when there is no such state (no controller, or no cross-fade).
  std::string name;
  /// Seconds played over the clip's length; 1.5 is halfway through the second pass.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;

  /// Whether this is the state of that name.
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
  COMPONENT_TYPE(Animator)
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  std::shared_ptr<AnimatorControllerAsset> controller;
  /// Multiplies the time every state advances by.
  float speed = 1.0f;

  // --- parameters (unknown names and wrong types are logged and ignored) ---
  void SetBool(std::string_view parameter, bool value);
  /// A bool parameter (false when unknown).
  bool GetBool(std::string_view parameter) const;
  /// Sets a float parameter.
  void SetFloat(std::string_view parameter, float value);
  /// A float parameter (0 when unknown).
  float GetFloat(std::string_view parameter) const;
  /// Sets an int parameter.
  void SetInteger(std::string_view parameter, int value);
  /// An int parameter (0 when unknown).
  int GetInteger(std::string_view parameter) const;
  /// Sets a trigger; it stays set until a transition uses it.
  void SetTrigger(std::string_view parameter);
  /// Clears a trigger that no transition has used yet.
  void ResetTrigger(std::string_view parameter);
  /// Whether the controller has a parameter of that name.
  bool HasParameter(std::string_view parameter) const;

  // --- states ----------------------------------------------------------------
  /// Jumps to a state at once, at a normalised time.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  /// Fades from the playing state to `state` over `seconds`, starting it at `normalizedTime`.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);
  /// The playing state (during a cross-fade: the one faded from).
  AnimatorStateInfo GetCurrentStateInfo() const;
  /// The state being faded to, or an empty info.
  AnimatorStateInfo GetNextStateInfo() const;
  /// Whether a cross-fade runs.
  bool IsInTransition() const;
  /// How far the running cross-fade is, 0..1 (0 without one).
  float TransitionProgress() const;
  /// Back to the default state with every parameter at its default.
  void Rebind();
  /// Moves the state machine on by `seconds` (LateUpdate does this each frame).
  void Advance(float seconds);

  // --- inverse kinematics (read by the front end; set by AnimatorIKHandlers) ---
  /// How much the goal position overrides the animation, 0..1.
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  /// The weight last set for a goal (0 at first).
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  /// The world position a limb reaches for.
  void SetIKPosition(AvatarIKGoal goal, const Vec3& position);
  /// The position last set for a goal.
  Vec3 GetIKPosition(AvatarIKGoal goal) const;

  // --- clips and events --------------------------------------------------------
  /// Every clip of the controller.
  std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
  /// Calls `handler` for clip events named `functionName` (replacing an earlier one).
  void SetEventHandler(std::string functionName, EventHandler handler);
  /// Forgets the handler of that name.
  void RemoveEventHandler(std::string_view functionName);

  void LateUpdate() override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    int pass = 0;  // whole passes completed (looping clips)
    float local =
        0.0f;  // seconds into the current pass (beyond the end for finished one-pass clips)
    bool finished = false;  // a one-pass clip has reached its end
  };
  struct Runtime {
    const AnimatorControllerAsset* boundTo = nullptr;
    std::vector<Value> values;
    Playing current;
    Playing next;  // state -1: no cross-fade
    float fadeLength = 0.0f;
    float fadeElapsed = 0.0f;
    std::map<std::string, EventHandler, std::less<>> handlers;
    std::set<std::string, std::less<>> reportedMissing;
    std::array<float, 4> ikWeight{};
    std::array<Vec3, 4> ikPosition{};
  };

  void Bind() const;
  Value* Parameter(std::string_view name, AnimatorParameterType type, const char* operation) const;
  int StateIndex(std::string_view state, const char* operation) const;
  AnimatorStateInfo Info(const Playing& playing) const;
  float NormalizedTime(const Playing& playing) const;
  bool Holds(const AnimatorControllerAsset::Transition& t) const;
  void StartFade(int state, float seconds, float normalizedTime);
  void Step(Playing& playing, float seconds, std::vector<AnimationEvent>& fired) const;
  void Dispatch(const std::vector<AnimationEvent>& fired);
  bool OfferToReceivers(const AnimationEvent& event);

  mutable ResetOnCopy<Runtime> rt_;
};

}  // namespace engine
