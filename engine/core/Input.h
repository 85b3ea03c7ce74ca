#pragma once
// Keyboard and pointer state for one frame. The front end or a script feeds the
// current state; the engine latches it at the start of every frame, which is
// when "went down" and "went up" are decided. Nothing here reads a device.
//
// Screen positions are pixels with the origin at the bottom-left corner.
//
// Text entry: while a text field has the keyboard (BeginTextEntry), typed text
// and the editing keys reach it as this frame's TextEntries(), and the
// keyboard's keys read as up to everyone else, so typing "R" turns no plug and
// Return clicks no button. The keyboard is taken from the frame it is asked
// for (at once, for the rest of that frame) until the frame after it is given
// back, so the Return or Escape that ends typing is not also read as a key.
// A key held across the hand-back reads as held but never as gone down.
// Controller buttons are not the keyboard's and still read.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TextEntry.h"

namespace engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Escape,
  Return,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Backspace,
  Tab,
  // A game controller's buttons that no keyboard key stands for: the face
  // buttons by their place (A below, B right, X left) and Start.
  PadA,
  PadB,
  PadX,
  PadStart,
  // Editing keys of text fields.
  Delete,
  Home,
  End,
  Count
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 primary, 1 secondary, 2 middle

  /// The key went down at the start of this frame.
  bool GetKeyDown(KeyCode key) const { return Reads(key) && down_[Index(key)]; }
  /// The key is held this frame.
  bool GetKey(KeyCode key) const { return Reads(key) && held_[Index(key)]; }
  /// The key went up at the start of this frame.
  bool GetKeyUp(KeyCode key) const { return Reads(key) && up_[Index(key)]; }

  /// Pointer position in screen pixels (origin bottom-left).
  Vec2 MousePosition() const { return pointer_; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && buttonDown_[button]; }
  bool GetMouseButton(int button) const { return Valid(button) && buttonHeld_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && buttonUp_[button]; }
  /// "Mouse X" and "Mouse Y": pointer movement since the last frame, a tenth of a
  /// pixel per unit; any other name reads 0.
  float GetAxis(std::string_view name) const;

  // --- feeding (front end, runner, tests) ------------------------------------
  /// A key's state for the next frame; a key going down while a field types is also its edit.
  void SetKeyState(KeyCode key, bool pressed);
  /// The system repeats a held key: an editing key edits again while a field types.
  void RepeatKey(KeyCode key);
  /// Text typed or pasted (UTF-8) for the next frame; dropped while no field types.
  void AddTypedText(std::string_view utf8);
  void SetPointerPosition(const Vec2& screen) { pendingPointer_ = screen; }
  void SetMouseButtonState(int button, bool pressed) {
    if (Valid(button)) pendingButtons_[button] = pressed;
  }
  /// The pointer position the next frame will see.
  Vec2 PendingPointerPosition() const { return pendingPointer_; }
  /// Whether the primary button will be held in the next frame.
  bool PendingPrimaryHeld() const { return pendingButtons_[0]; }

  // --- pointer ownership between the interface and the scene -----------------
  /// The interface takes the current press; the scene sees none of it until release.
  void ClaimPointerPress() { pressClaimed_ = true; }
  /// Whether the interface owns the current press.
  bool PointerPressClaimed() const { return pressClaimed_; }

  // --- text entry --------------------------------------------------------
  /// A text field takes the keyboard: typed text and editing keys go to it.
  void BeginTextEntry();
  /// The field gives the keyboard back (from the next frame on).
  void EndTextEntry();
  /// Whether a field wants typed text now (the front end turns its text input on).
  bool TextEntryActive() const { return textEntry_; }
  /// Whether the keyboard's keys are kept from the game this frame.
  bool KeyboardTaken() const { return keyboardTaken_; }
  /// This frame's typed text and editing keys, in order.
  const std::vector<TextEntry>& TextEntries() const { return entries_; }
  /// All text typed this frame, as one UTF-8 string.
  const std::string& TypedText() const { return typed_; }
  /// The edit a key stands for in a text field, if any (Backspace, Delete, arrows, Home, End,
  /// Return, Escape).
  static std::optional<TextEdit> EditOf(KeyCode key);

  /// A key by its script name ("A", "7", "Space", "F1", "Left", "Tab", "PadA", ...).
  static std::optional<KeyCode> KeyFromName(std::string_view name);

  /// Latches the fed state as this frame's state (the engine calls it).
  void BeginFrame();

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
  // Controller buttons stay the game's while a field has the keyboard.
  bool Reads(KeyCode key) const {
    return !keyboardTaken_ || (key >= KeyCode::PadA && key <= KeyCode::PadStart);
  }
  void QueueEdit(KeyCode key);

  std::array<bool, kKeys> pending_{};
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> down_{};
  std::array<bool, kKeys> up_{};
  Vec2 pendingPointer_{0.0f};
  Vec2 pointer_{0.0f};
  Vec2 pointerDelta_{0.0f};
  std::array<bool, kMouseButtons> pendingButtons_{};
  std::array<bool, kMouseButtons> buttonHeld_{};
  std::array<bool, kMouseButtons> buttonDown_{};
  std::array<bool, kMouseButtons> buttonUp_{};
  bool pressClaimed_ = false;
  bool firstFrame_ = true;
  bool textEntry_ = false;
  bool keyboardTaken_ = false;
  // Fed since the last frame, and this frame's; swapped, so their storage is kept.
  std::vector<TextEntry> pendingEntries_;
  std::vector<TextEntry> entries_;
  std::string typed_;
};

}  // namespace engine
