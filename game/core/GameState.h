#pragma once
// Where the current level stands. One process-wide value, kept by GameManager,
// that many components read and a listed few write; GameManager only turns a decided
// Fail or Completed into an end panel. Stored as a 32-bit integer.

#include <cstdint>

namespace game {

enum class GameState : std::int32_t {
  Ready = 0,         // before the first level starts
  Playing = 1,       // a level is loaded and accepts moves
  Pause = 2,         // declared, never set
  End = 3,           // declared, never set
  Fail = 4,          // lost, no panel yet
  Completed = 5,     // won, the win sequence runs, no panel yet
  ShowEndPanel = 6,  // an end panel shows for the level
};

}  // namespace game
