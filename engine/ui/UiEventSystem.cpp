/*
 * Turns the state of mouse button 0 into press, drag, release and click calls on components, and
 * keeps the text focus in step with it. PointerPhase brings the layout up to date before any hit
 * test, settles the focus, then runs at most one of BeginPress, ContinuePress and EndPress.
 * pressActive_ marks a press the interface took, and the handlers are held as Refs and looked up
 * again before each call, because a handler may destroy widgets.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

// PointerEventHandler is a separate base beside Component, so only a dynamic_cast gets from one to
// the other. Null comes back for a null component or one that takes no pointer events.
PointerEventHandler* AsHandler(Component* component) {
  return component ? dynamic_cast<PointerEventHandler*>(component) : nullptr;
}

// Unlike HandlerAt, this passes over handlers that do not want drags, so a drag begun on a button
// can reach the scroll view around it.
Component* DragHandlerAt(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    for (const auto& c : n->Components())
      if (c->IsActiveAndEnabled())
        if (const PointerEventHandler* h = AsHandler(c.get()); h && h->WantsDrag()) return c.get();
  return nullptr;
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : engine_(engine), layout_(engine), gatherer_(engine) {
  layout_.AdoptScene();
  gatherer_.JoinRenderService();
}

InterfaceGatherer* UiEventSystem::GathererOf(const Component& component) {
  Engine* engine = component.GetEngine();
  UiEventSystem* system = engine ? engine->FindService<UiEventSystem>() : nullptr;
  return system ? &system->gatherer_ : nullptr;
}

UiLayout* UiEventSystem::LayoutOf(const Component& component) {
  Engine* engine = component.GetEngine();
  UiEventSystem* system = engine ? engine->FindService<UiEventSystem>() : nullptr;
  return system ? &system->layout_ : nullptr;
}

// Only being active and enabled counts here. A widget whose interactable flag is off is still
// found, and so keeps the press from handlers above it.
Component* UiEventSystem::HandlerAt(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    for (const auto& c : n->Components())
      if (c->IsActiveAndEnabled() && AsHandler(c.get())) return c.get();
  return nullptr;
}

void UiEventSystem::RefreshLayout() {
  for (const auto& root : engine_.GetScene().Roots()) RectTransform::LayoutTree(*root);
}

bool UiEventSystem::IsPointerOverInterface(const Vec2& screen) const {
  return TopNodeAt(screen) != nullptr;
}

Node* UiEventSystem::TopNodeAt(const Vec2& position) const {
  const std::vector<UiHit> hits = UiRaycaster::RaycastAll(engine_.GetScene(), position);
  return hits.empty() ? nullptr : hits.front().graphic->NodePtr();
}

InputField* UiEventSystem::TextFocus() const {
  return textFocus_.Get();
}

// If the focused field was destroyed, its Ref reads null and a call with null returns early
// without ending text entry; PointerPhase ends it in that case.
void UiEventSystem::SetTextFocus(InputField* field) {
  InputField* had = textFocus_.Get();
  if (had == field) return;
  textFocus_ = field;
  if (field)
    engine_.input.BeginTextEntry();
  else
    engine_.input.EndTextEntry();
  // Told last: the handler may give the keyboard to another field.
  if (had) had->FocusLost();
}

void UiEventSystem::PointerPhase() {
  layout_.Update();
  // A field destroyed, or switched off without its own hooks, gives the keyboard back too.
  if (InputField* field = textFocus_.Get(); field && !field->IsActiveAndEnabled())
    SetTextFocus(nullptr);
  else if (!field && engine_.input.TextEntryActive())
    engine_.input.EndTextEntry();
  const Input& input = engine_.input;
  const Vec2 position = input.MousePosition();
  if (input.GetMouseButtonDown(0)) {
    // A new press is tested for first, so one arriving while an older press is still active goes
    // to BeginPress, which ends the older one.
    BeginPress(position);
  } else if (pressActive_ && input.GetMouseButton(0)) {
    ContinuePress(position);
  } else if (pressActive_ && !input.GetMouseButton(0)) {
    EndPress(position);
  }
  // Stored after the handlers ran, so the next event's delta is the movement since this frame.
  lastPosition_ = position;
}

void UiEventSystem::EndOfFramePhase() {
  layout_.Update();
  // The render service may have come after this one.
  gatherer_.JoinRenderService();
}

void UiEventSystem::BeginPress(const Vec2& position) {
  if (pressActive_) EndPress(position);
  Node* top = TopNodeAt(position);
  // Done before the return below, so a press on the bare scene also takes the keyboard from the
  // field.
  if (textFocus_ && (!top || HandlerAt(top) != textFocus_.Get())) SetTextFocus(nullptr);
  if (!top) return;
  engine_.input.ClaimPointerPress();
  pressActive_ = true;
  dragging_ = false;
  clickEligible_ = true;
  pressedNode_ = top;
  pressPosition_ = position;
  lastPosition_ = position;
  drag_ = nullptr;
  press_ = HandlerAt(top);
  if (PointerEventHandler* handler = AsHandler(press_.Get()))
    handler->OnPointerDown(PointerEvent{position, position, Vec2(0.0f), top});
}

void UiEventSystem::ContinuePress(const Vec2& position) {
  const PointerEvent event{position, pressPosition_, position - lastPosition_, pressedNode_.Get()};
  if (!dragging_) {
    // The distance is measured straight from where the press began. With the default threshold of
    // 10, a press at (100, 100) held at (106, 107) is about 9.2 away and no drag yet; at (106,
    // 108) it is exactly 10 and the drag starts.
    if (glm::length(position - pressPosition_) < dragThreshold) return;
    dragging_ = true;
    drag_ = DragHandlerAt(pressedNode_.Get());
    // With no drag handler the press can still click, however far the pointer wandered, if it is
    // released over the pressed handler.
    if (!drag_) return;
    if (drag_.Get() != press_.Get()) clickEligible_ = false;
    if (PointerEventHandler* handler = AsHandler(drag_.Get())) handler->OnBeginDrag(event);
  }
  if (PointerEventHandler* handler = AsHandler(drag_.Get())) handler->OnDrag(event);
}

// The order is release, click, end of drag. The click looks again at what lies under the pointer
// after OnPointerUp has run, so a widget that hides itself there gets no click.
void UiEventSystem::EndPress(const Vec2& position) {
  const PointerEvent event{position, pressPosition_, position - lastPosition_, pressedNode_.Get()};
  pressActive_ = false;
  if (PointerEventHandler* handler = AsHandler(press_.Get())) handler->OnPointerUp(event);
  if (clickEligible_ && press_) {
    Component* under = HandlerAt(TopNodeAt(position));
    if (under && under == press_.Get())
      if (PointerEventHandler* handler = AsHandler(under)) handler->OnPointerClick(event);
  }
  if (dragging_)
    if (PointerEventHandler* handler = AsHandler(drag_.Get())) handler->OnEndDrag(event);
  // Cleared last, so PressedHandler still names the widget during the calls above.
  press_ = nullptr;
  drag_ = nullptr;
  pressedNode_ = nullptr;
  dragging_ = false;
}

}  // namespace engine
