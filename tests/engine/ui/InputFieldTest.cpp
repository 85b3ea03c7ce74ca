/*
 * Drives a text field with simulated taps, typed text and key states, and checks whether the field
 * or the game holds the keyboard. The fixture puts a field, a button and a game-side key reader in
 * one scene, and listeners record what the field submits, how often editing ends and how often the
 * button is clicked. Input is set first and a frame is run after it, because the field and the
 * reader react during frames. Tests read both sides: the field's own state and what reached the
 * game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

const Vec2 kField(540.0f, 960.0f);
// The button hangs 460 units below the screen's centre, and one unit is one pixel here: 960 - 460
// = 500.
const Vec2 kButton(540.0f, 500.0f);
// Clear of both widgets: the field spans x 240..840 and y 900..1020, the button x 440..640 and y
// 450..550.
const Vec2 kNothing(100.0f, 1800.0f);

// The game's side of the keyboard: counts the keys it reads going down.
class KeyReader : public Component {
  COMPONENT_TYPE(KeyReader)
 public:
  void Update() override {
    const Input& input = Engine::Current().input;
    for (KeyCode key : {KeyCode::R, KeyCode::Return, KeyCode::Escape, KeyCode::Backspace})
      if (input.GetKeyDown(key)) seen.push_back(key);
    // A controller button read beside the keyboard keys shows whether just the keyboard is held
    // back or all input.
    if (input.GetKeyDown(KeyCode::PadB)) seen.push_back(KeyCode::PadB);
  }
  // Grows over the whole test and is not cleared between frames, so tests look at its size or its
  // last entry.
  std::vector<KeyCode> seen;
};

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* node = ui.Widget(ui.canvasNode, "Field", Vec2(0.0f), Vec2(600.0f, 120.0f));
    field = node->AddComponent<InputField>();
    Node* label = ui.Widget(node, "Text", Vec2(0.0f), Vec2(560.0f, 120.0f), false);
    field->textComponent = label->AddComponent<Text>();
    Node* hint = ui.Widget(node, "Placeholder", Vec2(0.0f), Vec2(560.0f, 120.0f), false);
    field->placeholder = hint->AddComponent<Text>();
    field->characterLimit = 12;
    field->onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string&) { ++ended; });
    Node* buttonNode = ui.Widget(ui.canvasNode, "Button", Vec2(0.0f, -460.0f), Vec2(200, 100));
    buttonNode->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    reader = ui.engine.GetScene().CreateRoot("Game")->AddComponent<KeyReader>();
    ui.engine.Frame(0.02);
  }
  // Queues the text, then runs the frame in which the field can take it, so results can be checked
  // on return.
  void Type(const char* text) {
    ui.engine.input.AddTypedText(text);
    ui.engine.Frame(0.02);
  }
  // Down for one frame and up for the next. Without the second frame a later press of the same key
  // would not read as going down again.
  void Key(KeyCode key) {
    ui.engine.input.SetKeyState(key, true);
    ui.engine.Frame(0.02);
    ui.engine.input.SetKeyState(key, false);
    ui.engine.Frame(0.02);
  }
  bool Typing() const { return ui.engine.input.TextEntryActive(); }

  UiTestScene ui;
  InputField* field = nullptr;
  KeyReader* reader = nullptr;
  std::vector<std::string> submitted;
  int ended = 0;
  int clicks = 0;
};

TEST_F(InputFieldTest, APressGivesItTheKeyboardAndTypedTextGoesIn) {
  Type("1N0");
  EXPECT_EQ(field->GetText(), "") << "no field has the keyboard yet";
  ui.Tap(kField);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_TRUE(Typing());
  Type("1n0");
  Type("M4-7P8KG");
  // The field holds 11 characters here, so this drops the final G and leaves 10.
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "1n0M4-7P8K");
  EXPECT_EQ(field->textComponent->text, "1n0M4-7P8K");
  EXPECT_FALSE(field->textComponent->translated) << "typed text is shown as typed";
  EXPECT_FALSE(field->placeholder->GetNode().ActiveSelf());
  // Ten characters plus six would make 16; the first two fit and the rest are dropped.
  Type("ABCDEF");
  EXPECT_EQ(field->GetText(), "1n0M4-7P8KAB") << "kept to the limit of 12";
}

TEST_F(InputFieldTest, TheGameReadsNoKeyboardKeyWhileItTypes) {
  ui.Tap(kField);
  Key(KeyCode::R);
  Key(KeyCode::Backspace);
  Key(KeyCode::PadB);
  EXPECT_EQ(reader->seen, std::vector<KeyCode>{KeyCode::PadB}) << "controller buttons still read";
  Type("AB");
  // Return submits without ending the edit, while Escape below ends it.
  Key(KeyCode::Return);
  EXPECT_EQ(submitted, std::vector<std::string>{"AB"});
  EXPECT_TRUE(field->IsFocused()) << "Return keeps the keyboard for a refused text";
  Key(KeyCode::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Typing());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(reader->seen.size(), 1u) << "the Escape that left the field is not the game's";
  Key(KeyCode::R);
  EXPECT_EQ(reader->seen.back(), KeyCode::R) << "the keyboard is the game's again";
}

TEST_F(InputFieldTest, AKeyHeldAcrossTheHandBackNeverReadsAsGoingDown) {
  ui.Tap(kField);
  ui.engine.input.SetKeyState(KeyCode::Escape, true);
  ui.engine.Frame(0.02);
  EXPECT_FALSE(Typing());
  // The first frame gave the keyboard back. In this one the game can see Escape held, but it must
  // not count as a new press.
  ui.engine.Frame(0.02);
  EXPECT_TRUE(ui.engine.input.GetKey(KeyCode::Escape));
  EXPECT_TRUE(reader->seen.empty());
}

TEST_F(InputFieldTest, APressAnywhereElseTakesTheKeyboardBack) {
  ui.Tap(kField);
  ui.Tap(kButton);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(clicks, 1) << "the press goes on to the button";
  EXPECT_EQ(ended, 1);
  ui.Tap(kField);
  ui.Tap(kNothing);
  EXPECT_FALSE(field->IsFocused()) << "a press on the scene";
  EXPECT_FALSE(Typing());
  ui.Tap(kField);
  ui.Tap(kField);
  EXPECT_TRUE(field->IsFocused()) << "a press on the field itself keeps it";
}

TEST_F(InputFieldTest, TheKeyboardComesBackWhenTheFieldGoes) {
  ui.Tap(kField);
  // The keyboard is checked with no frame in between: switching the node off must release it at
  // once.
  field->GetNode().SetActive(false);
  EXPECT_FALSE(Typing());
  EXPECT_EQ(ended, 1);
  field->GetNode().SetActive(true);
  ui.Tap(kField);
  ui.engine.Destroy(&field->GetNode());
  // Frames run after the destroy so that the event system is seen holding no pointer to the field
  // that has gone.
  ui.engine.Frame(0.02);
  ui.engine.Frame(0.02);
  EXPECT_FALSE(Typing());
  EXPECT_EQ(ui.engine.Service<UiEventSystem>().TextFocus(), nullptr);
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableTakesNoKeyboard) {
  field->SetInteractable(false);
  ui.Tap(kField);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Typing());
}

TEST_F(InputFieldTest, OneFieldAtATimeHasTheKeyboard) {
  Node* other = ui.Widget(ui.canvasNode, "Other", Vec2(0.0f, 400.0f), Vec2(600.0f, 120.0f));
  // This field has no label or placeholder, so it also shows that typing works without them.
  auto* second = other->AddComponent<InputField>();
  ui.Tap(kField);
  // The second field's centre: 960 + 400 = 1360.
  ui.Tap(Vec2(540.0f, 1360.0f));
  EXPECT_TRUE(second->IsFocused());
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, 1);
  Type("X");
  EXPECT_EQ(second->GetText(), "X");
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, TheCaretBlinksWhereTheTextIsEditedAndOnlyWithTheKeyboard) {
  EXPECT_EQ(field->textComponent->caret, -1);
  ui.Tap(kField);
  Type("AB");
  EXPECT_EQ(field->textComponent->caret, 2);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(field->textComponent->caret, 1);
  for (int i = 0; i < 25; ++i) ui.engine.Frame(0.02);  // half a second on
  EXPECT_EQ(field->textComponent->caret, -1) << "hidden for the blink's second half";
  // The caret stood at 1, between A and B, so the text becomes ACB and the caret moves to 2.
  Type("C");
  EXPECT_EQ(field->textComponent->caret, 2) << "typing shows it at once";
  ui.Tap(kNothing);
  EXPECT_EQ(field->textComponent->caret, -1);
  // The text is still ACB, so the placeholder stays hidden after the keyboard is gone.
  EXPECT_TRUE(field->placeholder->GetNode().ActiveSelf() == false);
}

}  // namespace
