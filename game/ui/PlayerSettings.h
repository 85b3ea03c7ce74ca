#pragma once
// The player's settings beyond the sound, vibration and assists switches, kept in
// the prefs beside them: music and effects volume (0..1, laid over every voice of
// their mixer group), full screen (the window follows it; F11 changes it too),
// reduced motion (read where things move: no camera shake, short coin flights, a
// still guide hand) and the interface size (the interface canvas's reference
// size: a smaller reference draws every panel larger). A damaged or out-of-range
// stored value reads as the nearer bound. Apply puts the stored values into a
// running engine; each setter stores its value and applies it at once.

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace game {

class PlayerSettings {
 public:
  /// Interface sizes, in the order the settings window cycles through them.
  enum class InterfaceSize { Small = 0, Normal = 1, Large = 2 };
  /// How much of a coin flight's time reduced motion keeps.
  static constexpr float kReducedFlightScale = 0.4f;

  static float MusicVolume();
  static void SetMusicVolume(engine::Engine& engine, float volume);
  static float EffectsVolume();
  static void SetEffectsVolume(engine::Engine& engine, float volume);
  static bool FullScreen();
  static void SetFullScreen(engine::Engine& engine, bool on);
  static bool ReducedMotion();
  static void SetReducedMotion(bool on);
  static InterfaceSize Size();
  static void SetSize(InterfaceSize size);
  /// The next size after `size`, wrapping from Large to Small.
  static InterfaceSize NextSize(InterfaceSize size);
  /// The name shown for a size: "Small", "Normal", "Large".
  static const char* SizeName(InterfaceSize size);
  /// The canvas reference resolution a size lays the interface out for.
  static engine::Vec2 ReferenceFor(InterfaceSize size);

  /// Puts every stored setting into the running engine: group volumes, the full-screen
  /// request and the interface canvas's reference size.
  static void Apply(engine::Engine& engine);
};

}  // namespace game
