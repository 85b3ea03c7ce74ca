/*
 * Registers the animation components and their fields by name, so that scene data can fill them
 * in.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/fields/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>()
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      // A controller written inline in the scene instead of naming a controller file.
      .Setter<AnimatorControllerDef>(
          "definition", [](Animator& animator, const AnimatorControllerDef& def) {
            std::string error;
            // The node's name labels the built controller, or "inline" when the animator has no
            // node.
            auto built = AnimatorControllerAsset::Build(
                def, animator.NodePtr() ? animator.NodePtr()->Name() : "inline", error);
            // Throws before the assignment below, so a failed build leaves the animator's
            // controller as it was.
            if (!built) throw FieldError(error);
            animator.controller = std::move(built);
          });

  registry.Register<Animation>()
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace engine
