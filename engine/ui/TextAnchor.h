#pragma once
// Where content sits inside a rectangle: text inside its label, a block of
// cells inside a grid.

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The anchor as fractions of the rectangle: (0, 1) for UpperLeft, (0.5, 0.5) for MiddleCenter.
inline constexpr float TextAnchorX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline constexpr float TextAnchorY(TextAnchor a) {
  return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
