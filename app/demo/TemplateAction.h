#pragma once
// One thing the template's demo scene lets a person set off, by a button, by
// walking the character into a zone, or once when the scene starts: open a
// panel, light the stars, run the transition, shake the camera, slow time,
// break or mend the end line, open the final coin box, burst the coin boxes'
// rainbows, frame the walls, point the edge arrow or size the scroll grid.
// Scene files hold no callbacks, so this is how the demo scene wires its
// widgets and zones to the game's components; the area unlocks find the
// scene's camera switcher on their own.
//
// The button is the one on this node unless another is named. A zone goes off
// when a collider of a node tagged "Player" enters it, once per entry. Each
// action names what it works on in `target`; `amount` is its one number (the
// shake's strength, the degrees the slow motion narrows the view by, the
// stars lit, the transition's seconds).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ComponentRegistry;
class Node;
}  // namespace engine

namespace app {

class TemplateAction : public engine::Component {
  COMPONENT_TYPE(TemplateAction)

 public:
  /// What the action does.
  enum class Kind {
    ShowPanel = 0,
    HidePanel,
    ShowStars,
    PlayTransition,
    Shake,
    SlowMotion,
    BreakEndLine,
    ResetEndLine,
    OpenFinalBox,
    Rainbow,
    FrameWalls,
    FollowPlayer,
    PointArrow,
    SizeScrollGrid,
  };

  Kind action = Kind::ShowPanel;
  /// The node the action works on (a panel, the end line, a coin box, ...).
  engine::Ref<engine::Node> target;
  /// The button that sets it off; the one on this node when left out.
  engine::Ref<engine::Button> button;
  /// The action's number; 0 takes the action's own default.
  float amount = 0.0f;
  /// Whether the action runs once when the scene starts.
  bool runAtStart = false;

  /// First frame: listens to the button, and runs a start-up action.
  void Start() override;
  /// The player walked into this zone: runs the action.
  void OnTriggerEnter(engine::Collider& other) override;
  /// Does the action now; a missing target writes one error line and does nothing.
  void Run();

  /// Registers the component and its fields for scene files.
  static void Register(engine::ComponentRegistry& registry);
  /// The action's name as scene files write it.
  static std::string KindName(Kind kind);

 private:
  bool listening_ = false;
};

}  // namespace app
