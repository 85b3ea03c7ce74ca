#pragma once
// Small choices some tween calls take: which axis, how a rotation turns, and
// how a path is followed.

namespace engine {

/// One axis of a position.
enum class Axis { X = 0, Y = 1, Z = 2 };

/// How a rotation tween reaches its Euler angles.
enum class RotateMode {
  /// Each Euler angle runs from its present reading to the given number, so
  /// (0, 360, 0) from zero is one full turn and 350 -> 10 turns back 340 degrees.
  Plain,
  /// The shortest turn between the two orientations.
  Shortest,
};

/// How a path joins its points.
enum class PathType {
  /// Straight segments from point to point.
  Linear,
  /// A smooth curve through every point (Catmull-Rom).
  CatmullRom,
};

/// Settings of a path tween.
struct PathOptions {
  PathType type = PathType::Linear;
  /// Samples per segment used to measure and follow a curved path; straight
  /// paths are exact whatever the resolution.
  int resolution = 10;
  /// The points are local positions (under the node's parent), not world ones.
  bool local = false;
};

}  // namespace engine
