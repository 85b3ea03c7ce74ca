// Comparing a drawn picture with the reference picture kept in the test data.
// The picture tests share one rule for what counts as a real difference and one
// way to re-record the references (PLUGS_UPDATE_REFERENCES=1) after a change
// someone has looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/gl/PngImage.h"

namespace testsupport {

// How far apart two pictures are, in 4x4 blocks: driver noise moves single edge
// pixels, a missing layer, a wrong projection or upside-down text moves whole blocks.
inline double DifferingBlockShare(const app::PngImage& a, const app::PngImage& b) {
  if (a.width != b.width || a.height != b.height) return 1.0;
  constexpr int kBlock = 4;
  int differing = 0, blocks = 0;
  for (int by = 0; by + kBlock <= a.height; by += kBlock)
    for (int bx = 0; bx + kBlock <= a.width; bx += kBlock) {
      ++blocks;
      for (int c = 0; c < 3; ++c) {
        int sa = 0, sb = 0;
        for (int y = by; y < by + kBlock; ++y)
          for (int x = bx; x < bx + kBlock; ++x) {
            sa += a.At(x, y, c);
            sb += b.At(x, y, c);
          }
        if (std::abs(sa - sb) > 24 * kBlock * kBlock) {
          ++differing;
          break;
        }
      }
    }
  return blocks ? static_cast<double>(differing) / blocks : 1.0;
}

// Loads the reference picture into `expected`; with PLUGS_UPDATE_REFERENCES set it
// first writes `drawn` as the new reference.
inline ::testing::AssertionResult LoadReference(const app::PngImage& drawn,
                                                const std::filesystem::path& reference,
                                                app::PngImage& expected) {
  std::string error;
  if (std::getenv("PLUGS_UPDATE_REFERENCES")) {
    std::filesystem::create_directories(reference.parent_path());
    if (!drawn.Save(reference.string(), error)) return ::testing::AssertionFailure() << error;
  }
  if (!app::PngImage::Load(reference.string(), expected, error))
    return ::testing::AssertionFailure()
           << error << " (PLUGS_UPDATE_REFERENCES=1 writes it from this run)";
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
