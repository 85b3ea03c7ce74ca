#pragma once
// How the template's demo scene restarts its stage. The scene has no level
// manager, so the restart, fail and star panels hand their way on to the
// scene (SceneReset); this component answers: the character goes back to
// where it stood at the start, the camera cuts back onto it, and play resumes.
// What the stage has unlocked, bought or collected is kept, as a restarted
// stage keeps its stored progress.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentRegistry;
class Node;
}  // namespace engine

namespace app {

class TemplateSceneReset : public engine::Component {
  COMPONENT_TYPE(TemplateSceneReset)

 public:
  /// The character put back at its start; this node when left out.
  engine::Ref<engine::Node> player;

  /// Creation: listens for the panels' resets.
  void Awake() override;
  /// First frame: remembers where the character starts.
  void Start() override;
  /// Puts the character back at its start and resumes play.
  void ResetScene();

  /// Registers the component and its fields for scene files.
  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Vec3 startPosition_{0.0f};
  engine::Quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool started_ = false;
};

}  // namespace app
