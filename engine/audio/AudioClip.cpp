/*
 * Makes sound clips from a bare length, from float samples in memory, or from the headers of a WAV
 * file. The WAV reader walks the file chunk by chunk: a "fmt " chunk must pass WavFormat's checks
 * before a "data" chunk is accepted, and the first accepted "data" chunk ends the walk. It reads
 * no sample bytes; the clip gets the path, the format and a length worked out from the chunk size.
 * A failed read returns null with a message in `error`, which a success leaves untouched.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/fields/ContentError.h"
#include "engine/fields/ContentFile.h"

namespace engine {

namespace {

std::uint32_t Le32(const unsigned char* p) {
  // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The "fmt " chunk of a WAV file, and whether it describes sound that can exist.
struct WavFormat {
  std::uint16_t tag;
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint32_t byteRate;
  std::uint16_t blockAlign;
  std::uint16_t bitsPerSample;

  // What makes the header impossible, or an empty text.
  std::string Problem() const {
    constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    if (tag != kPcm && tag != kFloat && tag != kExtensible)
      return "the samples are stored in format " + std::to_string(tag) + ", not as PCM";
    if (channels == 0) return "it has 0 channels";
    if (rate == 0) return "its sample rate is 0 Hz";
    // The mixer resamples to its own rate: a clip at 1 Hz would grow 44,100 times.
    if (rate < AudioClip::kMinWavSampleRate)
      return "its sample rate of " + std::to_string(rate) + " Hz is below the " +
             std::to_string(AudioClip::kMinWavSampleRate) + " Hz the mixer plays sensibly";
    if (rate > AudioClip::kMaxWavSampleRate)
      return "its sample rate of " + std::to_string(rate) + " Hz is above the " +
             std::to_string(AudioClip::kMaxWavSampleRate) + " Hz any device plays";
    if (bitsPerSample == 0 || bitsPerSample % 8 != 0 || bitsPerSample > 64)
      return std::to_string(bitsPerSample) +
             " bits per sample is not a whole number of bytes from 1 to 8";
    // The factors are at most 65535 and 8 here, so the product fits 32 bits; cut to 16 bits it
    // could wrap and match a false block align.
    const std::uint32_t frame = channels * (bitsPerSample / 8u);
    if (blockAlign != frame)
      return "it declares frames (block align) of " + std::to_string(blockAlign) +
             " bytes, where " + std::to_string(channels) + " channels of " +
             std::to_string(bitsPerSample) + " bits make " + std::to_string(frame);
    // Multiplied in 64 bits so that it cannot wrap. 44100 Hz with 4-byte frames must declare
    // 176400. Passing this also proves that the byte rate is not zero, which LoadWav relies on
    // when it divides by it.
    if (static_cast<std::uint64_t>(rate) * blockAlign != byteRate)
      return "it declares a byte rate of " + std::to_string(byteRate) + ", where " +
             std::to_string(rate) + " Hz of " + std::to_string(blockAlign) + "-byte frames make " +
             std::to_string(static_cast<std::uint64_t>(rate) * blockAlign);
    return {};
  }
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = lengthSeconds < 0.0f ? 0.0f : lengthSeconds;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Counts below 1 are replaced before the length is worked out, so the divisor is at least 1.
  clip->channels = channels < 1 ? 1 : channels;
  clip->frequency = frequency < 1 ? 44100 : frequency;
  clip->samples = std::move(samples);
  // The sample count covers all channels together, and it is taken from the clip because the
  // parameter has been moved from. 88200 samples in 2 channels at 44100 Hz last 1 second.
  clip->length = static_cast<float>(static_cast<double>(clip->samples.size()) /
                                    (static_cast<double>(clip->channels) * clip->frequency));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string& error) {
  std::uint64_t fileSize = 0;
  try {
    // Never a folder, a device or a pipe (which would block), never a huge file.
    fileSize = CheckContentFile(path);
  } catch (const ContentError& e) {
    error = path + ": " + e.what();
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened; check that the sound file exists";
    return nullptr;
  }
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = path + ": not a WAV file (no RIFF/WAVE header); save the sound as PCM WAV";
    return nullptr;
  }
  std::optional<WavFormat> format;
  std::uint64_t at = riff.size();  // where the next chunk starts
  while (in) {
    std::array<unsigned char, 8> header{};
    // Running out of bytes here or in the format fields leaves the loop for the message at the
    // end.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
    // Now `at` marks the start of the chunk's contents, which the "data" check needs. In a
    // 1044-byte file with just a 16-byte format chunk first, it reaches 12 + 24 + 8 = 44, so a
    // claim of 1000 bytes passes and 1001 is refused.
    at += header.size();
    const std::uint32_t size = Le32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size()) {
        error = path + ": the \"fmt \" chunk holds " + std::to_string(size) +
                " bytes, fewer than the 16 of a WAV format; re-export the WAV file";
        return nullptr;
      }
      if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) break;
      format = WavFormat{Le16(fmt.data()),     Le16(fmt.data() + 2),  Le32(fmt.data() + 4),
                         Le32(fmt.data() + 8), Le16(fmt.data() + 12), Le16(fmt.data() + 14)};
      if (const std::string problem = format->Problem(); !problem.empty()) {
        error = path + ": impossible WAV format: " + problem + "; re-export the sound as PCM WAV";
        return nullptr;
      }
      // A format chunk may be longer than the 16 bytes read, and the rest is skipped. A size of 18
      // leaves 2 bytes; an odd size adds one pad byte.
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      // The format must be known first, because the length is the data size divided by its byte
      // rate.
      if (!format) {
        error = path + ": the data comes before a valid \"fmt \" chunk; re-export the WAV file";
        return nullptr;
      }
      // The length follows from the size, so a size past the end would make it up.
      if (size > fileSize - std::min(at, fileSize)) {
        error = path + ": the \"data\" chunk claims " + std::to_string(size) + " bytes but " +
                std::to_string(fileSize - std::min(at, fileSize)) +
                " follow; the WAV file is cut short or damaged";
        return nullptr;
      }
      // Played sound is decoded whole at the device's rate, in stereo: bound what that takes.
      if (const double seconds = static_cast<double>(size) / format->byteRate;
          seconds > AudioClip::kMaxWavSeconds) {
        error = path + ": the sound lasts " + std::to_string(static_cast<long long>(seconds)) +
                " s, longer than the " +
                std::to_string(static_cast<int>(AudioClip::kMaxWavSeconds)) +
                " s a clip may (it is decoded whole to play); shorten it";
        return nullptr;
      }
      auto clip = std::make_shared<AudioClip>();
      clip->name = std::filesystem::path(path).stem().string();
      clip->file = path;
      clip->channels = format->channels;
      clip->frequency = static_cast<int>(format->rate);
      // A chunk of 1764000 bytes at 176400 bytes a second gives 10 s; a pad byte is not part of
      // the size.
      clip->length = static_cast<float>(static_cast<double>(size) / format->byteRate);
      return clip;
    } else {
      // Chunks are padded to an even size.
      in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
    }
    // Must match what the stream skipped, padding included, or the "data" check would measure the
    // bytes left from the wrong place.
    at += size + (size & 1u);
  }
  error = path + ": no sound data (\"data\" chunk) found; the WAV file is cut short or damaged";
  return nullptr;
}

}  // namespace engine
