#pragma once
// Shows a particle system that lives on the interface with the pictures
// below it. The renderer draws particles in the 3D view only, so a burst
// placed on a panel (the star row's) would play unseen; this component lays
// the system's live particles onto its node's child images each frame, in
// the canvas's own units and drawing order, and hides the images no particle
// uses. The first child image is the look of a particle; copies of it are
// made as more particles fly at once. The system keeps its particles in its
// node's space.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentRegistry;
class Image;
class ParticleSystem;
}  // namespace engine

namespace app {

class UiParticleImages : public engine::Component {
  COMPONENT_TYPE(UiParticleImages)

 public:
  /// The system shown; the one on this node when left out.
  engine::Ref<engine::ParticleSystem> system;

  /// Creation: finds the system and the images below this node.
  void Awake() override;
  /// After the frame's simulation: one image per live particle.
  void LateUpdate() override;

  /// Registers the component and its fields for scene files.
  static void Register(engine::ComponentRegistry& registry);

 private:
  // One more image like the first, or null when there is none to copy or enough are made.
  engine::Image* MoreImages();

  std::vector<engine::Ref<engine::Image>> images_;
};

}  // namespace app
