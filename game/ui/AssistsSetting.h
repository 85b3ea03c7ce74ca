#pragma once
// The player's assists switch: the helps beyond the game's own design (the
// undo prop today) are offered only when it is on. It is stored in the prefs
// beside the sound and vibration switches and is off on a fresh install, so the
// game plays as designed until the player asks for help. Every change is
// announced with an AssistsChanged record, and every assist button follows
// this one switch, so a help added later only has to listen too.

namespace engine {
class Engine;
}  // namespace engine

namespace game {

class AssistsSetting {
 public:
  /// Whether the player has turned the assists on.
  static bool IsOn();
  /// Stores the switch and announces the change on `engine`'s bus.
  static void Set(engine::Engine& engine, bool on);
  /// Turns the assists on when off, off when on.
  static void Toggle(engine::Engine& engine);
};

}  // namespace game
