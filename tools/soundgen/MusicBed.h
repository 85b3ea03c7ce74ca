#pragma once
// The game's music: a gentle looping bed for play (pad chords, a soft marimba
// arpeggio, a bell melody, bass and a light shaker; C - Am - F - G, then a
// second half on F - C/E - Dm - G with its own tune and groove) and the short
// victory jingle in the same key, so the two sit together.

#include "tools/soundgen/SampleBuffer.h"

namespace soundgen {

class MusicBed {
 public:
  /// Seconds of the looping bed: sixteen bars of 4/4 at 160 beats a minute.
  static constexpr double kLoopSeconds = 24.0;
  /// Seconds of the victory jingle, its ring-out included.
  static constexpr double kJingleSeconds = 2.6;

  /// Composes the bed into a looping buffer of kLoopSeconds.
  static void ComposeLoop(SampleBuffer& buffer);
  /// Composes the victory jingle.
  static void ComposeJingle(SampleBuffer& buffer);
};

}  // namespace soundgen
