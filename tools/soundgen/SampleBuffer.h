#pragma once
// A mono sound being composed: float samples at a fixed rate that voices are
// mixed into. A looping buffer folds anything that rings past its end back onto
// its start, so a music bed joins itself without a seam.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

class SampleBuffer {
 public:
  /// A silent buffer of `seconds` at `rate` samples per second.
  SampleBuffer(int rate, double seconds, bool loops = false);

  /// Samples per second.
  int Rate() const { return rate_; }
  /// Number of samples.
  std::size_t Size() const { return samples_.size(); }
  /// Whether tails past the end wrap to the start.
  bool Loops() const { return loops_; }
  /// Seconds of sound.
  double Seconds() const;
  /// The samples as mixed so far.
  const std::vector<float>& Samples() const { return samples_; }

  /// Adds `value` at sample `index`; past the end it wraps (looping) or is dropped.
  void Add(std::int64_t index, float value);
  /// Mixes another buffer in, starting `atSeconds` from this one's start.
  void Mix(const SampleBuffer& other, double atSeconds, float gain);
  /// Scales every sample so that the loudest reaches `peak` (silence stays silent).
  void Normalize(float peak);
  /// Rounds the loudest moments off (tanh of `drive` times the sample over the
  /// peak), raising the body of the sound against its peaks; 0 leaves it as is.
  void Saturate(float drive);
  /// Ramps the first and last samples to silence so a one-shot never clicks.
  void FadeEdges(double inSeconds, double outSeconds);
  /// Rounds a gentle saturation of each sample to signed 16-bit values.
  std::vector<std::int16_t> ToPcm16() const;

 private:
  int rate_;
  bool loops_;
  std::vector<float> samples_;
};

}  // namespace soundgen
