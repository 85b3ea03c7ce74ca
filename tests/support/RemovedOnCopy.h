#pragma once
// A component whose copies remove their own node as they wake, so that
// Engine::Instantiate answers null for a tree carrying an armed one: how the
// tests meet a copy that could not be made.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace testsupport {

class RemovedOnCopy : public engine::Component {
  COMPONENT_TYPE(RemovedOnCopy)

 public:
  /// Arms the original: it stays, every copy made from then on removes itself.
  static void Arm(engine::Node& node) { node.AddComponent<RemovedOnCopy>()->armed = true; }

  void Awake() override {
    if (armed)
      if (engine::Engine* running = GetEngine()) running->DestroyImmediate(&GetNode());
  }

  bool armed = false;
};

}  // namespace testsupport
