#include "tools/soundgen/ClipCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

}  // namespace
}  // namespace soundgen
