#pragma once
// Hands the primary pointer to the interface before the scene sees it. Each
// frame it lays out what changed in the interface (UiLayout), then:
//
//  - on a press it finds the topmost raycast-target picture under the pointer
//    (UiRaycaster). If there is one, the interface takes the press
//    (Input::ClaimPointerPress): the scene sees none of it until the release,
//    whatever the picture belongs to, so panels and their backgrounds shield
//    the level beneath. The press goes to the nearest enabled pointer handler
//    at or above the picture (a button, a slider...), if any;
//  - while the button is held and the pointer has moved beyond dragThreshold
//    pixels from where the press began, the nearest handler at or above the
//    pressed picture that wants drags gets them (scroll views, sliders); when
//    that is another handler than the pressed one, the press will not click;
//  - on the release, the pressed handler gets the release, and a click when
//    the topmost handler under the pointer is still that same handler.
//
// A press that starts over no raycast target is left to the scene.
//
// It also keeps which text field has the keyboard (InputField): one at most.
// Any press that does not land on that field takes the keyboard back from it
// (before the press is handed on), and so does the field going away. It lays
// out what changed during the frame again at its end, so what is drawn is
// current, and it hands the interface to the render service to be drawn
// (InterfaceGatherer).

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/InterfaceGatherer.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Component;
class Engine;
class InputField;
class Node;
class PointerEventHandler;

class UiEventSystem : public EngineService {
 public:
  /// The event system of one engine, reading its input and scene; the
  /// interface already enabled in the scene joins its layout at once.
  explicit UiEventSystem(Engine& engine);

  /// Pixels a held pointer must move before the press becomes a drag.
  float dragThreshold = 10.0f;

  /// Lays out every rectangle tree of the running scene now, changed or not.
  void RefreshLayout();
  /// The layout that keeps the interface current frame by frame.
  UiLayout& Layout() { return layout_; }
  /// The layout of the engine running `component`, or null (no engine, or no event system).
  static UiLayout* LayoutOf(const Component& component);
  /// What hands the interface to the render service.
  InterfaceGatherer& Gatherer() { return gatherer_; }
  /// The gatherer of the engine running `component`, or null.
  static InterfaceGatherer* GathererOf(const Component& component);
  /// The handler holding the current press, or null.
  Component* PressedHandler() const { return press_.Get(); }
  /// Whether a raycast-target picture lies under a screen point.
  bool IsPointerOverInterface(const Vec2& screen) const;

  /// The text field that has the keyboard, or null.
  InputField* TextFocus() const;
  /// Gives the keyboard to `field` (null: to no one); the field that had it hears it lost it.
  void SetTextFocus(InputField* field);

  /// The nearest enabled pointer handler at or above a node, or null.
  static Component* HandlerAt(Node* node);

  void PointerPhase() override;
  void EndOfFramePhase() override;

 private:
  void BeginPress(const Vec2& position);
  void ContinuePress(const Vec2& position);
  void EndPress(const Vec2& position);
  Node* TopNodeAt(const Vec2& position) const;

  Engine& engine_;
  UiLayout layout_;
  InterfaceGatherer gatherer_;
  bool pressActive_ = false;
  bool dragging_ = false;
  bool clickEligible_ = false;
  Ref<Component> press_;
  Ref<Component> drag_;
  Ref<InputField> textFocus_;
  Ref<Node> pressedNode_;
  Vec2 pressPosition_{0.0f};
  Vec2 lastPosition_{0.0f};
};

}  // namespace engine
