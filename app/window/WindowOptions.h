#pragma once
// What the windowed game is started with: the command line the headless
// runner also reads (prefs, scene, content, seed, --size, --frames) plus the
// settings that tests and benchmarks choose in code.

#include "app/RunnerOptions.h"

namespace app {

struct WindowOptions {
  RunnerOptions runner;
  /// --size was given: the window (or offscreen surface) is exactly that many pixels.
  bool sizeGiven = false;
  /// Frames to run before closing by itself; 0 runs until the window is closed.
  long long frameLimit = 0;
  /// Seconds every frame advances the game by; 0 measures real time (tests fix it).
  double fixedFrameTime = 0.0;
  /// Sleep between frames to hold the target rate where vsync is off (benchmarks turn it off).
  bool pace = true;
  /// Draw smaller pictures, scaled up, when frames stay slow (benchmarks turn it off).
  bool adaptDrawnSize = true;
  /// Draw every frame, even one that looks like the last (benchmarks, so each frame costs a
  /// picture).
  bool drawStillFrames = false;
};

}  // namespace app
