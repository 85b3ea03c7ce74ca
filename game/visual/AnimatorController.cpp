/*
 * Looks a clip up by name, checks the message's time against the clip's length, then tests for
 * duplicates twice: against the record table and against the clip's own events. A message that
 * passes both is added to the clip, and the animator is rebound. The table and the reused event
 * object are static, so calls for different animators work on the same ones.
 */
#include "game/visual/AnimatorController.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

AnimatorController::EventTable AnimatorController::aniEvent_Dic;
engine::AnimationEvent AnimatorController::sharedEvent_;

namespace {

bool Carries(const engine::AnimationClip& clip, const AniEventMessage& message) {
  // Times are compared exactly, so 0.5 and 0.5001 with the same name count as two events.
  for (const engine::AnimationEvent& e : clip.Events())
    if (e.time == message.interTime && e.functionName == message.funcName) return true;
  return false;
}

// Clip lengths printed as a designer reads them in the clip's settings (0.5, not 0.500000).
std::string Seconds(float seconds) {
  std::string text = std::to_string(seconds);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  // A length of 2 arrives here as "2." after its zeros are cut; the point goes too, leaving "2".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Dead keys can still be walked and erased, since owner_less orders them by shared ownership and
// not by the clip itself.
void ForgetExpired(AnimatorController::EventTable& table) {
  for (auto it = table.begin(); it != table.end();)
    it = it->first.expired() ? table.erase(it) : std::next(it);
}

}  // namespace

std::shared_ptr<engine::AnimationClip> AnimatorController::GetAnimationClip(
    const engine::Animator& animator, std::string_view clipName) {
  for (const auto& clip : animator.AnimationClips())
    if (clip && clip->name == clipName) return clip;
  return nullptr;
}

void AnimatorController::AddAnimatorEvent(engine::Animator& animator, std::string_view clipName,
                                          const AniEventMessage& message) {
  const std::shared_ptr<engine::AnimationClip> clip = GetAnimationClip(animator, clipName);
  if (!clip) {
    engine::Log::Info("The clip is null!!!");
    return;
  }
  // A time equal to the length is accepted: a clip of 0.5 seconds takes 0.5 and refuses 0.6.
  if (clip->length < message.interTime) {
    engine::Log::Info(clip->name + "---------Time:  " + Seconds(clip->length));
    engine::Log::Info("传入的时间比AnimationClip的动画时间长");
    return;
  }
  ForgetExpired(aniEvent_Dic);
  const auto recorded = aniEvent_Dic.find(clip);
  if (recorded != aniEvent_Dic.end() && recorded->second == message) return;
  aniEvent_Dic.insert_or_assign(clip, message);
  // Catches what the single record forgets: after A and then B, adding A again finds B recorded,
  // but the clip still carries A.
  if (Carries(*clip, message)) return;

  sharedEvent_.functionName = message.funcName;
  sharedEvent_.time = message.interTime;
  clip->AddEvent(sharedEvent_);
  animator.Rebind();
}

void AnimatorController::ClearClipEvent(engine::AnimationClip& clip) {
  clip.ClearEvents();
  // Keyed by ownership: find the record through the clip's own shared pointer.
  for (auto it = aniEvent_Dic.begin(); it != aniEvent_Dic.end();) {
    // Locking gives a pointer to compare with the clip; records whose clip is gone fail to lock
    // and are dropped in the same pass.
    const auto held = it->first.lock();
    it = (!held || held.get() == &clip) ? aniEvent_Dic.erase(it) : std::next(it);
  }
}

void AnimatorController::ClearAllClipEvent(engine::Animator& animator,
                                           const engine::AnimationClip* /*clip*/) {
  for (const auto& each : animator.AnimationClips())
    if (each) ClearClipEvent(*each);
  engine::Log::Info("Clear All Clip Event!");
}

}  // namespace game
