#include "tools/spritegen/AppIconArt.h"

#include <algorithm>

#include <glm/common.hpp>

#include "tools/spritegen/Palette.h"

namespace spritegen {

namespace {

Canvas::Paint Vertical(glm::vec4 topColor, glm::vec4 bottomColor, float top, float bottom) {
  return [=](glm::vec2 p) {
    return glm::mix(topColor, bottomColor, std::clamp((top - p.y) / (top - bottom), 0.0f, 1.0f));
  };
}

constexpr glm::vec4 kTileTop{0.55f, 0.82f, 1.0f, 1.0f};
constexpr glm::vec4 kTileBottom{0.27f, 0.55f, 0.9f, 1.0f};
constexpr glm::vec4 kPlugLight{1.0f, 0.8f, 0.42f, 1.0f};
constexpr glm::vec4 kPlug{1.0f, 0.66f, 0.2f, 1.0f};
constexpr glm::vec4 kPlugEdge{0.78f, 0.42f, 0.05f, 1.0f};
constexpr glm::vec4 kPin{0.85f, 0.87f, 0.9f, 1.0f};
constexpr glm::vec4 kPinEdge{0.45f, 0.48f, 0.55f, 1.0f};

}  // namespace

const std::vector<int>& AppIconArt::Sizes() {
  static const std::vector<int> sizes{48, 64, 128, 256, 512};
  return sizes;
}

void AppIconArt::Plug(Canvas& canvas) {
  // The tile, with the soft shadow every generated sprite has.
  canvas.Soft(Sdf::RoundedBox({0, -0.04f}, {0.9f, 0.9f}, 0.3f), Palette::kShadow, 0.06f);
  canvas.Fill(Sdf::RoundedBox({0, 0}, {0.9f, 0.9f}, 0.3f),
              Vertical(kTileTop, kTileBottom, 0.9f, -0.9f));
  // The cable leaves the plug downwards and curls off the tile's lower edge.
  const Shape cable = Sdf::Union(Sdf::Capsule({0, -0.3f}, {0, -0.55f}, 0.1f),
                                 Sdf::Arc({0.3f, -0.55f}, 0.3f, 180.0f, 270.0f, 0.2f));
  canvas.Fill(Sdf::Grow(cable, 0.04f), Palette::kInk);
  canvas.Fill(cable, glm::vec4(0.3f, 0.32f, 0.4f, 1.0f));
  canvas.Fill(Sdf::Capsule({0.3f, -0.85f}, {0.62f, -0.85f}, 0.1f), Palette::kInk);
  // Two pins above the face.
  for (const float x : {-0.22f, 0.22f}) {
    const Shape pin = Sdf::RoundedBox({x, 0.5f}, {0.075f, 0.24f}, 0.05f);
    canvas.Fill(Sdf::Grow(pin, 0.035f), kPinEdge);
    canvas.Fill(pin, Vertical(Palette::kWhite, kPin, 0.74f, 0.26f));
  }
  // The plug's face: a rounded body with a darker rim and a light top.
  canvas.Soft(Sdf::RoundedBox({0.0f, -0.02f}, {0.5f, 0.34f}, 0.2f), Palette::kShadow, 0.06f);
  canvas.Fill(Sdf::RoundedBox({0, 0.02f}, {0.52f, 0.36f}, 0.22f), kPlugEdge);
  canvas.Fill(Sdf::RoundedBox({0, 0.05f}, {0.47f, 0.31f}, 0.19f),
              Vertical(kPlugLight, kPlug, 0.36f, -0.26f));
  // A lit spot: the plug is powered.
  canvas.Fill(Sdf::Circle({0, 0.02f}, 0.1f), kPlugEdge);
  canvas.Fill(Sdf::Circle({0, 0.04f}, 0.075f), Palette::kGreen);
}

}  // namespace spritegen
