/*
 * Builds small WAV files byte by byte and checks what the clip loader makes of them. A header
 * struct starts out consistent, a test case spoils one aspect of it, and the resulting bytes go to
 * a file in a temporary folder. The loader must then either return a clip with the right length or
 * return none and fill in an error that starts with the path. A last test gives it paths that are
 * not regular files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/storage/TempDir.h"

// WAV headers that cannot describe real sound are refused when the clip is read:
// a clip of rate 0 or with a made-up length would otherwise play for a wrong
// time (or forever) without a word.

namespace {

using engine::AudioClip;

/// The fields of a small PCM WAV file, each one open to being spoiled.
struct WavHeader {
  // The defaults agree with each other: 2 channels of 16 bits make 4-byte frames, and 8000 of
  // those a second make 32000 bytes. Keep them so, or the cases would be refused for a reason
  // other than their own.
  std::uint16_t tag = 1;
  std::uint16_t channels = 2;
  std::uint32_t rate = 8000;
  std::uint32_t byteRate = 32000;
  std::uint16_t blockAlign = 4;
  std::uint16_t bitsPerSample = 16;
  // Both the size the format chunk declares and the number of bytes written for it.
  std::uint32_t fmtSize = 16;
  std::uint32_t dataSize = 2000;   // as the header claims
  std::uint32_t dataBytes = 2000;  // as the file holds

  std::string Bytes() const {
    std::string out;
    // Shifts out the low byte first, so the result is little-endian on any host: 8000 becomes 40
    // 1F 00 00 in hex.
    const auto u32 = [&out](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&out](std::uint16_t v) {
      out += static_cast<char>(v & 0xFF);
      out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // Uses the bytes really present, not the claimed data size, so the outer size stays true even
    // when the data chunk lies. The defaults give 2036.
    u32(4 + 8 + fmtSize + 8 + dataBytes);
    out += "WAVEfmt ";
    u32(fmtSize);
    u16(tag);
    u16(channels);
    u32(rate);
    u32(byteRate);
    u16(blockAlign);
    u16(bitsPerSample);
    if (fmtSize > 16) out.append(std::size_t{fmtSize} - 16, '\0');
    // Cuts from the end of the fields just written: a size of 14 drops the two bytes of
    // bitsPerSample.
    if (fmtSize < 16) out.erase(out.size() - (16 - std::size_t{fmtSize}));
    out += "data";
    u32(dataSize);
    out.append(std::size_t{dataBytes}, '\0');
    return out;
  }
};

TEST(WavFileTest, AWellFormedHeaderGivesTheLength) {
  storage_test::TempDir dir;
  const std::string path = (dir / "tick.wav").string();
  // The temporary stream closes at the end of this statement, so the loader sees the whole file.
  std::ofstream(path, std::ios::binary) << WavHeader{}.Bytes();
  std::string error;
  const auto clip = AudioClip::LoadWav(path, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->length, 2000.0f / 32000.0f);
  EXPECT_EQ(clip->frequency, 8000);
}

TEST(WavFileTest, ImpossibleHeadersAreRefusedWithWhatIsWrong) {
  const std::string format = "impossible WAV format: ";
  const std::string reExport = "; re-export the sound as PCM WAV";
  struct Case {
    const char* name;
    WavHeader header;
    std::string message;  // what follows "<path>: "
  };
  // Each case gets a fresh default header with only its own change applied.
  const auto with = [](auto change) {
    WavHeader header;
    change(header);
    return header;
  };
  // Some cases change two fields together so that only the intended check can fail: a rate of 1 Hz
  // needs a byte rate of 4 to stay consistent, and the long sound really holds its 32000 * 301
  // bytes, or it would count as cut short. Others break several rules at once and so fix which one
  // is reported: a rate of 0 is named before the byte rate that no longer fits it.
  const Case cases[] = {
      {"rate_0", with([](WavHeader& h) { h.rate = 0; }),
       format + "its sample rate is 0 Hz" + reExport},
      {"rate_too_low", with([](WavHeader& h) { h.rate = 1, h.byteRate = 4; }),
       format + "its sample rate of 1 Hz is below the 8000 Hz the mixer plays sensibly" + reExport},
      {"too_long", with([](WavHeader& h) { h.dataSize = h.dataBytes = 32000 * 301; }),
       "the sound lasts 301 s, longer than the 300 s a clip may (it is decoded whole to play); "
       "shorten it"},
      {"no_channels", with([](WavHeader& h) { h.channels = 0; }),
       format + "it has 0 channels" + reExport},
      {"rate_past_any_device",
       with([](WavHeader& h) { h.rate = 1'000'000, h.byteRate = 4'000'000; }),
       format + "its sample rate of 1000000 Hz is above the 768000 Hz any device plays" + reExport},
      {"bits_not_bytes", with([](WavHeader& h) { h.bitsPerSample = 12; }),
       format + "12 bits per sample is not a whole number of bytes from 1 to 8" + reExport},
      {"frame_size", with([](WavHeader& h) { h.blockAlign = 3; }),
       format + "it declares frames (block align) of 3 bytes, where 2 channels of 16 bits make 4" +
           reExport},
      {"byte_rate", with([](WavHeader& h) { h.byteRate = 1; }),
       format + "it declares a byte rate of 1, where 8000 Hz of 4-byte frames make 32000" +
           reExport},
      {"compressed", with([](WavHeader& h) { h.tag = 2; }),
       format + "the samples are stored in format 2, not as PCM" + reExport},
      {"short_format", with([](WavHeader& h) { h.fmtSize = 14; }),
       "the \"fmt \" chunk holds 14 bytes, fewer than the 16 of a WAV format; re-export the WAV "
       "file"},
      {"cut_short", with([](WavHeader& h) { h.dataBytes = 100; }),
       "the \"data\" chunk claims 2000 bytes but 100 follow; the WAV file is cut short or "
       "damaged"},
  };
  storage_test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / (std::string(c.name) + ".wav")).string();
    std::ofstream(path, std::ios::binary) << c.header.Bytes();
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav(path, error));
    // Compares the whole text, so a change to the loader's wording has to be made here too.
    EXPECT_EQ(error, path + ": " + c.message);
  }
}

TEST(WavFileTest, WhatIsNoFileIsRefusedByName) {
  storage_test::TempDir dir;
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {dir.Path().string(), "this is a folder, not a file; name a file inside it"},
      {"/dev/zero",
       "this is not a regular file (a device, a pipe or a socket); name a content file"},
  };
  // /dev/zero never runs out of bytes, so the kind of file has to be checked before reading to the
  // end; otherwise the load would not return.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav(c.path, error));
    EXPECT_EQ(error, c.path + ": " + c.message);
  }
}

}  // namespace
