#pragma once
// Keyboard and controller play: a selection frame over the plugs and sockets
// of the level in play, over the HUD's buttons, or over the buttons of the
// topmost open panel (its text fields too), moved by the arrow keys (the D-pad, the left stick) to
// the nearest item in that direction, and by Tab to the next one in order.
//
// On the board, Enter (A) on a plug takes it up: a second frame marks it as
// held while the selection goes on to a socket, and Enter there carries the
// plug into that socket. R (X) turns the selected plug, or the held one while
// the selection is on a socket. Backspace, Escape and B give a held plug up;
// on a button Enter clicks it. Tab goes from the board through the HUD's
// buttons and back.
//
// Every action is a pointer gesture (PointerGesture) played through the
// engine's input: the carry is a press on the plug, a drag to the socket's aim
// point and a release there, exactly what a hand does, so moves, taps, undo
// records, probes and triggers count the same. Taking a plug up only marks
// it: nothing on the board changes until the carry, so giving it up again
// costs no move.
//
// The frames show from the first cursor key pressed (that press only shows
// them) and hide when the player presses with a real pointer, so a mouse or
// touch player never sees them.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"
#include "game/cursor/CursorNavigation.h"
#include "game/cursor/PointerGesture.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugSocket.h"

namespace engine {
class Button;
class Input;
class Node;
}  // namespace engine

namespace game {

class BoardCursor : public SingletonManager<BoardCursor> {
  COMPONENT_TYPE(BoardCursor)

 public:
  /// The selection frame: an interface picture on the overlay canvas.
  engine::Ref<engine::Node> frame;
  /// The frame over a plug taken up.
  engine::Ref<engine::Node> heldFrame;

  /// Reads the cursor keys and plays the gestures they start.
  void Update() override;
  /// Lays the frames over what they mark, after the camera has moved.
  void LateUpdate() override;

  /// The back key reached the cursor: a held plug is given up. Answers whether one was.
  bool PutBack();

  /// Whether the frames show.
  bool Shown() const { return shown_; }
  /// The plug taken up, or null.
  PlugCtrl* Held() const { return held_.Get(); }
  /// What the selection frame is on (a PlugCtrl, PlugSocket, Button or InputField), or null.
  engine::Component* Selected() const {
    return selections_[static_cast<std::size_t>(group_)].Get();
  }

 private:
  enum class Group { Board, Hud, Dialog };
  struct Spot {
    engine::Component* target = nullptr;
    engine::Vec2 screen{0.0f};
    engine::Vec2 size{0.0f};
  };

  /// Rebuilds the spots the selection can be on now; answers the group they form.
  Group Gather();
  void GatherBoard();
  /// The buttons under `root` that show; answers whether there were any.
  bool GatherButtons(const engine::Node& root);
  /// The index of the selected spot, choosing the group's default when it is gone.
  std::size_t Current(Group group);
  void Tab(Group group, std::size_t from);
  void Activate(engine::Input& input, Group group, const Spot& spot);
  void Turn(engine::Input& input, const Spot& spot);
  /// Where and how large a plug, socket or button shows on the screen now.
  static bool SpotOf(engine::Component* target, Spot& spot);
  /// Where the pointer goes to carry `plug` over `socket`, on the screen now.
  static engine::Vec2 AimOf(const PlugCtrl& plug, const PlugSocket& socket);
  static void Place(engine::Node* picture, const Spot* spot);
  engine::Ref<engine::Component>& SelectionOf(Group group) {
    return selections_[static_cast<std::size_t>(group)];
  }

  std::vector<Spot> spots_;
  std::vector<engine::Vec2> points_;
  engine::Ref<engine::Component> selections_[3];  // one per group, kept while another has the frame
  engine::Ref<PlugCtrl> held_;
  engine::Ref<PlugCtrl> carried_;
  engine::Ref<PlugSocket> carriedTo_;
  Group group_ = Group::Board;  // the group gathered last
  bool onHud_ = false;          // Tab took the selection from the board to the HUD
  PointerGesture gesture_;
  bool gestureStarted_ = false;  // this frame's press is the cursor's own
  bool shown_ = false;
};

}  // namespace game
