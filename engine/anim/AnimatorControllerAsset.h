#pragma once
// What an animator runs: parameters, clips, states that play clips, and
// transitions between states with conditions on the parameters. It is
// written as data (AnimatorControllerDef: a controller file, or inline in a
// scene) and checked once when built, so a misspelt state or parameter is
// refused with its place instead of failing quietly at play time.
//
// File shape (JSON), every list optional but "states":
//   {
//     "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Jump", "type": "Trigger"}],
//     "clips": [{"name": "Idle", "length": 1.0, "loop": true,
//                "events": [{"time": 0.5, "functionName": "Step"}]}],
//     "states": [{"name": "Idle", "clip": "Idle", "speed": 1}],
//     "defaultState": "Idle",
//     "transitions": [{"from": "Idle", "to": "Run", "duration": 0.1,
//                      "conditions": [{"parameter": "Run", "mode": "If"}]}]
//   }
// A transition "from": "AnyState" leaves whichever state plays.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/fields/FieldCodec.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// If / IfNot test bools and triggers; Greater, Less test numbers; Equals, NotEqual whole numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("name", &AnimatorParameterDef::name).Field("type", &AnimatorParameterDef::type);
    f.Field("defaultFloat", &AnimatorParameterDef::defaultFloat);
    f.Field("defaultInt", &AnimatorParameterDef::defaultInt);
    f.Field("defaultBool", &AnimatorParameterDef::defaultBool);
  }
};

struct AnimationClipDef {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("name", &AnimationClipDef::name).Field("length", &AnimationClipDef::length);
    f.Field("loop", &AnimationClipDef::loop).Field("events", &AnimationClipDef::events);
  }
};

struct AnimatorStateDef {
  std::string name;
  /// Clip name; empty means the clip named like the state.
  std::string clip;
  float speed = 1.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("name", &AnimatorStateDef::name).Field("clip", &AnimatorStateDef::clip);
    f.Field("speed", &AnimatorStateDef::speed);
  }
};

struct AnimatorConditionDef {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("parameter", &AnimatorConditionDef::parameter)
        .Field("mode", &AnimatorConditionDef::mode);
    f.Field("threshold", &AnimatorConditionDef::threshold);
  }
};

struct AnimatorTransitionDef {
  /// A state name, or "AnyState".
  std::string from;
  std::string to;
  std::vector<AnimatorConditionDef> conditions;
  /// Also wait until the source state's normalised time reaches exitTime.
  bool hasExitTime = false;
  float exitTime = 1.0f;
  /// Cross-fade length in seconds.
  float duration = 0.1f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("from", &AnimatorTransitionDef::from).Field("to", &AnimatorTransitionDef::to);
    f.Field("conditions", &AnimatorTransitionDef::conditions);
    f.Field("hasExitTime", &AnimatorTransitionDef::hasExitTime);
    f.Field("exitTime", &AnimatorTransitionDef::exitTime)
        .Field("duration", &AnimatorTransitionDef::duration);
  }
};

struct AnimatorControllerDef {
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimationClipDef> clips;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> transitions;
  /// Empty means the first state.
  std::string defaultState;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("parameters", &AnimatorControllerDef::parameters)
        .Field("clips", &AnimatorControllerDef::clips);
    f.Field("states", &AnimatorControllerDef::states);
    f.Field("transitions", &AnimatorControllerDef::transitions);
    f.Field("defaultState", &AnimatorControllerDef::defaultState);
  }
};

class AnimatorControllerAsset {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "animatorController"; }
  /// The "from" of transitions that leave any state.
  static constexpr std::string_view kAnyState = "AnyState";

  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
  };
  struct Condition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
  };

  std::string name;

  /// Checks and builds a controller; null with `error` ("at /states/2/clip: ...") when refused.
  static std::shared_ptr<AnimatorControllerAsset> Build(const AnimatorControllerDef& def,
                                                        std::string name, std::string& error);
  /// Reads a controller file (named after the file).
  static std::shared_ptr<AnimatorControllerAsset> Load(const std::string& path, std::string& error);
  /// Parses controller JSON text; `source` names it in errors.
  static std::shared_ptr<AnimatorControllerAsset> Parse(std::string_view text,
                                                        const std::string& source, std::string name,
                                                        std::string& error);

  /// The parameters with their defaults, in file order.
  const std::vector<AnimatorParameterDef>& Parameters() const { return parameters_; }
  /// Every clip, in file order.
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return clips_; }
  /// Every state, in file order.
  const std::vector<State>& States() const { return states_; }
  /// Every transition, in file order.
  const std::vector<Transition>& Transitions() const { return transitions_; }
  /// Index of the state an animator starts in.
  int DefaultState() const { return defaultState_; }

  /// Index of a state by name, or -1.
  int FindState(std::string_view stateName) const;
  /// Index of a parameter by name, or -1.
  int FindParameter(std::string_view parameterName) const;
  /// The first clip of that name, or null.
  std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;
  /// Comma-separated state names, for messages.
  std::string StateNames() const;

 private:
  static std::shared_ptr<AnimatorControllerAsset> BuildOrThrow(const AnimatorControllerDef& def,
                                                               std::string name);
  static std::shared_ptr<AnimatorControllerAsset> FromJson(const Json& json,
                                                           const std::string& source,
                                                           std::string name, std::string& error);

  std::vector<AnimatorParameterDef> parameters_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

}  // namespace engine

ENUM_NAMES(engine::AnimatorParameterType, {engine::AnimatorParameterType::Float, "Float"},
           {engine::AnimatorParameterType::Int, "Int"},
           {engine::AnimatorParameterType::Bool, "Bool"},
           {engine::AnimatorParameterType::Trigger, "Trigger"})
ENUM_NAMES(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::If, "If"},
           {engine::AnimatorConditionMode::IfNot, "IfNot"},
           {engine::AnimatorConditionMode::Greater, "Greater"},
           {engine::AnimatorConditionMode::Less, "Less"},
           {engine::AnimatorConditionMode::Equals, "Equals"},
           {engine::AnimatorConditionMode::NotEqual, "NotEqual"})
