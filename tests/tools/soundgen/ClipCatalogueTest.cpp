#include "tools/soundgen/ClipCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace soundgen {
namespace {

// A looping clip joins itself: the step from its last sample to its first is no
// bigger than steps inside it, so there is no click at the seam.
TEST(ClipCatalogue, LoopingClipsJoinWithoutAClick) {
  int loops = 0;
  for (const ClipRecipe& recipe : ClipCatalogue::All()) {
    if (!recipe.loops) continue;
    SCOPED_TRACE(recipe.name);
    ++loops;
    const auto pcm = ClipCatalogue::Render(recipe).ToPcm16();
    ASSERT_GT(pcm.size(), 2u);
    int largestStep = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i)
      largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep);
  }
  EXPECT_GE(loops, 1);
}

// A one-shot starts and ends silent, so playing it never pops.
TEST(ClipCatalogue, OneShotsStartAndEndSilent) {
  for (const ClipRecipe& recipe : ClipCatalogue::All()) {
    if (recipe.loops) continue;
    SCOPED_TRACE(recipe.name);
    const auto pcm = ClipCatalogue::Render(recipe).ToPcm16();
    ASSERT_FALSE(pcm.empty());
    EXPECT_EQ(pcm.front(), 0);
    EXPECT_EQ(pcm.back(), 0);
  }
}

const ClipRecipe& Recipe(const std::string& name) {
  for (const ClipRecipe& recipe : ClipCatalogue::All())
    if (recipe.name == name) return recipe;
  ADD_FAILURE() << "no recipe " << name;
  return ClipCatalogue::All().front();
}

// How loud a clip is heard: the RMS of its loudest 0.3 s, times the volume the game plays it at.
double HeardLevel(const std::string& name, double playVolume) {
  const SampleBuffer clip = ClipCatalogue::Render(Recipe(name));
  const std::vector<float>& s = clip.Samples();
  const std::size_t window = std::min(s.size(), static_cast<std::size_t>(0.3 * clip.Rate()));
  double sum = 0.0, loudest = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    loudest = std::max(loudest, sum);
  }
  return window ? std::sqrt(loudest / static_cast<double>(window)) * playVolume : 0.0;
}

// The mix as played: the music at 0.5, the success panel's fanfare at 0.2, a
// plug switching on at 1. The win has to be heard clearly over the music, and
// the snap of every move must not drown it.
TEST(ClipCatalogue, TheWinFanfareStandsClearlyAboveTheMusicAndTheSnap) {
  const double music = HeardLevel("DefaultBgm", 0.5);
  const double fanfare = HeardLevel("VictoryCompleted", 0.2);
  const double snap = HeardLevel("SwitchOn", 1.0);
  EXPECT_GT(fanfare, 2.0 * music) << "at least 6 dB over the music's loudest moments";
  EXPECT_GT(fanfare, snap);
  EXPECT_GT(snap, music) << "a move is still heard over the music";
}

}  // namespace
}  // namespace soundgen
