/*
 * Feeds typed entries into a text buffer and mirrors the buffer to a label, a caret and a
 * placeholder. Focus is not stored here: the event system holds it, and IsFocused compares against
 * that. Update takes the frame's entries through Apply, and LateUpdate then shows the result.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

UiEventSystem* InputField::EventSystem() const {
  Engine* engine = NodePtr() ? GetEngine() : nullptr;
  return engine ? engine->FindService<UiEventSystem>() : nullptr;
}

bool InputField::IsFocused() const {
  const UiEventSystem* system = EventSystem();
  return system && system->TextFocus() == this;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // The limit goes in before the text so that the new text is held to the current characterLimit;
  // a negative limit counts as none.
  buffer_.SetLimit(characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0);
  buffer_.SetText(text);
}

void InputField::RestartBlink() {
  const Engine* engine = GetEngine();
  blinkStart_ = engine ? engine->time.UnscaledElapsed() : 0.0;
}

void InputField::Focus() {
  UiEventSystem* system = EventSystem();
  // A field that already has the keyboard stops here, so pressing it again leaves the caret where
  // it is.
  if (!system || !IsInteractable() || IsFocused()) return;
  buffer_.Apply(TextEntry{TextEdit::End, {}});
  RestartBlink();
  system->SetTextFocus(this);
}

void InputField::Blur() {
  // The owner is checked first, so blurring one field cannot take the keyboard from another.
  if (UiEventSystem* system = EventSystem(); system && system->TextFocus() == this)
    system->SetTextFocus(nullptr);
}

void InputField::FocusLost() {
  onEndEdit.Invoke(buffer_.Text());
}

void InputField::Apply(const TextEntry& entry) {
  switch (entry.edit) {
    case TextEdit::Submit:
      onSubmit.Invoke(buffer_.Text());
      return;
    case TextEdit::Cancel:
      Blur();
      return;
    default:
      break;
  }
  // A copy is needed because the edit changes the buffer in place. Entries that leave the text the
  // same, such as caret moves, raise no event.
  const std::string before = buffer_.Text();
  buffer_.Apply(entry);
  RestartBlink();
  if (buffer_.Text() != before) onValueChanged.Invoke(buffer_.Text());
}

void InputField::Awake() {
  Selectable::Awake();
  buffer_.SetLimit(characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
  // The caret is hidden here directly instead of waiting for another LateUpdate.
  if (Text* label = textComponent.Get()) label->caret = -1;
}

void InputField::Update() {
  if (!IsFocused()) return;
  // Read again each frame, so a limit changed while typing applies to the next entry.
  buffer_.SetLimit(characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0);
  const Engine* engine = GetEngine();
  if (!engine) return;
  // A handler may close the field mid-way (a submit that is taken): the rest is not its.
  for (const TextEntry& entry : engine->input.TextEntries()) {
    if (!IsFocused()) return;
    Apply(entry);
  }
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  const bool empty = buffer_.Text().empty();
  if (Graphic* hint = placeholder.Get(); hint && hint->GetNode().ActiveSelf() != empty)
    hint->GetNode().SetActive(empty);
  Text* label = textComponent.Get();
  if (!label) return;
  // Only changes are written, so a still field between blinks is a still picture.
  if (label->text != buffer_.Text()) label->text = buffer_.Text();
  // Typed text must not be looked up as a translation, and the gatherer draws a caret only when
  // the drawn text equals the written one.
  if (label->translated) label->translated = false;
  int caret = -1;
  if (const Engine* engine = GetEngine(); engine && IsFocused()) {
    const double shown = engine->time.UnscaledElapsed() - blinkStart_;
    // The caret shows at 0.3 seconds, hides at 0.7 and shows again at 1.2, since the remainder
    // there is 0.2.
    if (std::fmod(shown, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds)
      caret = static_cast<int>(buffer_.Caret());
  }
  if (label->caret != caret) label->caret = caret;
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Focus();
}

}  // namespace engine
