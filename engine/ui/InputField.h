#pragma once
// A one-line text box: a press on it (or the keyboard cursor's click) gives it
// the keyboard, and what the player types or pastes goes into it at a
// blinking caret, up to `characterLimit` characters (TextEditBuffer edits it).
// Its label (`textComponent`) shows the text as typed, never translated; the
// `placeholder` shows while the box is empty. Return calls onSubmit and keeps
// the keyboard, so a handler that refuses the text lets the player fix it;
// Escape, a press anywhere else, or the box going away (hidden, disabled,
// destroyed) give the keyboard back and call onEndEdit. Only one field has the
// keyboard at a time: the interface's event system keeps which.
//
// While it has the keyboard the game's own keys read as up (Input), so typing
// never turns a plug or clicks a button.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditBuffer.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class UiEventSystem;

class InputField : public Selectable {
  COMPONENT_TYPE(InputField)
 public:
  /// Seconds the caret shows, then hides, while the field has the keyboard.
  static constexpr double kCaretBlinkSeconds = 0.5;

  /// The label that shows the text and the caret.
  Ref<Text> textComponent;
  /// Shown while the text is empty (a hint of what to type).
  Ref<Graphic> placeholder;
  /// Most characters the field takes; 0 for no limit.
  int characterLimit = 0;

  /// The text changed (typed, pasted, removed).
  UiEvent<const std::string&> onValueChanged;
  /// Return was pressed in the field.
  UiEvent<const std::string&> onSubmit;
  /// The field gave the keyboard back.
  UiEvent<const std::string&> onEndEdit;

  /// The text, UTF-8.
  const std::string& GetText() const { return buffer_.Text(); }
  /// Replaces the text (kept to one line and the limit) without telling the listeners.
  void SetTextWithoutNotify(std::string_view text);
  /// The caret as a byte offset into the text.
  std::size_t CaretPosition() const { return buffer_.Caret(); }
  /// Whether the field has the keyboard.
  bool IsFocused() const;
  /// Takes the keyboard (when interactable), the caret at the end of the text.
  void Focus();
  /// Gives the keyboard back, if it has it.
  void Blur();
  /// Applies one typed text or editing key as if it came from the keyboard.
  void Apply(const TextEntry& entry);

  /// The event system took the keyboard away (another field, a press elsewhere).
  void FocusLost();

  void Awake() override;
  void OnDisable() override;
  /// Takes this frame's typed text and editing keys while it has the keyboard.
  void Update() override;
  /// Shows the text, the caret and the placeholder as they are now.
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  UiEventSystem* EventSystem() const;
  void RestartBlink();

  TextEditBuffer buffer_;
  double blinkStart_ = 0.0;
};

}  // namespace engine
