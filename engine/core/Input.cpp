/*
 * Turns the raw key, button, pointer and text state fed between frames into a stable per-frame
 * view. Feeding calls change only pending state; BeginFrame then compares it with the previous
 * frame's held state to find presses and releases, and swaps the queued text entries in. Text
 * entry runs alongside: while it is active, key presses also queue edits.
 */
#include "engine/core/Input.h"

#include <string>
#include <utility>

namespace engine {

// A pointer that moved 30 pixels right since the last frame gives 3.0 for "Mouse X".
float Input::GetAxis(std::string_view name) const {
  constexpr float kPixelsToAxis = 0.1f;
  if (name == "Mouse X") return pointerDelta_.x * kPixelsToAxis;
  if (name == "Mouse Y") return pointerDelta_.y * kPixelsToAxis;
  return 0.0f;
}

void Input::SetKeyState(KeyCode key, bool pressed) {
  // Tests the pending state before it is overwritten, so reporting a key as pressed twice queues
  // one edit, and a press released before the next frame still edits.
  if (pressed && !pending_[Index(key)]) QueueEdit(key);
  pending_[Index(key)] = pressed;
}

void Input::RepeatKey(KeyCode key) {
  QueueEdit(key);
}

void Input::QueueEdit(KeyCode key) {
  if (!textEntry_) return;
  if (const auto edit = EditOf(key)) pendingEntries_.push_back(TextEntry{*edit, {}});
}

void Input::AddTypedText(std::string_view utf8) {
  // Typing "ab", Left, "c" yields three entries, which keeps text and caret moves in the order
  // they happened.
  if (!textEntry_ || utf8.empty()) return;
  // Text typed between two edits is one insert.
  if (pendingEntries_.empty() || pendingEntries_.back().edit != TextEdit::Insert)
    pendingEntries_.push_back(TextEntry{TextEdit::Insert, {}});
  pendingEntries_.back().text.append(utf8);
}

void Input::BeginTextEntry() {
  textEntry_ = true;
  keyboardTaken_ = true;
}

// Leaves keyboardTaken_ set until the next BeginFrame, so the key that ended typing stays hidden
// from the game. Edits not yet latched are dropped.
void Input::EndTextEntry() {
  textEntry_ = false;
  pendingEntries_.clear();
}

std::optional<TextEdit> Input::EditOf(KeyCode key) {
  switch (key) {
    case KeyCode::Backspace:
      return TextEdit::Backspace;
    case KeyCode::Delete:
      return TextEdit::Delete;
    case KeyCode::LeftArrow:
      return TextEdit::Left;
    case KeyCode::RightArrow:
      return TextEdit::Right;
    case KeyCode::Home:
      return TextEdit::Home;
    case KeyCode::End:
      return TextEdit::End;
    case KeyCode::Return:
      return TextEdit::Submit;
    case KeyCode::Escape:
      return TextEdit::Cancel;
    default:
      return std::nullopt;
  }
}

void Input::BeginFrame() {
  keyboardTaken_ = textEntry_;
  entries_.swap(pendingEntries_);
  pendingEntries_.clear();
  typed_.clear();
  for (const TextEntry& entry : entries_)
    if (entry.edit == TextEdit::Insert) typed_ += entry.text;
  for (std::size_t i = 0; i < kKeys; ++i) {
    // Both edges need the old held_ value, so it is overwritten last.
    down_[i] = pending_[i] && !held_[i];
    up_[i] = !pending_[i] && held_[i];
    held_[i] = pending_[i];
  }
  // A claim lasts from the press through the frame of its release; a new press
  // starts unclaimed until the interface looks at it.
  if (pendingButtons_[0] && !buttonHeld_[0]) pressClaimed_ = false;
  for (int b = 0; b < kMouseButtons; ++b) {
    buttonDown_[b] = pendingButtons_[b] && !buttonHeld_[b];
    buttonUp_[b] = !pendingButtons_[b] && buttonHeld_[b];
    buttonHeld_[b] = pendingButtons_[b];
  }
  // The first frame has no earlier position, so its delta is zero instead of a jump from the
  // origin.
  pointerDelta_ = firstFrame_ ? Vec2(0.0f) : pendingPointer_ - pointer_;
  pointer_ = pendingPointer_;
  firstFrame_ = false;
}

std::optional<KeyCode> Input::KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // Relies on the letters being consecutive in KeyCode: 'C' is A + 2. Lowercase letters are not
    // matched.
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    return std::nullopt;
  }
  static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
      {"Space", KeyCode::Space},       {"Escape", KeyCode::Escape},
      {"Return", KeyCode::Return},     {"Left", KeyCode::LeftArrow},
      {"Right", KeyCode::RightArrow},  {"Up", KeyCode::UpArrow},
      {"Down", KeyCode::DownArrow},    {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},           {"PadA", KeyCode::PadA},
      {"PadB", KeyCode::PadB},         {"PadX", KeyCode::PadX},
      {"PadStart", KeyCode::PadStart}, {"Delete", KeyCode::Delete},
      {"Home", KeyCode::Home},         {"End", KeyCode::End},
  };
  for (const auto& [named, key] : kNamed)
    if (name == named) return key;
  // "F12" builds n = 1, then 12, giving F1 + 11; "F0" and "F13" fail the range check and return
  // nothing.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') return std::nullopt;
      n = n * 10 + (name[i] - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace engine
