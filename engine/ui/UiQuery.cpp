/*
 * Reads the live node tree afresh for each question and stores nothing, so an answer holds only
 * for the moment of the call. The press check builds on ButtonScreenCenter: it goes from plain
 * state tests to a raycast at that point and returns the first obstacle it meets.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSpace.h"

namespace engine {

std::vector<Button*> UiQuery::Buttons(const Node& root, bool includeInactive) {
  return root.GetComponentsInChildren<Button>(includeInactive);
}

std::vector<TextGraphic*> UiQuery::Labels(const Node& root, bool includeInactive) {
  return root.GetComponentsInChildren<TextGraphic>(includeInactive);
}

std::optional<std::string> UiQuery::LabelText(const Node& node) {
  const TextGraphic* label = node.GetComponent<TextGraphic>();
  if (!label) return std::nullopt;
  return label->DisplayText();
}

Vec2 UiQuery::ButtonScreenCenter(const Selectable& button) {
  const RectTransform* rect = RectTransform::Of(button.GetNode());
  if (!rect)
    return UiSpace::WorldToScreenPoint(UiSpace::EventCameraOf(button.GetNode()),
                                       button.GetNode().Position());
  // The rectangle's centre is used rather than the node's position, which is the pivot: with the
  // pivot on the left edge of a 100-wide rectangle, the centre lies at local x 50.
  return UiSpace::LocalToScreenPoint(*rect, rect->GetRect().Center());
}

std::string UiQuery::WhyNotClickable(const Selectable& button) {
  const Node& node = button.GetNode();
  if (!node.ActiveInHierarchy()) return "not active";
  if (!button.Enabled()) return "not enabled";
  const Canvas* canvas = Canvas::RootCanvasOf(node);
  if (!canvas || !canvas->IsActiveAndEnabled()) return "not on an enabled canvas";
  if (!button.IsInteractable()) return "not interactable";
  const Vec2 center = ButtonScreenCenter(button);
  const Engine* engine = Engine::CurrentOrNull();
  const Vec2 screen = engine ? Vec2(static_cast<float>(engine->screen.width),
                                    static_cast<float>(engine->screen.height))
                             : Vec2(1080.0f, 1920.0f);
  // Left and bottom edges count as inside, right and top do not: on a 1080-wide screen x 1079.5
  // passes and 1080 fails. The negated form also turns a NaN centre into "off screen".
  if (!(center.x >= 0.0f && center.y >= 0.0f && center.x < screen.x && center.y < screen.y))
    return "off screen";
  const Scene* scene = node.GetScene();
  if (!scene) return "not in the running scene";
  const std::vector<UiHit> hits = UiRaycaster::RaycastAll(*scene, center);
  bool buttonHit = false;
  for (const UiHit& hit : hits) buttonHit = buttonHit || hit.graphic->GetNode().IsChildOf(node);
  if (!buttonHit) return "nothing to press at its centre";
  // front() needs a non-empty list, which buttonHit being true has just proved.
  Node* top = hits.front().graphic->NodePtr();
  // The topmost picture may be a child of the button, so the handler it resolves to is compared,
  // not the picture's own node.
  if (UiEventSystem::HandlerAt(top) != &button) return "covered by " + top->Path();
  return "";
}

}  // namespace engine
