#pragma once
// The best result of every normal level, kept in the prefs: the stars, which
// only ever rise, and for a level past the shipped templates the template it
// was won on, so that a replay from the level map plays the same board. Keys
// are "LevelStars" and "LevelStarsTemplate" followed by the level number; a
// damaged or out-of-range value reads as the nearer bound.

namespace game {

class LevelRecords {
 public:
  /// The best stars stored for normal level `level` (0: never won with stars).
  static int BestStars(int level);
  /// Stores `stars` for `level` when they beat the best; whether they did.
  static bool RaiseStars(int level, int stars);
  /// The template index a level past the shipped ones was won on; 0 when none is kept.
  static int TemplateOf(int level, int templateCount);
  /// Keeps the template index `index` a level was won on.
  static void KeepTemplate(int level, int index);
};

}  // namespace game
