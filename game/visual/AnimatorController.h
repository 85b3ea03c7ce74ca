#pragma once
// A class-wide registry that hangs named callbacks on an animator's clips
// while the game runs: AddAnimatorEvent turns a message into a clip event,
// once per clip, time and name, and the clears take events off again. Clips
// are shared by every animator whose controller holds them, so an event added
// for one character fires for each character playing that clip.
//
// The registry keeps one message per clip, the last one added. A second
// message for a clip with another time or name is added too and becomes the
// recorded one; a message the clip already carries (same time, same name) is
// never added twice, recorded or not. Clearing a clip's events forgets its
// record, so the same message can be added again afterwards. Records of clips
// that no longer exist are dropped as new ones come.

#include <map>
#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "game/visual/AniEventMessage.h"

namespace game {

class AnimatorController {
 public:
  AnimatorController() = delete;

  using ClipKey = std::weak_ptr<engine::AnimationClip>;
  using EventTable = std::map<ClipKey, AniEventMessage, std::owner_less<ClipKey>>;

  /// The message last added to each clip.
  static EventTable aniEvent_Dic;

  /// Adds an event calling `message.funcName` at `message.interTime` to the named clip.
  static void AddAnimatorEvent(engine::Animator& animator, std::string_view clipName,
                               const AniEventMessage& message);
  /// The first clip of that name in the animator's controller, or null.
  static std::shared_ptr<engine::AnimationClip> GetAnimationClip(const engine::Animator& animator,
                                                                 std::string_view clipName);
  /// Removes every event from one clip.
  static void ClearClipEvent(engine::AnimationClip& clip);
  /// Removes every event from every clip of the animator's controller (`clip` is not read).
  static void ClearAllClipEvent(engine::Animator& animator, const engine::AnimationClip* clip);

 private:
  /// The event object reused for every addition; the clip keeps a copy.
  static engine::AnimationEvent sharedEvent_;
};

}  // namespace game
