#pragma once
// Sizes for the game's window: portrait at 9:16, as large as fits the
// display's usable area with a margin, never smaller than a playable minimum,
// and a remembered size kept only when it is sane for the display it opens on.

namespace app {

/// A width and height in window points.
struct WindowSize {
  int width = 0;
  int height = 0;
};

class WindowLayout {
 public:
  static constexpr int kMinWidth = 270;
  static constexpr int kMinHeight = 480;

  /// The largest 9:16 window filling at most 90 % of the display's usable height and width.
  static WindowSize FitPortrait(int displayWidth, int displayHeight);
  /// `remembered` when it is at least the minimum and fits the display, else FitPortrait.
  static WindowSize Restore(WindowSize remembered, int displayWidth, int displayHeight);
};

}  // namespace app
