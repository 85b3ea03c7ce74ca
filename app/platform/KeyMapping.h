#pragma once
// Which engine key an SDL key is: letters, digits (top row and keypad),
// function keys, arrows, the few named keys the game reads and the editing keys
// of text fields (Delete, Home, End beside Backspace, the arrows, Return, Escape).

#include <cstdint>

#include "engine/core/Input.h"

namespace app {

class KeyMapping {
 public:
  /// The engine key of an SDL key code, or KeyCode::None for keys the game does not read.
  static engine::KeyCode FromSdl(std::int32_t sdlKey);
};

}  // namespace app
