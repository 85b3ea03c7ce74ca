/*
 * Picks a window size in integer arithmetic, keeping a remembered one only within the minimum and
 * display limits and otherwise fitting 9:16 to the display.
 */
#include "app/window/WindowLayout.h"

#include <algorithm>

namespace app {

WindowSize WindowLayout::FitPortrait(int displayWidth, int displayHeight) {
  if (displayWidth <= 0 || displayHeight <= 0) return {540, 960};
  int height = displayHeight * 9 / 10;
  int width = height * 9 / 16;
  // On a 1000 x 2000 display the height comes to 1800 and the width to 1012, over the 900 limit,
  // so the width leads and the result is 900 x 1600.
  if (width > displayWidth * 9 / 10) {
    width = displayWidth * 9 / 10;
    height = width * 16 / 9;
  }
  return {std::max(width, kMinWidth), std::max(height, kMinHeight)};
}

WindowSize WindowLayout::Restore(WindowSize remembered, int displayWidth, int displayHeight) {
  const bool sane = remembered.width >= kMinWidth && remembered.height >= kMinHeight &&
                    (displayWidth <= 0 || remembered.width <= displayWidth) &&
                    (displayHeight <= 0 || remembered.height <= displayHeight);
  return sane ? remembered : FitPortrait(displayWidth, displayHeight);
}

}  // namespace app
