/*
 * Builds each note by adding sine partials. Render takes the partial list for the timbre once,
 * then for each sample works out the gliding pitch, advances one phase per partial and scales the
 * sum by the envelope. The list is chosen for the highest pitch of the glide, so no partial
 * appears or vanishes partway through the note.
 */
#include "tools/soundgen/ToneSynth.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Partial {
  double ratio;
  double amplitude;
  /// Extra damping per second of this partial.
  double damping;
};

// Partials at or above 0.45 of the rate are left out, because those beyond half of it would fold
// back as false pitches. A square at 1318.5 Hz and rate 22050 keeps harmonics 1, 3, 5 and 7, since
// the ninth would be 11866 Hz. If even the first is too high, the list is empty and the note is
// silent.
std::vector<Partial> PartialsOf(Timbre timbre, double frequency, int rate) {
  const double nyquist = 0.45 * rate;
  std::vector<Partial> out;
  auto harmonic = [&](int k, double amplitude) {
    if (frequency * k < nyquist) out.push_back({static_cast<double>(k), amplitude, 0.0});
  };
  switch (timbre) {
    case Timbre::Sine:
      harmonic(1, 1.0);
      break;
    case Timbre::Triangle:
      for (int k = 1; k <= 15; k += 2) harmonic(k, 1.0 / (k * k));
      break;
    case Timbre::Square:
      for (int k = 1; k <= 25; k += 2) harmonic(k, 1.0 / k);
      break;
    case Timbre::Saw:
      for (int k = 1; k <= 30; ++k) harmonic(k, 1.0 / k);
      break;
    case Timbre::Bell: {
      static constexpr std::array<Partial, 6> kBell{{{1.0, 1.0, 0.0},
                                                     {2.0, 0.45, 1.5},
                                                     {2.76, 0.35, 3.0},
                                                     {4.07, 0.18, 5.0},
                                                     {5.4, 0.12, 7.0},
                                                     {8.93, 0.06, 10.0}}};
      for (const Partial& p : kBell)
        if (frequency * p.ratio < nyquist) out.push_back(p);
      break;
    }
    case Timbre::Marimba: {
      static constexpr std::array<Partial, 3> kBar{
          {{1.0, 1.0, 0.0}, {3.93, 0.3, 14.0}, {9.2, 0.1, 30.0}}};
      for (const Partial& p : kBar)
        if (frequency * p.ratio < nyquist) out.push_back(p);
      break;
    }
    case Timbre::Pad:
      // Two slightly detuned stacks beat slowly against each other.
      for (int k = 1; k <= 9; k += 2) {
        // Testing the higher of the pair adds both or neither. At middle C the two fundamentals
        // beat about once a second.
        if (frequency * k * 1.004 >= nyquist) break;
        out.push_back({static_cast<double>(k), 0.6 / (k * k), 0.0});
        out.push_back({k * 1.004, 0.4 / (k * k), 0.0});
      }
      break;
  }
  return out;
}

// The release scales the decaying level instead of replacing it, so there is no jump. With attack
// 0.02, decay 0.35, sustain 0.4, hold 0.45 and release 0.3, the level is about 0.57 when the
// release begins and 0.51 × 0.25 = 0.13 halfway through it.
double EnvelopeAt(const Note& note, double t) {
  if (t < 0.0) return 0.0;
  if (t < note.attack) return t / note.attack;
  const double sinceAttack = t - note.attack;
  double level =
      note.sustain + (1.0 - note.sustain) * std::exp(-sinceAttack / std::max(1e-4, note.decay));
  if (sinceAttack > note.hold) {
    const double x = (sinceAttack - note.hold) / std::max(1e-4, note.release);
    level *= x >= 1.0 ? 0.0 : (1.0 - x) * (1.0 - x);
  }
  return level;
}

}  // namespace

double ToneSynth::Length(const Note& note) {
  return note.attack + note.hold + note.release;
}

void ToneSynth::Render(const Note& note, SampleBuffer& buffer) {
  const int rate = buffer.Rate();
  const double top = std::max(note.frequency, note.endFrequency);
  const std::vector<Partial> partials = PartialsOf(note.timbre, top, rate);
  const auto count = static_cast<std::int64_t>(Length(note) * rate);
  const std::int64_t first = std::llround(note.start * rate);
  const double glide = note.glide > 0.0 ? note.glide : note.attack + note.hold;
  std::vector<double> phases(partials.size(), 0.0);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double hz = note.frequency;
    if (note.endFrequency > 0.0) {
      const double g = std::min(1.0, t / glide);
      // Pitch moves by equal ratios: 120 to 40 Hz passes 69.3 Hz at the midpoint, and stays at 40
      // once g reaches 1.
      hz = note.frequency * std::pow(note.endFrequency / note.frequency, g);
    }
    if (note.vibratoDepth > 0.0)
      hz *= std::pow(2.0, note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t) / 12.0);
    const double envelope = EnvelopeAt(note, t);
    double sum = 0.0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      const Partial& partial = partials[p];
      // The extra damping grows with the position in the list, not the harmonic number, so a
      // square's third harmonic counts as 1.
      const double damping = partial.damping + note.brightnessDecay * static_cast<double>(p);
      sum += partial.amplitude * std::exp(-damping * t) * std::sin(phases[p]);
      // Adding up phase keeps the wave continuous while the pitch changes; computing it from hz *
      // t would jump. A single subtraction is enough, as each step is less than a full turn.
      phases[p] += kTwoPi * hz * partial.ratio / rate;
      if (phases[p] > kTwoPi) phases[p] -= kTwoPi;
    }
    buffer.Add(first + i, static_cast<float>(sum * envelope * note.gain));
  }
}

}  // namespace soundgen
