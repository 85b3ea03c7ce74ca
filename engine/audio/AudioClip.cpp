#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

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
  clip->channels = channels < 1 ? 1 : channels;
  clip->frequency = frequency < 1 ? 44100 : frequency;
  clip->samples = std::move(samples);
  clip->length = static_cast<float>(static_cast<double>(clip->samples.size()) /
                                    (static_cast<double>(clip->channels) * clip->frequency));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string& error) {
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
  std::uint16_t channels = 0;
  std::uint32_t rate = 0, byteRate = 0;
  bool haveFormat = false;
  while (in) {
    std::array<unsigned char, 8> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
    const std::uint32_t size = Le32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) break;
      channels = Le16(fmt.data() + 2);
      rate = Le32(fmt.data() + 4);
      byteRate = Le32(fmt.data() + 8);
      haveFormat = true;
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (!haveFormat || byteRate == 0 || channels == 0) {
        error = path + ": the data comes before a valid \"fmt \" chunk; re-export the WAV file";
        return nullptr;
      }
      auto clip = std::make_shared<AudioClip>();
      clip->name = std::filesystem::path(path).stem().string();
      clip->file = path;
      clip->channels = channels;
      clip->frequency = static_cast<int>(rate);
      clip->length = static_cast<float>(static_cast<double>(size) / byteRate);
      return clip;
    } else {
      // Chunks are padded to an even size.
      in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
    }
  }
  error = path + ": no sound data (\"data\" chunk) found; the WAV file is cut short or damaged";
  return nullptr;
}

}  // namespace engine
