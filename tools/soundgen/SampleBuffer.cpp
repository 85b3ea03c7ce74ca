/*
 * Holds the running sum of all voices and the finishing steps applied to it. Voices arrive through
 * Add, which alone decides between wrapping and dropping. Saturate changes the peak level, so
 * Normalize has to come after it to set the final one.
 */
#include "tools/soundgen/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

SampleBuffer::SampleBuffer(int rate, double seconds, bool loops)
    : rate_(rate),
      loops_(loops),
      samples_(static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate)), 0.0f) {}

double SampleBuffer::Seconds() const {
  return static_cast<double>(samples_.size()) / rate_;
}

void SampleBuffer::Add(std::int64_t index, float value) {
  const auto size = static_cast<std::int64_t>(samples_.size());
  if (size == 0) return;
  if (loops_) {
    // The remainder keeps the sign of the index: with 100 samples, -1 stays -1 and becomes 99
    // below.
    index %= size;
    if (index < 0) index += size;
  } else if (index < 0 || index >= size) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

// Copies sample for sample without resampling, so both buffers need the same rate.
void SampleBuffer::Mix(const SampleBuffer& other, double atSeconds, float gain) {
  const std::int64_t start = std::llround(atSeconds * rate_);
  for (std::size_t i = 0; i < other.samples_.size(); ++i)
    Add(start + static_cast<std::int64_t>(i), other.samples_[i] * gain);
}

void SampleBuffer::Normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

void SampleBuffer::Saturate(float drive) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (drive <= 0.0f || loudest <= 0.0f) return;
  // The peak ends at tanh(drive). With drive 2 it becomes 0.96 and a sample at half the peak 0.76.
  for (float& s : samples_) s = std::tanh(drive * s / loudest);
}

void SampleBuffer::FadeEdges(double inSeconds, double outSeconds) {
  const auto size = samples_.size();
  // Capped at the buffer's size; on very short clips the two ramps overlap and multiply.
  const auto in = std::min(size, static_cast<std::size_t>(inSeconds * rate_));
  const auto out = std::min(size, static_cast<std::size_t>(outSeconds * rate_));
  for (std::size_t i = 0; i < in; ++i)
    samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i)
    samples_[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

std::vector<std::int16_t> SampleBuffer::ToPcm16() const {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples_.size());
  for (float s : samples_) {
    // Soft knee above 0.9 instead of hard clipping keeps accidental peaks round.
    float v = s;
    const float a = std::fabs(v);
    // An input of 1.0 comes out near 0.976, and larger ones approach 1.0 without passing it.
    if (a > 0.9f) v = std::copysign(0.9f + 0.1f * std::tanh((a - 0.9f) / 0.1f), v);
    const long q = std::lround(static_cast<double>(v) * 32767.0);
    pcm.push_back(static_cast<std::int16_t>(std::clamp(q, -32767L, 32767L)));
  }
  return pcm;
}

}  // namespace soundgen
