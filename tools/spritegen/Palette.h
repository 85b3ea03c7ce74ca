#pragma once
// The colours every generated sprite shares, so icons, buttons and the coin
// read as one set: warm golds, a soft slate shadow, and the accent colours.

#include <glm/vec4.hpp>

namespace spritegen {

struct Palette {
  static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kShadow{0.09f, 0.11f, 0.2f, 0.32f};
  static constexpr glm::vec4 kInk{0.18f, 0.19f, 0.26f, 1.0f};
  static constexpr glm::vec4 kGoldLight{1.0f, 0.89f, 0.42f, 1.0f};
  static constexpr glm::vec4 kGold{1.0f, 0.76f, 0.16f, 1.0f};
  static constexpr glm::vec4 kGoldDeep{0.9f, 0.58f, 0.06f, 1.0f};
  static constexpr glm::vec4 kGoldEdge{0.7f, 0.41f, 0.0f, 1.0f};
  static constexpr glm::vec4 kRed{1.0f, 0.27f, 0.33f, 1.0f};
  static constexpr glm::vec4 kRedDeep{0.84f, 0.12f, 0.24f, 1.0f};
  static constexpr glm::vec4 kGreen{0.36f, 0.86f, 0.42f, 1.0f};
  static constexpr glm::vec4 kGreenDeep{0.13f, 0.6f, 0.25f, 1.0f};
  static constexpr glm::vec4 kSky{0.55f, 0.82f, 1.0f, 1.0f};
};

}  // namespace spritegen
