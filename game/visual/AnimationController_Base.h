#pragma once
// Wraps a character's animator for the behaviours that drive it: the run
// switch, bool lookups, cross-fades and triggers, each a one-line call that
// names the parameter once. The animator is the first one on the node or below
// it when the component is created; without one every call reports the missing
// animator once and does nothing, so a character without its model still plays.

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimationController_Base : public engine::Component {
  COMPONENT_TYPE(AnimationController_Base)

 public:
  /// The animator driven (found at creation).
  engine::Ref<engine::Animator> m_Ani;

  /// Finds the animator on the node or below it.
  void Awake() override;
  /// The first-frame step; nothing to do here.
  void Start() override {}

  /// Sets the run switch ("Run").
  virtual void SetRun(bool run);
  /// Reads a bool parameter; false without an animator.
  virtual bool GetAniBool(const std::string& name);
  /// Cross-fades to a state over `seconds`.
  virtual void AniCrossFade(const std::string& state, float seconds);
  /// Sets a trigger parameter.
  virtual void SetTrigger(const std::string& name);

 protected:
  /// The animator, or null after reporting (once) that there is none.
  engine::Animator* Ani(std::string_view operation);

 private:
  bool reportedMissing_ = false;
};

}  // namespace game
