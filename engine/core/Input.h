#pragma once
// Keyboard and pointer state for one frame. The front end or a script feeds the
// current state; the engine latches it at the start of every frame, which is
// when "went down" and "went up" are decided. Nothing here reads a device.
//
// Screen positions are pixels with the origin at the bottom-left corner.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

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
  Count
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 primary, 1 secondary, 2 middle

  /// The key went down at the start of this frame.
  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  /// The key is held this frame.
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  /// The key went up at the start of this frame.
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }

  /// Pointer position in screen pixels (origin bottom-left).
  Vec2 MousePosition() const { return pointer_; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && buttonDown_[button]; }
  bool GetMouseButton(int button) const { return Valid(button) && buttonHeld_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && buttonUp_[button]; }
  /// "Mouse X" and "Mouse Y": pointer movement since the last frame, a tenth of a
  /// pixel per unit; any other name reads 0.
  float GetAxis(std::string_view name) const;

  // --- feeding (front end, runner, tests) ------------------------------------
  void SetKeyState(KeyCode key, bool pressed) { pending_[Index(key)] = pressed; }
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

  /// A key by its script name ("A", "7", "Space", "F1", "Left", "Tab", "PadA", ...).
  static std::optional<KeyCode> KeyFromName(std::string_view name);

  /// Latches the fed state as this frame's state (the engine calls it).
  void BeginFrame();

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }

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
};

}  // namespace engine
