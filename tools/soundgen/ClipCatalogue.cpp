/*
 * Synthesizes the game's sound clips from layered notes and noise bursts, with no recorded audio.
 * Each recipe names a compose function that plays its layers into a buffer at their start times in
 * seconds. Render makes that buffer, runs the compose function, then saturates, levels and, for
 * clips that do not loop, fades the edges. Because the level is set at the end, the gains inside a
 * recipe matter as a balance between layers and as the drive into the saturation, not as final
 * loudness.
 */
#include "tools/soundgen/ClipCatalogue.h"

#include <cmath>
#include <initializer_list>

#include "tools/soundgen/MusicBed.h"
#include "tools/soundgen/NoiseSynth.h"
#include "tools/soundgen/ToneSynth.h"

namespace soundgen {

namespace {

using Shape = Biquad::Shape;

// Sets the values that recipes vary most; attack, sustain, glide, vibrato and the rest keep Note's
// defaults unless the caller changes them before Play.
Note Tone(double start, double hz, Timbre timbre, float gain, double decay, double hold,
          double release = 0.05) {
  Note n;
  n.start = start;
  n.frequency = hz;
  n.timbre = timbre;
  n.gain = gain;
  n.decay = decay;
  n.hold = hold;
  n.release = release;
  return n;
}

// The seed is fixed by the caller, and the bursts here all use different ones, so layers that
// overlap do not repeat the same noise.
NoiseBurst Noise(double start, Shape shape, double hz, double q, float gain, double decay,
                 double length, std::uint32_t seed) {
  NoiseBurst b;
  b.start = start;
  b.shape = shape;
  b.hz = hz;
  b.q = q;
  b.gain = gain;
  b.decay = decay;
  b.length = length;
  b.seed = seed;
  return b;
}

void Play(SampleBuffer& out, const Note& n) {
  ToneSynth::Render(n, out);
}
void Play(SampleBuffer& out, const NoiseBurst& b) {
  NoiseSynth::Render(b, out);
}

void CollectCoin(SampleBuffer& out) {
  // Hold and release add up to 0.07, the moment the higher note starts, so the two follow each
  // other without a gap or a blur.
  Play(out, Tone(0.0, MidiHz(83), Timbre::Square, 0.22f, 0.5, 0.06, 0.01));
  Note high = Tone(0.07, MidiHz(88), Timbre::Square, 0.22f, 0.12, 0.2, 0.12);
  high.sustain = 0.3;
  Play(out, high);
  // An octave above the second note (100 is 88 + 12), quiet enough to add shine rather than a
  // third pitch. It ends at 0.07 + 0.25 + 0.1 = 0.42, exactly the clip's length, so a longer tail
  // needs a longer clip.
  Play(out, Tone(0.07, MidiHz(100), Timbre::Bell, 0.08f, 0.12, 0.25, 0.1));
}

void OnClickBtn(SampleBuffer& out) {
  Note tick = Tone(0.0, 1500, Timbre::Sine, 0.5f, 0.014, 0.03, 0.02);
  // A fast drop in pitch over 20 ms makes the tick read as a tap instead of a beep.
  tick.endFrequency = 900;
  tick.glide = 0.02;
  tick.attack = 0.001;
  Play(out, tick);
  Play(out, Noise(0.0, Shape::BandPass, 4200, 2.0, 0.35f, 0.004, 0.02, 11));
}

void Completed(SampleBuffer& out) {
  // A rising C major chord, one note every 0.09 s; the last starts at 0.27, and the held chord
  // answers at 0.38.
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    Play(out, Tone(i * 0.09, MidiHz(run[i]), Timbre::Marimba, 0.3f, 0.2, 0.25, 0.1));
  for (int tone : {72, 76, 79}) {
    Note chord = Tone(0.38, MidiHz(tone), Timbre::Triangle, 0.12f, 0.35, 0.45, 0.3);
    chord.attack = 0.02;
    chord.sustain = 0.4;
    chord.vibratoDepth = 0.08;
    Play(out, chord);
  }
  Play(out, Tone(0.38, MidiHz(96), Timbre::Bell, 0.12f, 0.4, 0.5, 0.3));
}

void VictoryCompleted(SampleBuffer& out) {
  // Ta-ta-ta-taaa on a soft brass voice, then the chord with sparkles on top.
  for (int i = 0; i < 3; ++i) {
    // Each blip lasts 0.06 + 0.03 = 0.09 of its 0.11 step, and the short gap keeps the repeated
    // pitch from merging into one note. The chord lands at 0.33, where a fourth blip would have
    // been.
    Note blip = Tone(i * 0.11, MidiHz(67), Timbre::Saw, 0.16f, 0.08, 0.06, 0.03);
    blip.brightnessDecay = 6.0;
    Play(out, blip);
  }
  for (int tone : {72, 76, 79}) {
    Note horn = Tone(0.33, MidiHz(tone), Timbre::Saw, 0.1f, 0.4, 0.7, 0.35);
    horn.attack = 0.015;
    horn.sustain = 0.45;
    horn.brightnessDecay = 1.5;
    horn.vibratoDepth = 0.1;
    horn.vibratoRate = 6.0;
    Play(out, horn);
  }
  // A low C two octaves under the chord's root gives the held brass its weight.
  Play(out, Tone(0.33, MidiHz(48), Timbre::Triangle, 0.3f, 0.5, 0.7, 0.3));
  const int sparkle[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i)
    Play(out, Tone(0.38 + i * 0.07, MidiHz(sparkle[i]), Timbre::Bell, 0.09f, 0.25, 0.4, 0.2));
  NoiseBurst shimmer = Noise(0.33, Shape::HighPass, 7000, 0.7, 0.08f, 0.35, 1.1, 3);
  shimmer.attack = 0.01;
  Play(out, shimmer);
}

void CoinFly(SampleBuffer& out) {
  const int run[] = {88, 91, 95, 100};
  // Each note is softer than the one before, 0.22, 0.19, 0.16 and 0.13, so the run seems to fly
  // away.
  for (int i = 0; i < 4; ++i)
    Play(out, Tone(i * 0.055, MidiHz(run[i]), Timbre::Bell, 0.22f - 0.03f * static_cast<float>(i),
                   0.15, 0.25, 0.12));
  NoiseBurst glitter = Noise(0.02, Shape::HighPass, 8500, 0.7, 0.06f, 0.15, 0.4, 5);
  glitter.attack = 0.02;
  Play(out, glitter);
}

void Unlock(SampleBuffer& out) {
  Play(out, Noise(0.0, Shape::BandPass, 2000, 2.5, 0.5f, 0.005, 0.03, 21));
  Play(out, Noise(0.07, Shape::BandPass, 2800, 3.0, 0.4f, 0.004, 0.03, 22));
  Note sweep = Tone(0.1, 600, Timbre::Sine, 0.12f, 0.3, 0.15, 0.05);
  sweep.endFrequency = 1200;
  sweep.attack = 0.03;
  Play(out, sweep);
  // The two bells are seven semitones apart, an open fifth, and start as the sweep is ending.
  Play(out, Tone(0.25, MidiHz(79), Timbre::Bell, 0.2f, 0.3, 0.3, 0.2));
  Play(out, Tone(0.25, MidiHz(86), Timbre::Bell, 0.14f, 0.3, 0.3, 0.2));
}

// An engine at idle-to-cruise: harmonics of 55 Hz pulsed at the firing rate,
// every period a whole number of cycles of the loop so it joins seamlessly.
void Driving(SampleBuffer& out) {
  constexpr double kTwoPi = 6.283185307179586;
  const double loop = out.Seconds();
  for (std::size_t i = 0; i < out.Size(); ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    // Two slow cycles per loop, whatever its length, so the wobble is back at its start when the
    // loop repeats.
    const double wobble = 0.15 * std::sin(kTwoPi * (2.0 / loop) * t);
    double tone = 0.0;
    // Scaling the wobble by k shifts all harmonics as one pitch; an equal shift for each would
    // smear the tone. At 1.6 s the 55 Hz base makes 88 cycles and the 27.5 Hz pulse 44. A length
    // of 1.5 s would give 41.25 pulses and a click at the seam.
    for (int k = 1; k <= 6; ++k) tone += std::sin(kTwoPi * 55.0 * k * t + wobble * k) / k;
    // Swings between 0.3 and 1.0, so the engine throbs but never falls silent.
    const double firing = 0.65 + 0.35 * std::sin(kTwoPi * 27.5 * t);
    out.Add(static_cast<std::int64_t>(i), static_cast<float>(0.25 * tone * firing));
  }
  // A decay of 1000 s is practically flat over the loop, and the zero attack avoids a fade-in;
  // either would be heard as a pulse on every repeat.
  NoiseBurst rumble = Noise(0.0, Shape::LowPass, 300, 0.8, 0.25f, 1e3, loop, 31);
  rumble.attack = 0.0;
  Play(out, rumble);
}

void CarHitDown(SampleBuffer& out) {
  Note thud = Tone(0.0, 120, Timbre::Sine, 0.7f, 0.12, 0.2, 0.1);
  thud.endFrequency = 40;
  thud.glide = 0.15;
  thud.attack = 0.002;
  Play(out, thud);
  Play(out, Noise(0.0, Shape::LowPass, 800, 0.7, 0.6f, 0.08, 0.3, 41));
  Play(out, Noise(0.0, Shape::BandPass, 2500, 1.2, 0.35f, 0.03, 0.1, 42));
  const double rattle[] = {0.09, 0.16, 0.22};
  for (int i = 0; i < 3; ++i)
    Play(out, Noise(rattle[i], Shape::BandPass, 3200 - 400 * i, 4.0, 0.18f / (i + 1), 0.01, 0.05,
                    43 + static_cast<std::uint32_t>(i)));
}

void Horn(SampleBuffer& out, double hold) {
  // Two notes about a major third apart sound together, as in a two-tone car horn. The short and
  // long horns differ only in `hold`.
  for (double hz : {370.0, 466.0}) {
    Note n = Tone(0.0, hz, Timbre::Square, 0.2f, 1.0, hold, 0.05);
    n.attack = 0.012;
    n.sustain = 0.85;
    n.vibratoDepth = 0.05;
    n.vibratoRate = 7.0;
    n.brightnessDecay = 0.4;
    Play(out, n);
  }
}

void Fail(SampleBuffer& out) {
  // "Whomp whomp": two falling steps, the last sagging, soft and round.
  const int steps[] = {67, 63};
  for (int i = 0; i < 2; ++i) {
    Note n = Tone(i * 0.2, MidiHz(steps[i]), Timbre::Triangle, 0.3f, 0.3, 0.13, 0.05);
    n.attack = 0.015;
    n.sustain = 0.6;
    Play(out, n);
  }
  // The third step starts at 60 and sags three semitones to 57, with a deep vibrato for the
  // wobble.
  Note last = Tone(0.4, MidiHz(60), Timbre::Triangle, 0.32f, 0.5, 0.35, 0.15);
  last.endFrequency = MidiHz(57);
  last.attack = 0.02;
  last.sustain = 0.6;
  last.vibratoDepth = 0.25;
  last.vibratoRate = 6.0;
  Play(out, last);
  Play(out, Tone(0.4, MidiHz(72), Timbre::Marimba, 0.08f, 0.2, 0.2, 0.1));
}

void PeopleFall(SampleBuffer& out) {
  Note whistle = Tone(0.0, 1400, Timbre::Sine, 0.25f, 1.0, 0.5, 0.05);
  whistle.endFrequency = 300;
  // The glide spans hold plus release (0.5 + 0.05), so the pitch is still falling when the whistle
  // stops. The bump follows at 0.6, after a short silence.
  whistle.glide = 0.55;
  whistle.attack = 0.02;
  whistle.sustain = 0.8;
  whistle.vibratoDepth = 0.3;
  whistle.vibratoRate = 9.0;
  Play(out, whistle);
  Note bump = Tone(0.6, 90, Timbre::Sine, 0.6f, 0.08, 0.12, 0.06);
  bump.endFrequency = 50;
  bump.attack = 0.002;
  Play(out, bump);
  Play(out, Noise(0.6, Shape::LowPass, 500, 0.7, 0.5f, 0.05, 0.2, 51));
}

void ClickPlug(SampleBuffer& out) {
  // Two plastic clicks (the prongs meet, then seat) over a short hollow tock.
  Play(out, Noise(0.0, Shape::BandPass, 2500, 3.0, 0.6f, 0.006, 0.03, 61));
  Play(out, Noise(0.035, Shape::BandPass, 3300, 3.5, 0.45f, 0.005, 0.03, 62));
  // Starts together with the second click, so the hollow body belongs to the plug seating, not to
  // the first touch.
  Note tock = Tone(0.035, 820, Timbre::Sine, 0.25f, 0.02, 0.03, 0.02);
  tock.attack = 0.001;
  Play(out, tock);
}

void SwitchOn(SampleBuffer& out) {
  Play(out, Noise(0.0, Shape::BandPass, 3500, 1.5, 0.6f, 0.004, 0.02, 71));
  Note clunk = Tone(0.0, 140, Timbre::Sine, 0.6f, 0.05, 0.08, 0.04);
  clunk.endFrequency = 70;
  clunk.attack = 0.001;
  Play(out, clunk);
  Play(out, Noise(0.0, Shape::LowPass, 400, 0.7, 0.4f, 0.03, 0.08, 72));
  // The hum blip: mains buzz swelling in and out as power flows.
  for (double hz : {100.0, 200.0}) {
    // The buzz comes from the 100 Hz saw; the octave above is a plain sine that only thickens it.
    Note hum = Tone(0.03, hz, hz < 150 ? Timbre::Saw : Timbre::Sine, 0.12f, 1.0, 0.15, 0.15);
    hum.attack = 0.03;
    hum.sustain = 1.0;
    hum.brightnessDecay = 2.0;
    Play(out, hum);
  }
  Note zap = Tone(0.04, 880, Timbre::Triangle, 0.12f, 0.08, 0.08, 0.04);
  // Rises one octave, and the glide is as long as the hold, so the top is reached just as the
  // release begins.
  zap.endFrequency = 1760;
  zap.glide = 0.08;
  Play(out, zap);
}

void GetItem(SampleBuffer& out) {
  const int run[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) {
    Play(out, Tone(i * 0.05, MidiHz(run[i]), Timbre::Marimba, 0.25f, 0.15, 0.2, 0.1));
    // Each note is doubled an octave higher by a faint bell, which brightens the run without
    // changing its tune.
    Play(out, Tone(i * 0.05, MidiHz(run[i] + 12), Timbre::Bell, 0.07f, 0.15, 0.25, 0.1));
  }
  Note glow = Tone(0.0, 500, Timbre::Sine, 0.08f, 0.3, 0.2, 0.1);
  glow.endFrequency = 1000;
  glow.attack = 0.05;
  Play(out, glow);
}

}  // namespace

const std::vector<ClipRecipe>& ClipCatalogue::All() {
  // Built once on the first call, so the returned reference stays valid. A clip's seconds must
  // cover the latest start + hold + release of its layers: Fail ends at 0.4 + 0.35 + 0.15 = 0.9
  // and gets 0.95.
  static const std::vector<ClipRecipe> recipes{
      {"DefaultBgm", MusicBed::kLoopSeconds, true, 0.28f, &MusicBed::ComposeLoop},
      {"VictorBGM", MusicBed::kJingleSeconds, false, 0.7f, &MusicBed::ComposeJingle},
      {"CollectCoin", 0.42, false, 0.6f, &CollectCoin},
      {"OnClickBtn", 0.07, false, 0.25f, &OnClickBtn},
      {"Completed", 1.2, false, 0.7f, &Completed},
      {"VictoryCompleted", 1.5, false, 0.95f, &VictoryCompleted, 2.0f},
      {"CoinFly", 0.6, false, 0.7f, &CoinFly},
      {"Unlock", 0.8, false, 0.65f, &Unlock},
      {"Driving", 1.6, true, 0.5f, &Driving},
      {"CarHitDown", 0.55, false, 0.8f, &CarHitDown},
      {"HornShort", 0.3, false, 0.6f, [](SampleBuffer& b) { Horn(b, 0.22); }},
      {"HornLong", 0.9, false, 0.6f, [](SampleBuffer& b) { Horn(b, 0.82); }},
      {"Fail", 0.95, false, 0.15f, &Fail},
      {"PeopleFall", 0.85, false, 0.7f, &PeopleFall},
      {"ClickPlug", 0.1, false, 0.8f, &ClickPlug},
      {"SwitchOn", 0.45, false, 0.34f, &SwitchOn},
      {"GetItem", 0.55, false, 0.65f, &GetItem},
  };
  return recipes;
}

SampleBuffer ClipCatalogue::Render(const ClipRecipe& recipe) {
  SampleBuffer buffer(kRate, recipe.seconds, recipe.loops);
  recipe.compose(buffer);
  buffer.Saturate(recipe.drive);
  // Comes after Saturate, which changes the level; the other way round, the clip would miss its
  // peak.
  buffer.Normalize(recipe.peak);
  // Short fades keep a one-shot from clicking at its ends. A loop must skip them, or every repeat
  // would dip at the seam.
  if (!recipe.loops) buffer.FadeEdges(0.001, 0.01);
  return buffer;
}

}  // namespace soundgen
