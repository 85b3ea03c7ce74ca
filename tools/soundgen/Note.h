#pragma once
// One pitched sound to be rendered: when it starts, its pitch (optionally
// gliding), its loudness shape and its tone colour. Definition struct with
// defaults so that a recipe names only what differs.

#include <cmath>

namespace soundgen {

/// Tone colours, from pure to rich.
enum class Timbre {
  Sine,      // one partial: soft bass, blips, hums
  Triangle,  // odd partials falling fast: flute-like, gentle leads
  Square,    // odd partials: chiptune coins, horns
  Saw,       // every partial: brass and buzz
  Bell,      // inharmonic partials ringing down: chimes, sparkles
  Marimba,   // wooden bar: plucked arpeggios
  Pad,       // soft detuned triangle stack: the music bed's chords
};

struct Note {
  /// Seconds from the start of the buffer.
  double start = 0.0;
  /// Hertz at the start, and at the end of the glide (0: no glide).
  double frequency = 440.0;
  double endFrequency = 0.0;
  /// Seconds the glide takes (0: over attack and hold).
  double glide = 0.0;
  /// Peak amplitude.
  float gain = 0.3f;
  Timbre timbre = Timbre::Sine;
  /// Seconds to full level.
  double attack = 0.005;
  /// Seconds the level falls by e towards `sustain` after the attack.
  double decay = 0.15;
  /// Level held after the decay, 0..1.
  double sustain = 0.0;
  /// Seconds from the end of the attack to the start of the release.
  double hold = 0.2;
  /// Seconds of fade to silence at the end.
  double release = 0.08;
  /// Pitch wobble depth in semitones, and its rate in Hertz.
  double vibratoDepth = 0.0;
  double vibratoRate = 5.5;
  /// Extra damping per second for each partial above the first (duller tails).
  double brightnessDecay = 0.0;
};

/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double MidiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace soundgen
