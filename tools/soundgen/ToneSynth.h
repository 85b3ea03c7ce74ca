#pragma once
// Renders notes additively into a buffer: each timbre is a list of partials
// summed below the Nyquist limit, so even square and saw tones stay free of
// aliasing at the low sample rate the game ships.

#include "tools/soundgen/Note.h"
#include "tools/soundgen/SampleBuffer.h"

namespace soundgen {

class ToneSynth {
 public:
  /// Adds one note into `buffer` (wrapping if the buffer loops).
  static void Render(const Note& note, SampleBuffer& buffer);
  /// Seconds the note sounds, attack to the end of its release.
  static double Length(const Note& note);
};

}  // namespace soundgen
