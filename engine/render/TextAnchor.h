#pragma once
// Where content sits inside a rectangle: text inside its label, a block of
// cells inside a grid, a 3D text block at its node's origin.

#include "engine/fields/EnumNames.h"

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

/// The anchor's x as a fraction of the rectangle's width: 0 left, 0.5 centre, 1 right.
inline constexpr float TextAnchorX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// The anchor's y as a fraction of the height: 1 upper, 0.5 middle, 0 lower.
inline constexpr float TextAnchorY(TextAnchor a) {
  return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine

ENUM_NAMES(engine::TextAnchor, {engine::TextAnchor::UpperLeft, "UpperLeft"},
           {engine::TextAnchor::UpperCenter, "UpperCenter"},
           {engine::TextAnchor::UpperRight, "UpperRight"},
           {engine::TextAnchor::MiddleLeft, "MiddleLeft"},
           {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
           {engine::TextAnchor::MiddleRight, "MiddleRight"},
           {engine::TextAnchor::LowerLeft, "LowerLeft"},
           {engine::TextAnchor::LowerCenter, "LowerCenter"},
           {engine::TextAnchor::LowerRight, "LowerRight"})
