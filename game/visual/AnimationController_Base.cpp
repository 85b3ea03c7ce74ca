/*
 * Passes calls on to the animator through one gate, Ani, which returns the animator found by
 * Awake, or logs and returns null; each caller hands Ani its own name so the error line tells
 * which call first missed it.
 */
#include "game/visual/AnimationController_Base.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/common/NameCode.h"

namespace game {

void AnimationController_Base::Awake() {
  m_Ani = GetNode().GetComponentInChildren<engine::Animator>(true);
}

engine::Animator* AnimationController_Base::Ani(std::string_view operation) {
  if (engine::Animator* animator = m_Ani.Get()) return animator;
  if (!reportedMissing_)
    GetLog().Write(engine::LogLevel::Error,
                   std::string(TypeName()) + " on \"" + GetNode().Path() +
                       "\": " + std::string(operation) +
                       " has no animator to drive; put an Animator on the node or below it");
  // Not reset in this class, so one component logs a single line however many different calls miss
  // the animator.
  reportedMissing_ = true;
  return nullptr;
}

void AnimationController_Base::SetRun(bool run) {
  if (engine::Animator* animator = Ani("SetRun")) animator->SetBool(NameCode::Ani_Run, run);
}

bool AnimationController_Base::GetAniBool(const std::string& name) {
  engine::Animator* animator = Ani("GetAniBool");
  // The null test comes first, so a caller cannot tell a missing animator from a parameter that is
  // off.
  return animator && animator->GetBool(name);
}

void AnimationController_Base::AniCrossFade(const std::string& state, float seconds) {
  if (engine::Animator* animator = Ani("AniCrossFade")) animator->CrossFade(state, seconds);
}

void AnimationController_Base::SetTrigger(const std::string& name) {
  if (engine::Animator* animator = Ani("SetTrigger")) animator->SetTrigger(name);
}

}  // namespace game
