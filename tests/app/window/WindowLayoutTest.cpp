/*
 * Checks the choice of window size: FitPortrait derives one from the display, and Restore keeps a
 * remembered size or falls back to that fit.
 */
#include <gtest/gtest.h>

#include "app/window/WindowLayout.h"

namespace {

TEST(WindowLayoutTest, FitsAPortraitWindowToTheDisplay) {
  struct Case {
    const char* name;
    int displayWidth, displayHeight;
    int width, height;
  };
  // The expected sizes are 9:16 within nine tenths of the display. For 1920x1080 the height
  // limits: 972, and 972 * 9 / 16 = 546.75 gives 546. For 500x2000 the width limits: 450, and 450
  // * 16 / 9 = 800.
  const Case cases[] = {
      {"landscape desktop", 1920, 1080, 546, 972},
      {"narrow display", 500, 2000, 450, 800},
      {"tiny display: the minimum", 200, 300, app::WindowLayout::kMinWidth,
       app::WindowLayout::kMinHeight},
      {"unknown display", 0, 0, 540, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::WindowSize s = app::WindowLayout::FitPortrait(c.displayWidth, c.displayHeight);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
  }
}

TEST(WindowLayoutTest, KeepsARememberedSizeOnlyWhenItFits) {
  EXPECT_EQ(app::WindowLayout::Restore({600, 900}, 1920, 1080).width, 600);
  // 972 is the height FitPortrait gives for this display, so a refused size is replaced, not
  // trimmed.
  EXPECT_EQ(app::WindowLayout::Restore({600, 1500}, 1920, 1080).height, 972) << "too tall";
  EXPECT_EQ(app::WindowLayout::Restore({0, 0}, 1920, 1080).height, 972) << "none kept";
  EXPECT_EQ(app::WindowLayout::Restore({10, 10}, 1920, 1080).height, 972) << "too small";
}

}  // namespace
