#pragma once
// A picture an image widget shows: a named region of a texture with its size
// in pixels and, for pictures drawn nine-sliced, the border that keeps its
// size. Sprites are shared assets; scene files name them.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
  /// The kind scene files name this asset by.
  static constexpr std::string_view AssetKind() { return "sprite"; }

  std::string name;
  /// The texture the front end samples.
  std::string textureName;
  /// The region of the texture, in pixels from its bottom-left corner; a zero
  /// size means the whole texture.
  Vec2 pixelOffset{0.0f};
  Vec2 pixelSize{0.0f};
  /// Left, bottom, right and top border in pixels, kept unstretched when sliced.
  Vec4 border{0.0f};

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("name", &Sprite::name).Field("textureName", &Sprite::textureName);
    f.Field("pixelOffset", &Sprite::pixelOffset).Field("pixelSize", &Sprite::pixelSize);
    f.Field("border", &Sprite::border);
  }
};

}  // namespace engine
