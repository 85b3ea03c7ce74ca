#include "tools/spritegen/SpriteFile.h"

#include <cmath>

namespace spritegen {

namespace {

std::string Whole(float v) {
  return std::to_string(std::lround(v));
}

}  // namespace

std::string SpriteFile::ToText(const SpriteSpec& spec) {
  std::string text = "{\n";
  text += "  \"name\": \"" + spec.name + "\",\n";
  text += "  \"textureName\": \"" + spec.name + "\",\n";
  text += "  \"pixelOffset\": [0, 0],\n";
  text += "  \"pixelSize\": [" + std::to_string(spec.width) + ", " + std::to_string(spec.height) +
          "],\n";
  text += "  \"border\": [" + Whole(spec.border.x) + ", " + Whole(spec.border.y) + ", " +
          Whole(spec.border.z) + ", " + Whole(spec.border.w) + "]\n";
  text += "}\n";
  return text;
}

}  // namespace spritegen
