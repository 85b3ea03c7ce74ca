/*
 * Turns small tables of notes into music by filling in Note and NoiseBurst structs and handing
 * each to a synth, which adds it to what the buffer already holds. ComposeLoop walks the sections
 * in order, carrying the start time and the noise seed forward; PlaySection lays pad, bass, kick,
 * arpeggio and shaker chord by chord, then the melody over the whole section. ComposeJingle stands
 * alone and places its notes in plain seconds, not beats. As voices are summed, each gain matters
 * only relative to the others.
 */
#include "tools/soundgen/MusicBed.h"

#include <array>
#include <cstdint>
#include <vector>

#include "tools/soundgen/NoiseSynth.h"
#include "tools/soundgen/ToneSynth.h"

namespace soundgen {

namespace {

// Seconds per beat: 0.375. A section of 32 beats lasts 12 s, so the two sections fill
// MusicBed::kLoopSeconds exactly; a new tempo needs a new loop length too, or the seam falls in
// the wrong place.
constexpr double kBeat = 60.0 / 160.0;

struct Chord {
  // Only the bass plays this, so it need not be the chord's true root: the C over E chord stores
  // 40, an E.
  int root;                  // MIDI note of the root in the bass octave
  std::array<int, 3> tones;  // the pad's voicing around middle C
};

// Beats count from the start of the section, not of the bar. In both tunes each note starts where
// the previous one's length ends, and the last ends on beat 32.
struct MelodyNote {
  double beat;
  int midi;
  double beats;
};

// One half of the bed: four chords of two bars each, a melody over them and
// how the band plays it. The second half changes the chords, the tune, the
// arpeggio's shape and the groove, so the bed does not repeat every few bars.
struct Section {
  std::array<Chord, 4> chords;
  std::vector<MelodyNote> melody;
  // Each entry must be 0..4, because ArpeggioNote looks it up unchecked in a ladder of five notes.
  std::array<int, 8> arpeggio;  // steps through the chord per eighth note
  bool pushBass;                // bass on beats 1, 2.5 and 3 instead of 1 and 3
  bool kickOnThree;
  float shakerGain;
};

const std::array<Section, 2>& Sections() {
  static const std::array<Section, 2> sections{{
      {{{
           {48, {60, 64, 67}},  // C
           {45, {60, 64, 69}},  // Am
           {41, {60, 65, 69}},  // F
           {43, {59, 62, 67}},  // G
       }},
       {{0, 76, 1.5}, {1.5, 79, 0.5}, {2, 81, 1},     {3, 79, 1},      {4, 76, 2},
        {6, 72, 2},   {8, 76, 1.5},   {9.5, 72, 0.5}, {10, 69, 1},     {11, 72, 1},
        {12, 76, 3},  {15, 74, 1},    {16, 77, 1.5},  {17.5, 76, 0.5}, {18, 74, 1},
        {19, 72, 1},  {20, 69, 2},    {22, 72, 2},    {24, 74, 1.5},   {25.5, 76, 0.5},
        {26, 74, 1},  {27, 71, 1},    {28, 67, 2},    {30, 71, 1},     {31, 74, 1}},
       {0, 2, 3, 4, 3, 2, 1, 2},
       false,
       false,
       1.0f},
      {{{
           {41, {60, 65, 69}},  // F
           {40, {60, 64, 67}},  // C over E
           {38, {62, 65, 69}},  // Dm
           {43, {59, 62, 67}},  // G, leading back to the first half's C
       }},
       {{0, 81, 1},  {1, 77, 1},   {2, 72, 2},     {4, 74, 1},      {5, 77, 1},
        {6, 81, 2},  {8, 79, 1.5}, {9.5, 76, 0.5}, {10, 72, 2},     {12, 76, 1},
        {13, 79, 1}, {14, 84, 2},  {16, 81, 1.5},  {17.5, 77, 0.5}, {18, 74, 2},
        {20, 77, 1}, {21, 81, 1},  {22, 77, 2},    {24, 79, 1.5},   {25.5, 77, 0.5},
        {26, 74, 1}, {27, 71, 1},  {28, 74, 2},    {30, 79, 1},     {31, 77, 1}},
       {0, 1, 2, 3, 4, 3, 2, 1},
       true,
       true,
       0.7f},
  }};
  return sections;
}

// Extends the three chord tones to five rising notes, an octave above the pad. For C (60, 64, 67)
// the ladder is 72, 76, 79, 84, 88, so step 3 of the first shape, entry 4, gives 88.
int ArpeggioNote(const Chord& chord, const std::array<int, 8>& shape, int step) {
  const std::array<int, 5> ladder{chord.tones[0] + 12, chord.tones[1] + 12, chord.tones[2] + 12,
                                  chord.tones[0] + 24, chord.tones[1] + 24};
  return ladder[static_cast<std::size_t>(shape[static_cast<std::size_t>(step) % 8])];
}

void PlaySection(const Section& section, double sectionStart, std::uint32_t& seed,
                 SampleBuffer& buffer) {
  for (std::size_t c = 0; c < section.chords.size(); ++c) {
    const Chord& chord = section.chords[c];
    const double chordStart = sectionStart + static_cast<double>(c) * 8 * kBeat;
    for (int tone : chord.tones) {
      Note pad;
      pad.start = chordStart;
      pad.frequency = MidiHz(tone);
      pad.timbre = Timbre::Pad;
      pad.gain = 0.07f;
      pad.attack = 0.35;
      pad.decay = 1.5;
      pad.sustain = 0.7;
      // Attack plus hold is exactly the chord's 3 s (0.35 + 2.65), so the release begins as the
      // next chord starts to swell and the two crossfade.
      pad.hold = 8 * kBeat - 0.35;
      pad.release = 0.7;
      pad.vibratoDepth = 0.04;
      pad.vibratoRate = 4.0;
      ToneSynth::Render(pad, buffer);
    }
    for (int bar = 0; bar < 2; ++bar) {
      const double barStart = chordStart + bar * 4 * kBeat;
      const std::vector<double> bassBeats =
          section.pushBass ? std::vector<double>{0, 1.5, 2} : std::vector<double>{0, 2};
      for (double b : bassBeats) {
        Note bass;
        bass.start = barStart + b * kBeat;
        bass.frequency = MidiHz(chord.root);
        bass.timbre = Timbre::Triangle;
        // The pushed note is softer and held for only 0.15 s, so it starts fading before the main
        // note on beat 2 arrives 0.1875 s after it. Comparing with 1.5 is exact, as the value
        // comes from the same literal.
        bass.gain = b == 1.5 ? 0.22f : 0.32f;
        bass.attack = 0.01;
        bass.decay = 0.35;
        bass.sustain = 0.25;
        bass.hold = (b == 1.5 ? 0.4 : 1.6) * kBeat;
        bass.release = 0.15;
        ToneSynth::Render(bass, buffer);
      }
      // A soft kick keeps time without pushing the bed.
      for (int beat : {0, 2}) {
        if (beat == 2 && !section.kickOnThree) continue;
        Note kick;
        kick.start = barStart + beat * kBeat;
        kick.frequency = 110;
        // The fast drop in pitch makes this sine a thump; it is the same under every chord.
        kick.endFrequency = 45;
        kick.glide = 0.08;
        kick.gain = beat == 0 ? 0.35f : 0.22f;
        kick.attack = 0.002;
        kick.decay = 0.09;
        kick.hold = 0.12;
        kick.release = 0.05;
        ToneSynth::Render(kick, buffer);
      }
      for (int eighth = 0; eighth < 8; ++eighth) {
        Note pluck;
        pluck.start = barStart + eighth * kBeat / 2;
        pluck.frequency = MidiHz(ArpeggioNote(chord, section.arpeggio, eighth));
        pluck.timbre = Timbre::Marimba;
        pluck.gain = eighth % 2 == 0 ? 0.11f : 0.08f;
        pluck.attack = 0.003;
        pluck.decay = 0.18;
        pluck.hold = 0.25;
        pluck.release = 0.1;
        ToneSynth::Render(pluck, buffer);

        NoiseBurst shaker;
        // A quarter of a beat later is halfway to the next pluck, so the shaker fills the gaps
        // between arpeggio notes.
        shaker.start = pluck.start + kBeat / 4;
        shaker.shape = Biquad::Shape::HighPass;
        shaker.hz = 7000;
        shaker.q = 0.7;
        shaker.attack = 0.004;
        shaker.decay = 0.025;
        shaker.length = 0.08;
        shaker.gain = (eighth % 2 == 1 ? 0.05f : 0.03f) * section.shakerGain;
        // The same seed would give the same noise, making all hits identical. The count runs on
        // through both sections, 64 hits in each, and still repeats exactly from run to run.
        shaker.seed = seed++;
        NoiseSynth::Render(shaker, buffer);
      }
    }
  }
  for (const MelodyNote& m : section.melody) {
    Note bell;
    bell.start = sectionStart + m.beat * kBeat;
    bell.frequency = MidiHz(m.midi);
    bell.timbre = Timbre::Bell;
    bell.gain = 0.09f;
    bell.attack = 0.004;
    bell.decay = 0.45;
    bell.sustain = 0.15;
    bell.hold = m.beats * kBeat;
    bell.release = 0.25;
    ToneSynth::Render(bell, buffer);
    // Copied once the bell is complete, so both share start, pitch, hold and release: the bell
    // gives the strike, the slower flute the sustained body.
    Note flute = bell;
    flute.timbre = Timbre::Triangle;
    flute.gain = 0.06f;
    flute.attack = 0.04;
    flute.sustain = 0.6;
    flute.vibratoDepth = 0.12;
    flute.vibratoRate = 5.0;
    ToneSynth::Render(flute, buffer);
  }
}

}  // namespace

// Needs a looping buffer: the last chord and melody notes release past the end and must wrap onto
// the opening.
void MusicBed::ComposeLoop(SampleBuffer& buffer) {
  std::uint32_t seed = 1;
  double at = 0.0;
  for (const Section& section : Sections()) {
    PlaySection(section, at, seed, buffer);
    at += 32 * kBeat;
  }
}

void MusicBed::ComposeJingle(SampleBuffer& buffer) {
  const double step = 0.12;
  const std::array<int, 6> run{67, 72, 76, 79, 84, 88};
  for (std::size_t i = 0; i < run.size(); ++i) {
    Note n;
    n.start = static_cast<double>(i) * step;
    n.frequency = MidiHz(run[i]);
    n.timbre = Timbre::Marimba;
    n.gain = 0.3f;
    n.decay = 0.25;
    n.hold = 0.3;
    n.release = 0.1;
    ToneSynth::Render(n, buffer);
  }
  // The chord lands at 0.77 s: six steps of 0.12 s and a short breath.
  const double chordAt = run.size() * step + 0.05;
  for (int tone : {60, 64, 67, 72}) {
    Note pad;
    pad.start = chordAt;
    pad.frequency = MidiHz(tone);
    pad.timbre = Timbre::Saw;
    pad.gain = 0.07f;
    pad.attack = 0.02;
    pad.decay = 0.5;
    pad.sustain = 0.4;
    pad.hold = 0.9;
    pad.release = 0.6;
    pad.brightnessDecay = 1.2;
    pad.vibratoDepth = 0.06;
    ToneSynth::Render(pad, buffer);
  }
  for (int tone : {84, 88, 91, 96}) {
    Note bell;
    // The pitch distance doubles as a delay, strumming the bells upwards at 0, 0.048, 0.084 and
    // 0.144 s. The last one fades out at about 2.52 s, just inside kJingleSeconds.
    bell.start = chordAt + (tone - 84) * 0.012;
    bell.frequency = MidiHz(tone);
    bell.timbre = Timbre::Bell;
    bell.gain = 0.12f;
    bell.decay = 0.6;
    bell.hold = 1.2;
    bell.release = 0.4;
    ToneSynth::Render(bell, buffer);
  }
  Note bass;
  bass.start = chordAt;
  bass.frequency = MidiHz(36);
  bass.timbre = Timbre::Triangle;
  bass.gain = 0.35f;
  bass.decay = 0.6;
  bass.sustain = 0.3;
  bass.hold = 1.0;
  bass.release = 0.5;
  ToneSynth::Render(bass, buffer);
}

}  // namespace soundgen
