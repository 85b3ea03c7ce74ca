#include "game/cursor/BoardCursor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSpace.h"
#include "game/levels/LevelManager.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugSocket.h"
#include "game/ui/BaseUIManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;

namespace {

// World widths the frames span: a plug's body is 0.8 across, a socket's hole 0.6 (and
// sockets stand 1 apart, so a socket's frame stays clear of its neighbours').
constexpr float kPlugSpan = 1.45f;
constexpr float kSocketSpan = 1.1f;
// A frame is never smaller than this many pixels, so it reads on a small window.
constexpr float kLeastFramePixels = 44.0f;
// Extra pixels around a button's rectangle.
constexpr float kButtonMargin = 14.0f;
// A socket with a plug's centre this close (world units across the table) is the plug's spot.
constexpr float kUnderPlug = 0.3f;
// The held plug glides this far above a socket's origin (the levels' aim points).
constexpr float kHeldOverSocket = 0.8f;

std::optional<Vec2> ScreenOf(const engine::Camera& camera, const Vec3& world) {
  const Vec3 screen = camera.WorldToScreenPoint(world);
  if (screen.z <= 0.0f) return std::nullopt;
  return Vec2(screen.x, screen.y);
}

// The on-screen size of a square `span` wide lying on the table at `world`.
Vec2 TableSpan(const engine::Camera& camera, const Vec3& world, float span) {
  const float h = span * 0.5f;
  const auto l = ScreenOf(camera, world - Vec3(h, 0.0f, 0.0f));
  const auto r = ScreenOf(camera, world + Vec3(h, 0.0f, 0.0f));
  const auto n = ScreenOf(camera, world - Vec3(0.0f, 0.0f, h));
  const auto f = ScreenOf(camera, world + Vec3(0.0f, 0.0f, h));
  if (!l || !r || !n || !f) return Vec2(kLeastFramePixels);
  const float across = std::max(std::abs(r->x - l->x), std::abs(f->x - n->x));
  const float along = std::max(std::abs(f->y - n->y), std::abs(r->y - l->y));
  return Vec2(std::max(across, kLeastFramePixels), std::max(along, kLeastFramePixels));
}

// Whether a press at the button's centre would click it, or it only waits to take clicks.
bool Reachable(const engine::Selectable& button) {
  const std::string why = engine::UiQuery::WhyNotClickable(button);
  return why.empty() || why == "not interactable";
}

}  // namespace

bool BoardCursor::SpotOf(engine::Component* target, Spot& spot) {
  spot.target = target;
  if (auto* button = dynamic_cast<engine::Selectable*>(target)) {
    const engine::RectTransform* rect = engine::RectTransform::Of(button->GetNode());
    if (!rect) return false;
    spot.screen = engine::UiQuery::ButtonScreenCenter(*button);
    spot.size = engine::UiSpace::RectToScreen(*rect).Size() + Vec2(2.0f * kButtonMargin);
    return true;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !target) return false;
  const Vec3 world = target->GetNode().Position();
  const auto screen = ScreenOf(*camera, world);
  if (!screen) return false;
  spot.screen = *screen;
  spot.size = TableSpan(*camera, world, dynamic_cast<PlugCtrl*>(target) ? kPlugSpan : kSocketSpan);
  return true;
}

Vec2 BoardCursor::AimOf(const PlugCtrl& plug, const PlugSocket& socket) {
  // A held plug rides `offsetZ` ahead of the point under the pointer.
  const Vec3 aim = socket.GetNode().Position() + Vec3(0.0f, kHeldOverSocket, -plug.offsetZ);
  const engine::Camera* camera = engine::Camera::Main();
  const auto screen = camera ? ScreenOf(*camera, aim) : std::nullopt;
  return screen.value_or(Vec2(0.0f));
}

void BoardCursor::Update() {
  engine::Engine* running = GetEngine();
  if (!running) return;
  engine::Input& input = running->input;

  // A press of a real pointer: the player has gone back to the mouse or a finger.
  if (input.GetMouseButtonDown(0) && !gestureStarted_) {
    shown_ = false;
    held_ = nullptr;
  }
  gestureStarted_ = false;
  if (gesture_.Busy()) {
    PlugCtrl* plug = carried_.Get();
    PlugSocket* socket = carriedTo_.Get();
    const Vec2 target = plug && socket ? AimOf(*plug, *socket) : input.PendingPointerPosition();
    gesture_.Step(input, running->time.UnscaledDeltaTime(), target);
    if (!gesture_.Busy() && plug) SelectionOf(Group::Board) = plug;
  }

  const auto pressed = [&input](KeyCode a, KeyCode b = KeyCode::None) {
    return input.GetKeyDown(a) || (b != KeyCode::None && input.GetKeyDown(b));
  };
  std::optional<CursorDirection> direction;
  if (pressed(KeyCode::LeftArrow)) direction = CursorDirection::Left;
  if (pressed(KeyCode::RightArrow)) direction = CursorDirection::Right;
  if (pressed(KeyCode::UpArrow)) direction = CursorDirection::Up;
  if (pressed(KeyCode::DownArrow)) direction = CursorDirection::Down;
  const bool tab = pressed(KeyCode::Tab);
  const bool pick = pressed(KeyCode::Return, KeyCode::PadA);
  const bool turn = pressed(KeyCode::R, KeyCode::PadX);
  const bool back = pressed(KeyCode::Backspace);
  if (!direction && !tab && !pick && !turn && !back) return;

  const Group group = Gather();
  if (!shown_) {
    // The first key only shows where the selection is.
    shown_ = true;
    if (!spots_.empty()) Current(group);
    return;
  }
  if (spots_.empty()) return;
  const std::size_t at = Current(group);
  if (direction) {
    points_.clear();
    for (const Spot& spot : spots_) points_.push_back(spot.screen);
    if (const auto next = CursorNavigation::Nearest(points_, at, *direction))
      SelectionOf(group) = spots_[*next].target;
  } else if (tab) {
    Tab(group, at);
  } else if (back) {
    PutBack();
  } else if (!gesture_.Busy()) {
    // A new action waits for the gesture under way to end.
    if (pick)
      Activate(input, group, spots_[at]);
    else if (turn && group == Group::Board)
      Turn(input, spots_[at]);
  }
}

BoardCursor::Group BoardCursor::Gather() {
  spots_.clear();
  group_ = Group::Board;
  if (UIManager* ui = UIManager::Instance()) {
    // The topmost open panel with buttons has the frame; depth-first order is drawing order.
    for (auto it = ui->UIList.rbegin(); it != ui->UIList.rend(); ++it) {
      BaseUIManager* panel = it->Get();
      if (!panel || !panel->GetNode().ActiveInHierarchy()) continue;
      if (GatherButtons(panel->GetNode())) {
        held_ = nullptr;
        return group_ = Group::Dialog;
      }
    }
  }
  if (onHud_) {
    if (UILevelPanel* hud = UILevelPanel::Instance(); hud && GatherButtons(hud->GetNode()))
      return group_ = Group::Hud;
    onHud_ = false;
  }
  GatherBoard();
  return group_ = Group::Board;
}

bool BoardCursor::GatherButtons(const engine::Node& root) {
  // Buttons and text fields, in hierarchy order (a field takes the keyboard when clicked).
  for (engine::Selectable* button : root.GetComponentsInChildren<engine::Selectable>()) {
    if (!dynamic_cast<engine::Button*>(button) && !dynamic_cast<engine::InputField*>(button))
      continue;
    Spot spot;
    if (Reachable(*button) && SpotOf(button, spot)) spots_.push_back(spot);
  }
  return !spots_.empty();
}

void BoardCursor::GatherBoard() {
  LevelManager* levels = LevelManager::Instance();
  engine::Node* level = levels ? levels->CurrentLevel() : nullptr;
  if (!level || !level->ActiveInHierarchy()) {
    held_ = nullptr;
    return;
  }
  const std::vector<PlugCtrl*> plugs = level->GetComponentsInChildren<PlugCtrl>();
  for (PlugCtrl* plug : plugs) {
    Spot spot;
    if (SpotOf(plug, spot)) spots_.push_back(spot);
  }
  for (PlugSocket* socket : level->GetComponentsInChildren<PlugSocket>()) {
    // A plug in (or lying over) a socket is the one spot there.
    const Vec3 at = socket->GetNode().Position();
    const bool underPlug = std::any_of(plugs.begin(), plugs.end(), [&at](const PlugCtrl* plug) {
      const Vec3 p = plug->GetNode().Position();
      return std::hypot(p.x - at.x, p.z - at.z) < kUnderPlug;
    });
    Spot spot;
    if (!underPlug && socket->plugState != PlugState::On && SpotOf(socket, spot))
      spots_.push_back(spot);
  }
  if (PlugCtrl* plug = held_.Get(); plug && !plug->GetNode().ActiveInHierarchy()) held_ = nullptr;
}

std::size_t BoardCursor::Current(Group group) {
  engine::Ref<engine::Component>& selection = SelectionOf(group);
  for (std::size_t i = 0; i < spots_.size(); ++i)
    if (spots_[i].target == selection.Get()) return i;
  // A panel's way on is its last button (Next, Continue, Close, Keep playing); the
  // board and the HUD start at their first spot.
  const std::size_t chosen = group == Group::Dialog ? spots_.size() - 1 : 0;
  selection = spots_[chosen].target;
  return chosen;
}

void BoardCursor::Tab(Group group, std::size_t from) {
  switch (group) {
    case Group::Dialog:
      SelectionOf(group) = spots_[(from + 1) % spots_.size()].target;
      return;
    case Group::Board:
      onHud_ = true;
      if (Gather() == Group::Hud) SelectionOf(Group::Hud) = spots_.front().target;
      return;
    case Group::Hud:
      if (from + 1 < spots_.size()) {
        SelectionOf(group) = spots_[from + 1].target;
      } else {
        onHud_ = false;
        Gather();
      }
      return;
  }
}

void BoardCursor::Activate(engine::Input& input, Group group, const Spot& spot) {
  if (group != Group::Board) {
    auto* button = dynamic_cast<engine::Selectable*>(spot.target);
    if (!button || !engine::UiQuery::WhyNotClickable(*button).empty()) return;
    gesture_.StartTap(input, engine::UiQuery::ButtonScreenCenter(*button));
    gestureStarted_ = true;
    carried_ = nullptr;
    return;
  }
  if (auto* plug = dynamic_cast<PlugCtrl*>(spot.target)) {
    if (held_.Get() == plug)
      held_ = nullptr;
    else if (plug->CheckMovable())
      held_ = plug;
    return;
  }
  auto* socket = dynamic_cast<PlugSocket*>(spot.target);
  PlugCtrl* plug = held_.Get();
  if (!socket || !plug) return;
  Spot from;
  if (!SpotOf(plug, from)) return;
  gesture_.StartCarry(input, from.screen);
  gestureStarted_ = true;
  carried_ = plug;
  carriedTo_ = socket;
  held_ = nullptr;
}

void BoardCursor::Turn(engine::Input& input, const Spot& spot) {
  PlugCtrl* plug = dynamic_cast<PlugCtrl*>(spot.target);
  if (!plug) plug = held_.Get();
  Spot at;
  if (!plug || !SpotOf(plug, at)) return;
  gesture_.StartTap(input, at.screen);
  gestureStarted_ = true;
  carried_ = nullptr;
}

bool BoardCursor::PutBack() {
  if (!held_) return false;
  held_ = nullptr;
  return true;
}

void BoardCursor::Place(engine::Node* picture, const Spot* spot) {
  if (!picture) return;
  UIManager* ui = UIManager::Instance();
  const engine::Canvas* canvas = ui ? ui->canvas.Get() : nullptr;
  const auto centre =
      spot && canvas ? engine::UiSpace::ScreenToCanvasPoint(*canvas, spot->screen) : std::nullopt;
  const auto corner =
      centre ? engine::UiSpace::ScreenToCanvasPoint(*canvas, spot->screen + spot->size * 0.5f)
             : std::nullopt;
  if (!centre || !corner) {
    if (picture->ActiveSelf()) picture->SetActive(false);
    return;
  }
  engine::RectTransform& rect = engine::RectTransform::Require(*picture);
  const Vec2 half = *corner - *centre;
  const Vec2 size(std::abs(half.x) * 2.0f, std::abs(half.y) * 2.0f);
  // Laid anew only when it moved, so a still board with the cursor on it stays a still picture.
  if (rect.AnchoredPosition() != *centre) rect.SetAnchoredPosition(*centre);
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
  if (!picture->ActiveSelf()) picture->SetActive(true);
}

void BoardCursor::LateUpdate() {
  Spot selected;
  Spot held;
  // A panel may have opened or closed without a key: the frame goes where the keys now act.
  // While a gesture plays, the board is changing under it, so the frames stay on their
  // marks and the blue one rides on the plug carried.
  if (shown_ && !gesture_.Busy()) {
    const Group group = Gather();
    if (!spots_.empty()) Current(group);
  }
  PlugCtrl* marked = gesture_.Carrying() ? carried_.Get() : held_.Get();
  const bool showSelected = shown_ && SpotOf(Selected(), selected);
  const bool showHeld = shown_ && group_ == Group::Board && SpotOf(marked, held);
  Place(frame.Get(), showSelected ? &selected : nullptr);
  Place(heldFrame.Get(), showHeld ? &held : nullptr);
}

}  // namespace game
