/*
 * Translates SDL key codes by shifting contiguous ranges onto the engine's enum first, then
 * matching single keys in a switch.
 */
#include "app/platform/KeyMapping.h"

#include <SDL.h>

namespace app {

engine::KeyCode KeyMapping::FromSdl(std::int32_t sdlKey) {
  using engine::KeyCode;
  // Relies on KeyCode numbering letters, digits and function keys without gaps, in SDL's order:
  // SDLK_c is 2 steps past SDLK_a, giving A + 2.
  const auto offset = [](KeyCode first, std::int32_t steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
  };
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return offset(KeyCode::A, sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return offset(KeyCode::Alpha0, sdlKey - SDLK_0);
  // SDL numbers keypad 0 after keypad 9, so this range starts at 1 and the switch takes zero;
  // keypad 3 gives Alpha1 + 2.
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    return offset(KeyCode::Alpha1, sdlKey - SDLK_KP_1);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return offset(KeyCode::F1, sdlKey - SDLK_F1);
  switch (sdlKey) {
    case SDLK_KP_0:
      return KeyCode::Alpha0;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    default:
      return KeyCode::None;
  }
}

}  // namespace app
