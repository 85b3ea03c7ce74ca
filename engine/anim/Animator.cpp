/*
 * Runs the state machine of one controller on a node. Public calls go through Bind, directly or by
 * a name lookup, before they use parameter values or playing states, because those hold indices
 * into the bound controller. Advance then picks a transition, steps the playing states while
 * collecting passed events, completes a due fade, and only then runs event handlers and IK
 * handlers. That order lets a handler start another state without disturbing a step in progress.
 * Handlers may also destroy the animator, so the code after them checks a Ref to it first.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

const char* ParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

}  // namespace

// Resets lazily when the controller pointer differs from the one last bound, so assigning the
// public field is enough. Values are rebuilt in parameter order, which lets one index serve both
// lists. Event handlers, IK goals and the record of reported names survive the change.
void Animator::Bind() const {
  Runtime& rt = *rt_;
  if (rt.boundTo == controller.get()) return;
  rt.boundTo = controller.get();
  rt.values.clear();
  rt.current = {};
  rt.next = {};
  rt.fadeLength = rt.fadeElapsed = 0.0f;
  if (!controller) return;
  // Only a Bool takes its default flag; a Trigger shares the same member but starts unset.
  for (const AnimatorParameterDef& p : controller->Parameters())
    rt.values.push_back(
        {p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
  rt.current.state = controller->DefaultState();
}

// Returns the live value for a name only if its type matches too, so callers can write through it
// or fall back on null. It is const because the getters share it; the runtime it points into is
// mutable.
Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type,
                                     const char* operation) const {
  Bind();
  const int index = controller ? controller->FindParameter(name) : -1;
  const bool fits =
      index >= 0 && (controller->Parameters()[static_cast<std::size_t>(index)].type == type);
  if (fits) return &rt_->values[static_cast<std::size_t>(index)];
  // A wrong name in game code would otherwise repeat every frame: say it once.
  const std::string key = std::string(operation) + ":" + std::string(name);
  // The key joins operation and name, so a bad name is reported once for SetBool and once more for
  // GetBool.
  if (rt_->reportedMissing.insert(key).second) {
    std::string text =
        "Animator on '" + GetNode().Path() + "': " + operation + "(\"" + std::string(name) + "\") ";
    if (!controller)
      text += "has no controller to act on; give the animator a controller first";
    else if (index < 0)
      text += "names no parameter of its controller '" + controller->name +
              "'; add it to the controller's parameters";
    else
      text += std::string("needs a ") + ParameterTypeName(type) + " parameter, but \"" +
              std::string(name) + "\" is a " +
              ParameterTypeName(controller->Parameters()[static_cast<std::size_t>(index)].type);
    GetLog().Write(LogLevel::Error, text);
  }
  return nullptr;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  if (Value* v = Parameter(parameter, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  const Value* v = Parameter(parameter, AnimatorParameterType::Bool, "GetBool");
  return v && v->b;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (Value* v = Parameter(parameter, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  const Value* v = Parameter(parameter, AnimatorParameterType::Float, "GetFloat");
  return v ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view parameter, int value) {
  if (Value* v = Parameter(parameter, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(std::string_view parameter) const {
  const Value* v = Parameter(parameter, AnimatorParameterType::Int, "GetInteger");
  return v ? v->i : 0;
}

void Animator::SetTrigger(std::string_view parameter) {
  if (Value* v = Parameter(parameter, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
  if (Value* v = Parameter(parameter, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

bool Animator::HasParameter(std::string_view parameter) const {
  return controller && controller->FindParameter(parameter) >= 0;
}

// Binds before looking up, so a valid index belongs to the controller that the runtime now
// describes. Unlike Parameter, it logs each failed call.
int Animator::StateIndex(std::string_view state, const char* operation) const {
  Bind();
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) {
    GetLog().Write(
        LogLevel::Error,
        "Animator on '" + GetNode().Path() + "': " + operation + "(\"" + std::string(state) +
            "\") " +
            (controller
                 ? "names no state of controller '" + controller->name +
                       "' (states: " + controller->StateNames() + ")"
                 : std::string(
                       "has no controller to act on; give the animator a controller first")));
  }
  return index;
}

namespace {

// Where a state stands at a normalised time: whole passes and seconds into the pass.
void PlaceAt(const AnimationClip& clip, float normalizedTime, int& pass, float& local,
             bool& finished) {
  normalizedTime = std::max(normalizedTime, 0.0f);
  // Without a length there is no position to compute: time 0 stands at the start, and anything
  // later counts as finished.
  if (clip.length <= 0.0f) {
    pass = 0;
    local = 0.0f;
    finished = normalizedTime > 0.0f;
    return;
  }
  // On a looping 4 s clip, 2.25 gives pass 2 and 1 second into it.
  if (clip.loop) {
    pass = static_cast<int>(std::floor(normalizedTime));
    local = (normalizedTime - static_cast<float>(pass)) * clip.length;
    finished = false;
  } else {
    // A one-pass clip keeps time beyond its end: 1.5 on a 2 s clip gives 3 seconds and finished,
    // which NormalizedTime turns back into 1.5.
    pass = 0;
    local = normalizedTime * clip.length;
    finished = local >= clip.length;
  }
}

}  // namespace

// An unknown name leaves everything as it was. Otherwise the state starts afresh, even if it is
// already playing, and a running fade is dropped.
void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = StateIndex(state, "Play");
  if (index < 0) return;
  Runtime& rt = *rt_;
  rt.current = {};
  rt.current.state = index;
  PlaceAt(*controller->States()[static_cast<std::size_t>(index)].clip, normalizedTime,
          rt.current.pass, rt.current.local, rt.current.finished);
  rt.next = {};
  rt.fadeLength = rt.fadeElapsed = 0.0f;
}

// Needs a bound controller and a valid state index; both callers ensure this. During a running
// fade it replaces only the target, and the state faded from plays on.
void Animator::StartFade(int state, float seconds, float normalizedTime) {
  Runtime& rt = *rt_;
  // With no time to fade or nothing to fade from, this becomes a jump, so a running fade has a
  // positive length.
  if (seconds <= 0.0f || rt.current.state < 0) {
    Play(controller->States()[static_cast<std::size_t>(state)].name, normalizedTime);
    return;
  }
  rt.next = {};
  rt.next.state = state;
  PlaceAt(*controller->States()[static_cast<std::size_t>(state)].clip, normalizedTime, rt.next.pass,
          rt.next.local, rt.next.finished);
  rt.fadeLength = seconds;
  rt.fadeElapsed = 0.0f;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  const int index = StateIndex(state, "CrossFade");
  if (index >= 0) StartFade(index, seconds, normalizedTime);
}

// Needs a valid state index. Pass 2 with 1 second into a 4 s clip gives 2.25.
float Animator::NormalizedTime(const Playing& playing) const {
  const AnimationClip& clip = *controller->States()[static_cast<std::size_t>(playing.state)].clip;
  if (clip.length <= 0.0f) return playing.finished ? 1.0f : 0.0f;
  return static_cast<float>(playing.pass) + playing.local / clip.length;
}

// A state of -1 yields the default info, whose empty name tells callers that nothing plays there.
AnimatorStateInfo Animator::Info(const Playing& playing) const {
  AnimatorStateInfo info;
  if (!controller || playing.state < 0) return info;
  const auto& state = controller->States()[static_cast<std::size_t>(playing.state)];
  info.name = state.name;
  info.normalizedTime = NormalizedTime(playing);
  info.length = state.clip->length;
  info.loop = state.clip->loop;
  info.speed = state.speed;
  return info;
}

// Binding first means a controller assigned since the last frame already shows its default state
// here.
AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  Bind();
  return Info(rt_->current);
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
  Bind();
  return Info(rt_->next);
}

bool Animator::IsInTransition() const {
  Bind();
  return rt_->next.state >= 0;
}

// A fade of 0.5 s with 0.2 s elapsed gives 0.4.
float Animator::TransitionProgress() const {
  Bind();
  if (rt_->next.state < 0 || rt_->fadeLength <= 0.0f) return 0.0f;
  return std::min(rt_->fadeElapsed / rt_->fadeLength, 1.0f);
}

// With a controller set, forgetting the bound pointer makes Bind treat it as new, which resets
// values, states and fade together.
void Animator::Rebind() {
  rt_->boundTo = nullptr;
  rt_->current = {};
  Bind();
}

// Every condition must pass, and then the exit time if there is one; a transition with neither
// holds at once. It reads values by index, so Bind must have run.
bool Animator::Holds(const AnimatorControllerAsset::Transition& t) const {
  const Runtime& rt = *rt_;
  for (const auto& c : t.conditions) {
    const Value& v = rt.values[static_cast<std::size_t>(c.parameter)];
    const bool isInt = controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
                       AnimatorParameterType::Int;
    // Greater and Less compare ints as floats, so an int of 3 passes Greater with a threshold of
    // 2.5.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The threshold is a float in the definition, so it is rounded to the nearest int: 2.6
        // matches 3.
        ok = v.i == static_cast<int>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  // Normalised time counts whole passes, so on a looping clip an exit time of 0.75 holds at 0.8
  // and still at 1.1.
  return !t.hasExitTime || NormalizedTime(rt.current) >= t.exitTime;
}

// Advances one playing state and collects the events it passes: within a pass
// the span [from, to) with the pass's end included when the pass completes,
// so an event at the very end fires once and one at 0 fires at each new pass.
void Animator::Step(Playing& playing, float seconds, std::vector<AnimationEvent>& fired) const {
  const auto& state = controller->States()[static_cast<std::size_t>(playing.state)];
  const AnimationClip& clip = *state.clip;
  // A negative state speed counts as 0, so a state never runs backwards.
  const float d = seconds * std::max(state.speed, 0.0f);
  if (d <= 0.0f) return;
  const float length = clip.length;
  // Events are copied, so handlers that run later may change the clip's own list.
  auto collect = [&](float from, float to, bool closed) {
    for (const AnimationEvent& e : clip.Events())
      if (e.time >= from && (closed ? e.time <= to : e.time < to)) fired.push_back(e);
  };
  float from = playing.local;
  // Time is added even after a one-pass clip has finished, so exit times above 1 can still be
  // reached.
  playing.local += d;
  // A looping clip without length is handled as one pass too, since the loop below could not use
  // up any time.
  if (!clip.loop || length <= 0.0f) {
    if (playing.finished) return;
    const bool ends = playing.local >= length;
    collect(from, ends ? std::max(length, 0.0f) : playing.local, ends);
    playing.finished = ends;
    return;
  }
  int passes = 0;
  // Each turn closes one pass. With length 1, local 0.9 and a step of 0.3, it collects 0.9 to 1.0
  // with the end included, then the last call collects from 0 up to but not including 0.2. The cap
  // bounds the work and the number of events when a step is huge beside the clip.
  while (playing.local >= length && passes < 1000) {
    collect(from, length, true);
    playing.local -= length;
    ++playing.pass;
    ++passes;
    from = 0.0f;
  }
  // Reached only past the cap: the remaining whole passes are folded away without being counted or
  // firing events.
  if (playing.local >= length) playing.local = std::fmod(playing.local, length);
  collect(from, playing.local, false);
}

// Does one whole frame of the state machine. Tests can call it directly with a chosen time, as
// LateUpdate does with the frame's.
void Animator::Advance(float seconds) {
  Bind();
  Runtime& rt = *rt_;
  if (!controller || rt.current.state < 0) return;
  // The animator's speed scales states and fades alike; a negative product stands still.
  const float d = std::max(seconds * speed, 0.0f);

  // Transitions wait while a fade runs, so triggers set meanwhile stay set until it ends.
  if (rt.next.state < 0) {
    const AnimatorControllerAsset::Transition* taken = nullptr;
    // A negative source means any state. The playing state is excluded as a target, or a condition
    // that stays true would restart it again and again.
    for (const auto& t : controller->Transitions())
      if (t.from < 0 && t.to != rt.current.state && Holds(t)) {
        taken = &t;
        break;
      }
    if (!taken)
      for (const auto& t : controller->Transitions())
        if (t.from == rt.current.state && Holds(t)) {
          taken = &t;
          break;
        }
    if (taken) {
      // Only the triggers this transition tests are used up; others remain for later transitions.
      for (const auto& c : taken->conditions)
        if (controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorParameterType::Trigger)
          rt.values[static_cast<std::size_t>(c.parameter)].b = false;
      // Starting before the step means the new state already advances by this frame's time.
      StartFade(taken->to, taken->duration, 0.0f);
    }
  }

  std::vector<AnimationEvent> fired;
  Step(rt.current, d, fired);
  if (rt.next.state >= 0) {
    Step(rt.next, d, fired);
    // The fade advances by animator time, without either state's own speed.
    rt.fadeElapsed += d;
    // The target has already taken this step, so moving it over whole keeps its time and passes.
    // Handlers called below then see the fade as complete.
    if (rt.fadeElapsed >= rt.fadeLength) {
      rt.current = rt.next;
      rt.next = {};
      rt.fadeLength = rt.fadeElapsed = 0.0f;
    }
  }
  // The Ref goes empty if a handler destroys this component, after which no member may be touched.
  const Ref<Component> self(this);
  Dispatch(fired);
  if (!self) return;  // an event handler destroyed the animator or its node
  // Gathered first: a handler may add components to the node.
  std::vector<AnimatorIKHandler*> handlers;
  // IK handlers are gathered after the events ran, so a component that an event handler enabled
  // this frame is included.
  for (const auto& component : GetNode().Components())
    if (auto* handler = dynamic_cast<AnimatorIKHandler*>(component.get());
        handler && component->Enabled())
      handlers.push_back(handler);
  for (AnimatorIKHandler* handler : handlers) handler->OnAnimatorIK(0);
}

// The goal's value is the index into arrays of four, so a new goal needs larger arrays.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  rt_->ikWeight[static_cast<std::size_t>(goal)] = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return rt_->ikWeight[static_cast<std::size_t>(goal)];
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& position) {
  rt_->ikPosition[static_cast<std::size_t>(goal)] = position;
}

Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return rt_->ikPosition[static_cast<std::size_t>(goal)];
}

// Returns whether at least one receiver answered, which decides if Dispatch reports the event.
bool Animator::OfferToReceivers(const AnimationEvent& event) {
  // Held by handle and gathered first: a receiver may add, remove or destroy components.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : GetNode().Components())
    if (dynamic_cast<AnimationEventReceiver*>(component.get()))
      receivers.emplace_back(component.get());
  bool taken = false;
  // From here on only locals and the event are used, because a receiver may destroy this animator.
  for (const Ref<Component>& held : receivers) {
    Component* component = held.Get();
    // Checked just before the call, since an earlier receiver may have destroyed or disabled this
    // one.
    if (!component || !component->Enabled()) continue;
    // The call stands before the "or", so later receivers still get an event that an earlier one
    // took.
    taken = dynamic_cast<AnimationEventReceiver*>(component)->OnAnimationEvent(event) || taken;
  }
  return taken;
}

// Runs events in the order they were collected. A handler registered by name takes the event
// alone; receivers are asked only without one.
void Animator::Dispatch(const std::vector<AnimationEvent>& fired) {
  const Ref<Component> self(this);
  for (const AnimationEvent& e : fired) {
    if (!self) return;  // a handler destroyed the animator
    const auto it = rt_->handlers.find(e.functionName);
    if (it != rt_->handlers.end()) {
      const EventHandler handler = it->second;  // the handler may replace or remove itself
      handler(e);
    } else if (!OfferToReceivers(e) && self &&
               rt_->reportedMissing.insert("event:" + e.functionName).second) {
      GetLog().Write(LogLevel::Error,
                     "Animator on '" + GetNode().Path() + "': clip event \"" + e.functionName +
                         "\" has no handler; register one with SetEventHandler or give a "
                         "component on the node an AnimationEventReceiver that answers it");
    }
  }
}

std::vector<std::shared_ptr<AnimationClip>> Animator::AnimationClips() const {
  return controller ? controller->Clips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

void Animator::SetEventHandler(std::string functionName, EventHandler handler) {
  rt_->handlers.insert_or_assign(std::move(functionName), std::move(handler));
}

void Animator::RemoveEventHandler(std::string_view functionName) {
  // The map's transparent comparison lets the view be looked up without building a string.
  if (const auto it = rt_->handlers.find(functionName); it != rt_->handlers.end())
    rt_->handlers.erase(it);
}

// Without an engine there is no frame time, so the animator stands still.
void Animator::LateUpdate() {
  if (const Engine* engine = GetEngine()) Advance(engine->time.DeltaTime());
}

}  // namespace engine
