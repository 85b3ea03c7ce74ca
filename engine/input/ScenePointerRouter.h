#pragma once
// Turns the primary pointer button into OnMouseDown / OnMouseDrag / OnMouseUp
// notices on scene colliders. It is an engine service whose PointerPhase runs
// after the interface's pointer service, so the interface sees every press
// first.
//
// Rules:
//  - A press belongs to the interface when the interface claimed it
//    (Input::ClaimPointerPress in the frame it went down); such a press never
//    reaches the scene, not even its release.
//  - Otherwise, in the frame the button goes down, a ray from Camera::Main()
//    through the pointer, as long as the camera's clip range and limited to
//    its culling mask, picks the nearest solid collider (triggers only with
//    hitTriggers; layer 2 never). Every component of that collider's node
//    receives OnMouseDown. A press that hits nothing, or happens with no main
//    camera or no physics world, sends nothing until the next press.
//  - From the next frame on, while the button stays down, the same components
//    receive OnMouseDrag once per frame, wherever the pointer is; in the frame
//    the button comes up they receive OnMouseUp (and no drag).
//  - The receivers are the components the node had at the press, held by
//    Ref: a destroyed one is skipped; one that is disabled or whose node is
//    inactive at the moment of a notice is skipped for that notice.

#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Engine;
class Node;

class ScenePointerRouter : public EngineService {
 public:
  explicit ScenePointerRouter(Engine& engine);

  /// Let presses land on trigger colliders too.
  bool hitTriggers = false;

  void PointerPhase() override;

  /// The node the current press went down on, or null.
  Node* PressedNode() const { return pressed_.Get(); }

 private:
  enum class Notice { Down, Drag, Up };
  void BeginPress();
  void Send(Notice notice);

  Engine& engine_;
  Ref<Node> pressed_;
  std::vector<Ref<Component>> receivers_;
  bool pressing_ = false;
};

}  // namespace engine
