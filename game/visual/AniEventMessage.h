#pragma once
// One callback to hang on an animation clip at run time: how many seconds into
// the clip it fires and the name of the callback it calls. AnimatorController
// turns it into a clip event and remembers it against duplicates.

#include <string>
#include <utility>

namespace game {

class AniEventMessage {
 public:
  /// Seconds into the clip.
  float interTime = 0.0f;
  /// Name of the callback the event calls.
  std::string funcName;

  AniEventMessage() = default;
  /// A message firing `funcName` at `time` seconds.
  AniEventMessage(float time, std::string name) : interTime(time), funcName(std::move(name)) {}

  /// Whether both fire the same callback at the same time.
  bool operator==(const AniEventMessage& other) const = default;
};

}  // namespace game
