/*
 * Drives an Input by hand to pin down how typed text and editing keys become a frame's entries
 * while a text field holds the keyboard. What the setters receive between frames is published by
 * BeginFrame, so checks on entries come after that call. BeginTextEntry takes the keyboard at
 * once, while EndTextEntry hands it back only when the next frame begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TextEdit;

std::vector<TextEdit> Edits(const Input& input) {
  std::vector<TextEdit> edits;
  for (const auto& entry : input.TextEntries()) edits.push_back(entry.edit);
  return edits;
}

TEST(InputTextEntryTest, TextAndEditingKeysArriveInOrderOnlyWhileAFieldTypes) {
  Input input;
  input.AddTypedText("lost");
  input.SetKeyState(KeyCode::Backspace, true);
  input.BeginFrame();
  EXPECT_TRUE(input.TextEntries().empty()) << "no field types: text and edits are dropped";
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Backspace)) << "the key itself is the game's";
  input.SetKeyState(KeyCode::Backspace, false);

  input.BeginTextEntry();
  EXPECT_TRUE(input.KeyboardTaken()) << "taken at once, for the rest of the frame";
  // Adjacent text is joined: "1N" and "0" read back as one Insert of "1N0". The two Backspaces
  // then split the run, so the text after them becomes a second Insert.
  input.AddTypedText("1N");
  input.AddTypedText("0");
  input.SetKeyState(KeyCode::Backspace, true);
  // A repeat adds an edit although the key is already down, which gives the second Backspace.
  input.RepeatKey(KeyCode::Backspace);
  input.SetKeyState(KeyCode::Backspace, true);  // still held: no new edit
  input.AddTypedText("\xC3\xA9");
  input.SetKeyState(KeyCode::A, true);  // a letter is no edit; its text comes as text
  input.BeginFrame();
  EXPECT_EQ(Edits(input), (std::vector<TextEdit>{TextEdit::Insert, TextEdit::Backspace,
                                                 TextEdit::Backspace, TextEdit::Insert}));
  EXPECT_EQ(input.TextEntries()[0].text, "1N0");
  EXPECT_EQ(input.TypedText(), "1N0\xC3\xA9");
  EXPECT_FALSE(input.GetKey(KeyCode::A));
  EXPECT_FALSE(input.GetKey(KeyCode::Backspace));
  input.BeginFrame();
  EXPECT_TRUE(input.TextEntries().empty()) << "one frame's entries are that frame's only";
  EXPECT_TRUE(input.TypedText().empty());
}

TEST(InputTextEntryTest, EveryEditingKeyHasItsEdit) {
  const struct {
    KeyCode key;
    TextEdit edit;
  } cases[] = {
      {KeyCode::Backspace, TextEdit::Backspace}, {KeyCode::Delete, TextEdit::Delete},
      {KeyCode::LeftArrow, TextEdit::Left},      {KeyCode::RightArrow, TextEdit::Right},
      {KeyCode::Home, TextEdit::Home},           {KeyCode::End, TextEdit::End},
      {KeyCode::Return, TextEdit::Submit},       {KeyCode::Escape, TextEdit::Cancel},
  };
  for (const auto& c : cases) EXPECT_EQ(Input::EditOf(c.key), c.edit);
  // The result is an optional, so a key with no edit comes back empty instead of as some default
  // TextEdit.
  EXPECT_FALSE(Input::EditOf(KeyCode::Tab).has_value());
  EXPECT_FALSE(Input::EditOf(KeyCode::UpArrow).has_value());
  for (const char* name : {"Delete", "Home", "End"}) EXPECT_TRUE(Input::KeyFromName(name)) << name;
}

TEST(InputTextEntryTest, TheKeyboardIsGivenBackFromTheNextFrame) {
  Input input;
  input.BeginTextEntry();
  input.BeginFrame();
  input.SetKeyState(KeyCode::Return, true);
  input.BeginFrame();
  input.EndTextEntry();  // the field took the Return this frame
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Return)) << "nor does anyone after it this frame";
  EXPECT_FALSE(input.TextEntryActive());
  input.BeginFrame();
  // The key's state was tracked while the field held the keyboard, so the Return still reads as
  // held. Its press belongs to an earlier frame and is not reported late.
  EXPECT_TRUE(input.GetKey(KeyCode::Return));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Return)) << "held across, never gone down";
  input.SetKeyState(KeyCode::PadA, true);
  input.BeginTextEntry();
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::PadA)) << "controller buttons are not the keyboard";
}

}  // namespace
