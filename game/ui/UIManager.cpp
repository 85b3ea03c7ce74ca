/*
 * Keeps a registry of the panels below the interface root and routes the back and settings buttons
 * to them. Awake fills UIList in tree order for walking and UIDic by class name for lookup; Start
 * hides three panels through that lookup, so it relies on Awake having run. Update offers a back
 * press to the cursor, then the open panels, then the quit question, stopping at the first taker.
 * The static conversions go from world to screen through the main camera, then on to the root's
 * canvas.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "game/cursor/BoardCursor.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"

namespace game {

void UIManager::Awake() {
  SingletonManager<UIManager>::Awake();
  canvas = GetNode().GetComponent<engine::Canvas>();
  if (!canvas)
    engine::Log::Error("UIManager on \"" + GetNode().Path() +
                       "\": no Canvas on its node; screen and canvas conversions read zero "
                       "until the interface root carries one");
  UIList.clear();
  UIDic.clear();
  for (BaseUIManager* panel : GetNode().GetComponentsInChildren<BaseUIManager>(true))
    UIList.emplace_back(panel);
  for (const auto& panel : UIList) {
    std::string key(panel->TypeName());
    // emplace leaves the map alone when the key exists, so a duplicate is missing from UIDic yet
    // stays in UIList, where the back key and Quietly still reach it.
    auto [it, added] = UIDic.emplace(key, panel);
    if (!added)
      engine::Log::Error("UIManager: two panels of class " + key + " (on \"" +
                         it->second->GetNode().Path() + "\" and \"" + panel->GetNode().Path() +
                         "\"); the first is used, remove the other from the scene");
  }
  // The cast needs no check because the key found is the panel's own TypeName.
  if (auto found = UIDic.find(UILevelTimeSlider::StaticTypeName()); found != UIDic.end())
    static_cast<UILevelTimeSlider*>(found->second.Get())->InstallRemainTimeProvider();
}

void UIManager::Start() {
  HidePanel<UILevelFail>();
  HidePanel<UILevelSuccess>();
  HidePanel<UILevelTimeSlider>();
}

void UIManager::Update() {
  const engine::Engine* running = GetEngine();
  if (!running) return;
  const engine::Input& input = running->input;
  const bool escape = input.GetKeyDown(engine::KeyCode::Escape);
  if (escape || input.GetKeyDown(engine::KeyCode::PadB)) {
    // A plug taken up by the cursor goes back first, then the topmost panel closes;
    // on the bare board Escape asks whether to quit where the window may close.
    BoardCursor* cursor = BoardCursor::Instance();
    if (cursor && cursor->PutBack()) return;
    if (CloseTopmostPanel()) return;
    if (escape && running->application.canQuit)
      if (QuitConfirm* confirm = Quietly<QuitConfirm>()) confirm->Ask();
    // A back press ends the input handling even if nothing took it, so PadStart pressed in the
    // same frame is ignored.
    return;
  }
  if (input.GetKeyDown(engine::KeyCode::PadStart)) OpenSettings();
}

void UIManager::OpenSettings() {
  SettingBtn* settings = Quietly<SettingBtn>();
  engine::Node* window = settings ? settings->Panel.Get() : nullptr;
  if (window && !window->ActiveInHierarchy()) settings->ShowPanel();
}

bool UIManager::CloseTopmostPanel() {
  // Depth-first order is drawing order under one canvas: the last open panel is on top.
  for (auto it = UIList.rbegin(); it != UIList.rend(); ++it) {
    BaseUIManager* panel = it->Get();
    // A panel whose Back answers false passes the press to the next open one below it.
    if (panel && panel->GetNode().ActiveInHierarchy() && panel->Back()) return true;
  }
  return false;
}

engine::Vec3 UIManager::WorldToScreen(const engine::Vec3& worldPos) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Error(
        "UIManager.WorldToScreen: no main camera in the scene; give the scene a "
        "camera tagged MainCamera");
    // WorldToRect passes this zero on as a screen point, so without a camera it yields the canvas
    // point for screen (0, 0), not necessarily a zero vector.
    return engine::Vec3(0.0f);
  }
  return camera->WorldToScreenPoint(worldPos);
}

engine::Vec2 UIManager::ScreenToRectPos(const engine::Vec3& screenPos) {
  UIManager* self = Instance();
  if (!self || !self->canvas) {
    engine::Log::Error("UIManager.ScreenToRectPos: no interface root with a Canvas is live");
    return engine::Vec2(0.0f);
  }
  // Only x and y are used; the depth is dropped here.
  return engine::UiSpace::ScreenToCanvasPoint(*self->canvas, engine::Vec2(screenPos))
      .value_or(engine::Vec2(0.0f));
}

engine::Vec2 UIManager::WorldToRect(const engine::Vec3& worldPos) {
  return ScreenToRectPos(WorldToScreen(worldPos));
}

BaseUIManager* UIManager::FindPanel(std::string_view className) {
  UIManager* self = Instance();
  if (!self) {
    engine::Log::Error("UIManager.GetPanel<" + std::string(className) +
                       ">: no UIManager is live; place one on the interface root canvas");
    return nullptr;
  }
  // std::less<> lets the map compare a string_view directly, so no key string is built. The match
  // is on the exact class name: asking for a base class does not find a derived panel, while
  // Quietly's dynamic_cast would.
  auto found = self->UIDic.find(className);
  if (found == self->UIDic.end()) {
    engine::Log::Error("UIManager.GetPanel<" + std::string(className) + ">: no " +
                       std::string(className) + " panel under \"" + self->GetNode().Path() +
                       "\"; add that panel below the interface root in the scene");
    return nullptr;
  }
  return found->second.Get();
}

}  // namespace game
