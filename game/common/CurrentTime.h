#pragma once
// A label that counts the seconds it has been running: every frame it adds the
// frame's (scaled) duration to `time` and shows the whole seconds, truncated
// towards zero. The label is the plain text widget on its own node, found when
// the component starts; without one it keeps counting and says so once.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CurrentTime : public engine::Component {
  COMPONENT_TYPE(CurrentTime)
 public:
  /// Seconds counted so far.
  float time = 0.0f;
  /// The label the count is shown in.
  engine::Ref<engine::Text> CurrrentTimeText;

  /// Finds the label on this node.
  void Start() override;
  /// Counts the frame and shows the whole seconds.
  void Update() override;
};

}  // namespace game
