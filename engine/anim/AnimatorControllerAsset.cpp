/*
 * Turns a controller definition, given directly or read from JSON, into an asset whose names are
 * resolved to indices. Load and Parse both lead to FromJson, which shares BuildOrThrow with Build.
 * Problems are thrown as FieldError with a pointer to the field at fault, and Build and FromJson
 * turn them into an error text and a null result. Animator relies on the checks made here and uses
 * the stored indices without testing them again.
 */
#include "engine/anim/AnimatorControllerAsset.h"

#include "engine/fields/JsonFile.h"
#include "engine/fields/NoReferencesContext.h"

namespace engine {

namespace {

// Builds the pointer an error carries: list "clips", index 2 and key "name" give "/clips/2/name";
// without a key it ends at the index.
std::string At(const char* list, std::size_t index, const char* key = nullptr) {
  std::string out = std::string("/") + list + "/" + std::to_string(index);
  if (key) out += std::string("/") + key;
  return out;
}

// Pairs each mode with the types whose value Animator::Holds reads for it. Triggers allow If but
// not IfNot.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  // Reached only by a value outside the enum, which then fits nothing.
  return false;
}

}  // namespace

// The order matters: states look up clips, and transitions look up states and parameters, so each
// list is complete before another refers to it. The lookups run on the asset being built, which
// also finds duplicates among the entries added so far. If anything throws, the partial asset is
// released and no caller sees it.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::BuildOrThrow(
    const AnimatorControllerDef& def, std::string name) {
  auto asset = std::make_shared<AnimatorControllerAsset>();
  asset->name = std::move(name);
  {
    for (std::size_t i = 0; i < def.parameters.size(); ++i) {
      const AnimatorParameterDef& p = def.parameters[i];
      if (p.name.empty())
        throw FieldError("expected a parameter name", At("parameters", i, "name"));
      if (asset->FindParameter(p.name) >= 0)
        throw FieldError("parameter \"" + p.name + "\" is listed twice",
                         At("parameters", i, "name"));
      asset->parameters_.push_back(p);
    }
    for (std::size_t i = 0; i < def.clips.size(); ++i) {
      const AnimationClipDef& c = def.clips[i];
      if (c.name.empty()) throw FieldError("expected a clip name", At("clips", i, "name"));
      if (asset->FindClip(c.name))
        throw FieldError("clip \"" + c.name + "\" is listed twice", At("clips", i, "name"));
      // Written as a negated test so that NaN is refused along with negative lengths; 0 is
      // allowed.
      if (!(c.length >= 0.0f))
        throw FieldError("expected a length of 0 seconds or more", At("clips", i, "length"));
      auto clip = std::make_shared<AnimationClip>(c.name, c.length, c.loop);
      // AddEvent sorts, so a file may list events in any order.
      for (const AnimationEvent& e : c.events) clip->AddEvent(e);
      asset->clips_.push_back(std::move(clip));
    }
    if (def.states.empty()) throw FieldError("expected at least one state", "/states");
    for (std::size_t i = 0; i < def.states.size(); ++i) {
      const AnimatorStateDef& s = def.states[i];
      // The reserved name would make a transition's source ambiguous.
      if (s.name.empty() || s.name == kAnyState)
        throw FieldError("expected a state name other than \"AnyState\"", At("states", i, "name"));
      if (asset->FindState(s.name) >= 0)
        throw FieldError("state \"" + s.name + "\" is listed twice", At("states", i, "name"));
      // A state without a clip name uses the clip that shares its own name, so "Run" plays clip
      // "Run".
      const std::string clipName = s.clip.empty() ? s.name : s.clip;
      // States that name the same clip share one object, so an event added to it later reaches
      // them all.
      auto clip = asset->FindClip(clipName);
      if (!clip) {
        std::string known;
        for (const auto& c : asset->clips_) known += (known.empty() ? "" : ", ") + c->name;
        throw FieldError("no clip named \"" + clipName + "\" (clips: " +
                             (known.empty() ? "none" : known) + "); add it to \"clips\"",
                         At("states", i, "clip"));
      }
      // The speed is kept as given; Animator::Step treats a negative one as 0.
      asset->states_.push_back({s.name, std::move(clip), s.speed});
    }
    for (std::size_t i = 0; i < def.transitions.size(); ++i) {
      const AnimatorTransitionDef& t = def.transitions[i];
      Transition built;
      // AnyState is not looked up, as it is no real state; Animator recognises it by a negative
      // source index.
      if (t.from != kAnyState) {
        built.from = asset->FindState(t.from);
        if (built.from < 0)
          throw FieldError("no state named \"" + t.from + "\" (states: " + asset->StateNames() +
                               ", or AnyState)",
                           At("transitions", i, "from"));
      }
      built.to = asset->FindState(t.to);
      if (built.to < 0)
        throw FieldError("no state named \"" + t.to + "\" (states: " + asset->StateNames() + ")",
                         At("transitions", i, "to"));
      for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorConditionDef& c = t.conditions[k];
        const std::string here = At("transitions", i) + "/conditions/" + std::to_string(k);
        const int parameter = asset->FindParameter(c.parameter);
        if (parameter < 0)
          throw FieldError("no parameter named \"" + c.parameter + "\"; add it to \"parameters\"",
                           here + "/parameter");
        // Checked here because Holds picks the value to read by mode and would otherwise test a
        // member this parameter type never sets.
        if (!ModeFits(c.mode, asset->parameters_[static_cast<std::size_t>(parameter)].type))
          throw FieldError("this mode cannot test parameter \"" + c.parameter +
                               "\" (If/IfNot test bools, If triggers, Greater/Less numbers, "
                               "Equals/NotEqual ints)",
                           here + "/mode");
        // The index stays valid because the parameter list is already complete.
        built.conditions.push_back({parameter, c.mode, c.threshold});
      }
      built.hasExitTime = t.hasExitTime;
      built.exitTime = t.exitTime;
      // A duration of 0 makes Animator::StartFade jump at once.
      built.duration = t.duration < 0.0f ? 0.0f : t.duration;
      asset->transitions_.push_back(std::move(built));
    }
    // An empty name leaves the asset's initial default state in place.
    if (!def.defaultState.empty()) {
      asset->defaultState_ = asset->FindState(def.defaultState);
      if (asset->defaultState_ < 0)
        throw FieldError(
            "no state named \"" + def.defaultState + "\" (states: " + asset->StateNames() + ")",
            "/defaultState");
    }
  }
  return asset;
}

// Sets the error only on failure, when the result is null.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Build(
    const AnimatorControllerDef& def, std::string name, std::string& error) {
  // Composed before the name is moved into the asset, since the error text needs it.
  const std::string source = "animator controller '" + name + "'";
  try {
    return BuildOrThrow(def, std::move(name));
  } catch (const FieldError& e) {
    error = AssetFileError(source, e.Pointer(), e.what());
    return nullptr;
  }
}

// Reading fields and building sit in one try block, so both kinds of failure are reported with the
// source and the field's pointer.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::FromJson(
    const Json& json, const std::string& source, std::string name, std::string& error) {
  try {
    AnimatorControllerDef def;
    NoReferencesContext ctx;
    FieldCodec<AnimatorControllerDef>::Read(json, def, ctx);
    return BuildOrThrow(def, std::move(name));
  } catch (const FieldError& e) {
    error = AssetFileError(source, e.Pointer(), e.what());
    return nullptr;
  }
}

// The asset takes its name from the path, and the path itself serves as the source in errors.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Load(const std::string& path,
                                                                       std::string& error) {
  Json json;
  if (!ReadJsonFile(path, json, error)) return nullptr;
  return FromJson(json, path, AssetNameFromPath(path), error);
}

// Does the same for text already in memory; the source only labels errors, so it need not be a
// file.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Parse(std::string_view text,
                                                                        const std::string& source,
                                                                        std::string name,
                                                                        std::string& error) {
  Json json;
  if (!ParseJsonText(text, source, json, error)) return nullptr;
  return FromJson(json, source, std::move(name), error);
}

// Matches the exact name. The index is the one transitions and Animator store, so the order of
// states must not change after building.
int AnimatorControllerAsset::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Returns -1 when absent, which BuildOrThrow also uses to detect duplicates.
int AnimatorControllerAsset::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

// Hands out shared ownership, so the clip outlives the asset while someone holds it.
std::shared_ptr<AnimationClip> AnimatorControllerAsset::FindClip(std::string_view clipName) const {
  for (const auto& clip : clips_)
    if (clip->name == clipName) return clip;
  return nullptr;
}

// Joins the names for error texts, such as "Idle, Run"; without states it is empty.
std::string AnimatorControllerAsset::StateNames() const {
  std::string out;
  for (const State& s : states_) out += (out.empty() ? "" : ", ") + s.name;
  return out;
}

}  // namespace engine
