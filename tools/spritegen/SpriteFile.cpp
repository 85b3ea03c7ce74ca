/*
 * Builds a sprite's JSON text by plain string joining, so names go in unescaped and must hold no
 * quotes or backslashes.
 */
#include "tools/spritegen/SpriteFile.h"

#include <cmath>

namespace spritegen {

namespace {

// Rounds to the nearest whole pixel, so 52.0f prints as 52, not 52.000000.
std::string Whole(float v) {
  return std::to_string(std::lround(v));
}

}  // namespace

std::string SpriteFile::ToText(const SpriteRecipe& def) {
  std::string text = "{\n";
  text += "  \"name\": \"" + def.name + "\",\n";
  text += "  \"textureName\": \"" + def.name + "\",\n";
  text += "  \"pixelOffset\": [0, 0],\n";
  text +=
      "  \"pixelSize\": [" + std::to_string(def.width) + ", " + std::to_string(def.height) + "],\n";
  text += "  \"border\": [" + Whole(def.border.x) + ", " + Whole(def.border.y) + ", " +
          Whole(def.border.z) + ", " + Whole(def.border.w) + "]\n";
  text += "}\n";
  return text;
}

}  // namespace spritegen
