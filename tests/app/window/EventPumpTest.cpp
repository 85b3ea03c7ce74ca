/*
 * Feeds hand-made SDL events to an event pump and checks what comes out on both sides: the input
 * state the game reads and the notices the window loop acts on. The fixture's builders fill in an
 * event, Feed hands it to the pump and then begins an input frame, and the test reads the result.
 * Pump and input keep their state between the events of one test, so the order of the calls
 * matters and held keys must be let go where a new press is wanted. The last test needs no pump
 * and checks the key table directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "app/platform/EventPump.h"
#include "app/platform/KeyMapping.h"

namespace {

// A 540x960 point window drawn at twice the pixels (a high-DPI screen).
const app::PointerSpace kSpace{540, 960, 1080, 1920};

// GoogleTest builds a new fixture for each test, so no held key, finger or pause carries over from
// one test to the next.
class EventPumpTest : public ::testing::Test {
 protected:
  // One event makes one input frame. BeginFrame comes after Handle because the pressed, released
  // and typed checks read the frame it begins. The notices start fresh on each call, so a flag can
  // only come from this event.
  app::WindowNotices Feed(const SDL_Event& event) {
    app::WindowNotices notices;
    pump_.Handle(event, kSpace, notices);
    input_.BeginFrame();
    return notices;
  }
  // SDL_Event is a union, so motion and button events need their own member filled.
  // SDL_TOUCH_MOUSEID as `which` marks the mouse events SDL makes up from a touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  // Finger positions are fractions of the window, 0 to 1 from the top left, unlike the mouse's
  // window points.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  // The zeroed event leaves `repeat` at 0, so this is a first press; a test that wants a held
  // key's repeat sets it itself.
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key, e.key.keysym.mod = mod;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  // Must stay above pump_: members are built in the order they are declared, and the pump is built
  // from this one.
  engine::Input input_;
  app::EventPump pump_{input_};
};

TEST_F(EventPumpTest, MouseIsThePointerInDrawablePixelsFromTheBottom) {
  // Twice the pixels turns the point (100, 200) into (200, 400) from the top, which is 1920 - 400
  // = 1520 from the bottom.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  EXPECT_EQ(input_.MousePosition(), engine::Vec2(200, 1920 - 400));
  EXPECT_TRUE(input_.GetMouseButtonDown(0));
  Feed(Mouse(SDL_MOUSEMOTION, 10, 0));
  EXPECT_EQ(input_.MousePosition(), engine::Vec2(20, 1920));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 10, 0));
  EXPECT_TRUE(input_.GetMouseButtonUp(0));
}

TEST_F(EventPumpTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  // Half of 1080 is 540 across; a quarter of 1920 is 480 down, so 1440 up from the bottom.
  Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  EXPECT_EQ(input_.MousePosition(), engine::Vec2(540, 1440));
  EXPECT_TRUE(input_.GetMouseButton(0));
  Feed(Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));
  Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  EXPECT_EQ(input_.MousePosition(), engine::Vec2(540, 1440)) << "a second finger moves nothing";
  // SDL's mouse copy of the touch must not count as a second press.
  Feed(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(input_.GetMouseButton(0));
  Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_FALSE(input_.GetMouseButton(0));
  // Finger 8 was ignored while finger 7 was down; a new press after 7 lifts makes it the pointer.
  Feed(Finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f));
  EXPECT_EQ(input_.MousePosition(), engine::Vec2(1080, 0)) << "the next touch takes over";
}

TEST_F(EventPumpTest, WindowKeysBecomeNoticesAndStillReachTheGame) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    bool fullscreen;
    bool screenshot;
  };
  const Case cases[] = {
      {"F11", SDLK_F11, 0, true, false},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, true, false},
      {"Enter alone", SDLK_RETURN, 0, false, false},
      {"F12", SDLK_F12, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::WindowNotices n = Feed(Key(SDL_KEYDOWN, c.key, c.mod));
    EXPECT_EQ(n.toggleFullscreen, c.fullscreen);
    EXPECT_EQ(n.screenshot, c.screenshot);
    EXPECT_TRUE(input_.GetKeyDown(app::KeyMapping::FromSdl(c.key)));
    // Return stands in two rows, so it is let go here to make the second row a new press and not a
    // key already held.
    Feed(Key(SDL_KEYUP, c.key));
  }
}

// While a field types: SDL's text events are typed text, a held editing key repeats its edit,
// and Alt+Enter stays the window's rather than submitting the field.
TEST_F(EventPumpTest, TextEventsAndRepeatsReachAFieldThatTypes) {
  // The last two bytes are one UTF-8 character, so the check also covers text beyond ASCII.
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "1n0\xC3\xA9", sizeof text.text.text);
  Feed(text);
  EXPECT_TRUE(input_.TypedText().empty()) << "no field types";
  input_.BeginTextEntry();
  EXPECT_TRUE(Feed(text).input);
  EXPECT_EQ(input_.TypedText(), "1n0\xC3\xA9");
  SDL_Event held = Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  // Handled without Feed, so that all four events fall into one input frame and their edits can be
  // counted together.
  app::WindowNotices notices;
  pump_.Handle(held, kSpace, notices);
  held.key.repeat = 1;
  pump_.Handle(held, kSpace, notices);
  pump_.Handle(held, kSpace, notices);
  pump_.Handle(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), kSpace, notices);
  input_.BeginFrame();
  ASSERT_EQ(input_.TextEntries().size(), 3u) << "one press and two repeats, no submit";
  for (const engine::TextEntry& entry : input_.TextEntries())
    EXPECT_EQ(entry.edit, engine::TextEdit::Backspace);
  EXPECT_TRUE(notices.toggleFullscreen);
}

// Ctrl+V pastes the clipboard's text (the field keeps its line breaks out) while a field types.
TEST_F(EventPumpTest, CtrlVPastesTheClipboardIntoAFieldThatTypes) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // SDL's clipboard belongs to the video subsystem, which the offscreen driver starts without a
  // display.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(SDL_SetClipboardText("1N0M4\n7P8KG"), 0) << SDL_GetError();
  Feed(Key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL));
  EXPECT_TRUE(input_.TypedText().empty()) << "no field types";
  Feed(Key(SDL_KEYUP, SDLK_v));
  input_.BeginTextEntry();
  // Characters arrive as SDL_TEXTINPUT events, so a key press by itself types nothing.
  Feed(Key(SDL_KEYDOWN, SDLK_v));
  EXPECT_TRUE(input_.TypedText().empty()) << "V alone pastes nothing";
  Feed(Key(SDL_KEYUP, SDLK_v));
  Feed(Key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL));
  EXPECT_EQ(input_.TypedText(), "1N0M4\n7P8KG");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The frame loop hears what asks for a fresh picture: the player's input (so
// small changes are drawn at once) and the window losing its picture.
TEST_F(EventPumpTest, InputAndUncoveringTheWindowBecomeNotices) {
  // The rows share one pump and nothing is let go between them: the button, the finger and the key
  // are still down when the window events arrive.
  const struct {
    const char* name;
    SDL_Event event;
    bool input;
    bool exposed;
  } cases[] = {
      {"mouse motion", Mouse(SDL_MOUSEMOTION, 5, 5), true, false},
      {"a touch's made-up mouse motion", Mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID), false,
       false},
      {"a button", Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), true, false},
      {"a finger", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), true, false},
      {"a key", Key(SDL_KEYDOWN, SDLK_SPACE), true, false},
      {"uncovered", Window(SDL_WINDOWEVENT_EXPOSED), false, true},
      {"restored", Window(SDL_WINDOWEVENT_RESTORED), false, true},
      {"resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), false, true},
      {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const app::WindowNotices n = Feed(c.event);
    EXPECT_EQ(n.input, c.input);
    EXPECT_EQ(n.exposed, c.exposed);
  }
}

TEST_F(EventPumpTest, LosingFocusPausesAndLetsGoOfHeldKeys) {
  Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
  // Makes sure the key was held, or the check after the focus loss would prove nothing.
  ASSERT_TRUE(input_.GetKey(engine::KeyCode::Space));
  // No key or button release is fed, so the focus loss alone must let go of both.
  Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(pump_.ShouldPause());
  EXPECT_FALSE(input_.GetKey(engine::KeyCode::Space));
  EXPECT_FALSE(input_.GetMouseButton(0));
  Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(pump_.ShouldPause());
  Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(pump_.ShouldPause());
  Feed(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(pump_.ShouldPause());
  // Closing the window is enough to ask for quitting; no SDL_QUIT event is fed.
  EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_CLOSE)).quit);
}

// A controller's D-pad and left stick are the arrows, its A, B, X and Start the pad keys;
// the stick presses past half way and lets go under a third; unplugging lets go of all.
TEST_F(EventPumpTest, ControllerButtonsAndTheStickBecomeKeys) {
  const auto button = [&](Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = which;
    return Feed(e);
  };
  // An axis runs from -32768 to 32767, and on the stick's Y axis negative is up.
  const auto axis = [&](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    return Feed(e);
  };
  const std::pair<Uint8, engine::KeyCode> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, engine::KeyCode::PadA},
      {SDL_CONTROLLER_BUTTON_B, engine::KeyCode::PadB},
      {SDL_CONTROLLER_BUTTON_X, engine::KeyCode::PadX},
      {SDL_CONTROLLER_BUTTON_START, engine::KeyCode::PadStart},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::KeyCode::LeftArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::KeyCode::RightArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::KeyCode::UpArrow},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::KeyCode::DownArrow},
  };
  for (const auto& [sdl, key] : buttons) {
    SCOPED_TRACE(static_cast<int>(sdl));
    EXPECT_TRUE(button(sdl, true).input);
    EXPECT_TRUE(input_.GetKeyDown(key));
    button(sdl, false);
    EXPECT_TRUE(input_.GetKeyUp(key));
  }
  // A button without a game key maps to None.
  EXPECT_EQ(app::ControllerInput::KeyOf(SDL_CONTROLLER_BUTTON_Y), engine::KeyCode::None);

  // Half way is about 16384 and a third about 10923. So -15000 is too little to press, -20000
  // presses, -12000 still holds and -9000 lets go. The gap between the two limits keeps a stick
  // resting near one of them from pressing again and again.
  axis(SDL_CONTROLLER_AXIS_LEFTY, -15000);
  EXPECT_FALSE(input_.GetKey(engine::KeyCode::UpArrow)) << "under half way: nothing";
  axis(SDL_CONTROLLER_AXIS_LEFTY, -20000);
  EXPECT_TRUE(input_.GetKeyDown(engine::KeyCode::UpArrow));
  axis(SDL_CONTROLLER_AXIS_LEFTY, -12000);
  EXPECT_TRUE(input_.GetKey(engine::KeyCode::UpArrow)) << "held until under a third";
  axis(SDL_CONTROLLER_AXIS_LEFTY, -9000);
  EXPECT_TRUE(input_.GetKeyUp(engine::KeyCode::UpArrow));
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_TRUE(input_.GetKeyDown(engine::KeyCode::RightArrow));
  // The D-pad and the stick on the same arrow: it stays down until both let go.
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  // The stick is centred but the D-pad button is still down, so it alone holds the arrow now.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_TRUE(input_.GetKey(engine::KeyCode::RightArrow));
  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  // The button and axis events left their controller id at 0, so the arrow must be let go even
  // though the ids differ.
  gone.cdevice.which = 7;
  Feed(gone);
  EXPECT_FALSE(input_.GetKey(engine::KeyCode::RightArrow)) << "a controller gone lets go";
}

TEST(KeyMappingTest, MapsTheKeysTheGameReads) {
  struct Case {
    SDL_Keycode sdl;
    engine::KeyCode key;
  };
  // The letters, digits and function keys are checked at both ends of their runs. Keypad 5 and
  // keypad Enter share the key of their main keyboard twins, and Left Shift stands for a key that
  // maps to None.
  const Case cases[] = {{SDLK_a, engine::KeyCode::A},
                        {SDLK_z, engine::KeyCode::Z},
                        {SDLK_0, engine::KeyCode::Alpha0},
                        {SDLK_9, engine::KeyCode::Alpha9},
                        {SDLK_KP_5, engine::KeyCode::Alpha5},
                        {SDLK_F1, engine::KeyCode::F1},
                        {SDLK_F12, engine::KeyCode::F12},
                        {SDLK_ESCAPE, engine::KeyCode::Escape},
                        {SDLK_LEFT, engine::KeyCode::LeftArrow},
                        {SDLK_TAB, engine::KeyCode::Tab},
                        {SDLK_BACKSPACE, engine::KeyCode::Backspace},
                        {SDLK_KP_ENTER, engine::KeyCode::Return},
                        {SDLK_DELETE, engine::KeyCode::Delete},
                        {SDLK_HOME, engine::KeyCode::Home},
                        {SDLK_END, engine::KeyCode::End},
                        {SDLK_LSHIFT, engine::KeyCode::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    EXPECT_EQ(app::KeyMapping::FromSdl(c.sdl), c.key);
  }
}

}  // namespace
