/*
 * Writes a clip and reads it back through the engine's own loader, then checks that a failed write
 * is reported with its path.
 */
#include "tools/soundgen/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace soundgen {
namespace {

TEST(WavWriter, WritesWhatTheEngineReadsBackWithItsLength) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "plugs-wavwriter-test.wav";
  std::string error;
  // 11025 samples at 22050 per second last 0.5 s, the length expected below.
  ASSERT_TRUE(WavWriter::Write(path.string(), std::vector<std::int16_t>(11025, 100), 22050, error))
      << error;
  auto clip = engine::AudioClip::LoadWav(path.string(), error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->frequency, 22050);
  EXPECT_EQ(clip->channels, 1);
  // A 44-byte header plus two bytes for each mono sample: 44 + 22050 = 22094.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * 11025u);
  std::filesystem::remove(path);
}

TEST(WavWriter, ReportsAFolderThatDoesNotExist) {
  std::string error;
  EXPECT_FALSE(WavWriter::Write("/no/such/folder/x.wav", {0, 1}, 22050, error));
  EXPECT_NE(error.find("/no/such/folder/x.wav"), std::string::npos);
}

}  // namespace
}  // namespace soundgen
