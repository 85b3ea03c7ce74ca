#pragma once
// A sound asset: its name and length, where the front end finds its samples
// (a WAV file) or the samples themselves for sounds made in code. The engine
// never decodes sound; it only needs the length, which decides how long a
// source plays, so headless runs keep exact time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "audioClip"; }

  std::string name;
  /// Seconds of sound at pitch 1.
  float length = 0.0f;
  /// Samples per second per channel.
  int frequency = 44100;
  int channels = 1;
  /// The file the front end plays, empty for clips made from samples.
  std::string file;
  /// Interleaved samples in -1..1, for clips made in code (optional).
  std::vector<float> samples;

  /// A clip known only by name and length (tests, silent stand-ins).
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);
  /// A clip of interleaved samples; its length follows from their count.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                int channels, int frequency);
  /// The highest sample rate a WAV file may declare.
  static constexpr std::uint32_t kMaxWavSampleRate = 768'000;
  /// The lowest rate read; the mixer would resample anything lower into a huge buffer.
  static constexpr std::uint32_t kMinWavSampleRate = 8'000;
  /// The longest clip read: 5 minutes decoded at 48 kHz in stereo floats is 110 MB.
  static constexpr double kMaxWavSeconds = 300.0;

  /// Reads a WAV file's header for its length and format (the samples stay in
  /// the file); null with `error` set when it is not a readable PCM WAV file or
  /// its header is impossible (no channels, a rate of 0, sizes that disagree,
  /// data past the end of the file).
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error);
};

}  // namespace engine
