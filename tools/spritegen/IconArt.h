#pragma once
// Painters for the interface's icons, drawn in -1..1. Action icons are white
// with a soft shadow so that a tinted button behind them sets their colour;
// the heart, star and check carry their own colours.

#include "tools/spritegen/Canvas.h"

namespace spritegen {

class IconArt {
 public:
  /// A cog wheel.
  static void Settings(Canvas& canvas);
  /// A clockwise arrow turning back on itself.
  static void Restart(Canvas& canvas);
  /// A house with a door: back to the start.
  static void Home(Canvas& canvas);
  /// Two arrowheads: skip ahead.
  static void Skip(Canvas& canvas);
  /// A speaker sending waves, or struck out with a cross.
  static void SoundOn(Canvas& canvas);
  static void SoundOff(Canvas& canvas);
  /// A phone shaking, or crossed through.
  static void VibrationOn(Canvas& canvas);
  static void VibrationOff(Canvas& canvas);
  /// A padlock with a keyhole.
  static void Lock(Canvas& canvas);
  /// A red heart: a life.
  static void Heart(Canvas& canvas);
  /// A gold star.
  static void Star(Canvas& canvas);
  /// A green tick.
  static void Check(Canvas& canvas);
  /// Four rounded tiles in a square: the level map.
  static void Levels(Canvas& canvas);
};

}  // namespace spritegen
