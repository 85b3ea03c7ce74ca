/*
 * Scans the audio folder, loads each .wav through the engine's own loader and checks its format
 * and length. Names and file sizes gathered in the loop are judged afterwards, against the
 * expected set and the size limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAudio = fs::path(PLUGS_CONTENT_DIR) / "audio";

// Every clip kind the game plays a sound for.
const std::set<std::string> kClipKinds{
    "DefaultBgm", "VictorBGM",  "CollectCoin", "OnClickBtn", "Completed", "VictoryCompleted",
    "CoinFly",    "Unlock",     "Driving",     "CarHitDown", "HornShort", "HornLong",
    "Fail",       "PeopleFall", "ClickPlug",   "SwitchOn",   "GetItem"};

TEST(GeneratedAudio, EveryClipKindHasAFileTheEngineReads) {
  std::set<std::string> found;
  std::uintmax_t totalBytes = 0;
  for (const auto& entry : fs::directory_iterator(kAudio)) {
    // Files with another extension are passed over and count towards neither the names nor the
    // size.
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().string());
    std::string error;
    auto clip = engine::AudioClip::LoadWav(entry.path().string(), error);
    // A fatal check, because the lines below dereference the clip; the first unreadable file
    // therefore ends the scan.
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->channels, 1);
    if (clip->name == "DefaultBgm") {
      EXPECT_GE(clip->length, 20.0f) << "a bed long enough not to wear on the ear";
      EXPECT_LE(clip->length, 30.0f);
    } else {
      EXPECT_GT(clip->length, 0.03f);
      EXPECT_LE(clip->length, 3.0f);
    }
    found.insert(clip->name);
    totalBytes += entry.file_size();
  }
  // Set equality fails both ways, on a kind without a file and on a file whose name is not listed.
  EXPECT_EQ(found, kClipKinds);
  EXPECT_LT(totalBytes, 2u * 1024 * 1024) << "the sounds should stay small";
}

}  // namespace
