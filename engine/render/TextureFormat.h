#pragma once
// The pixel layouts a Texture2D says it has. Pixels are kept as floats
// whatever the layout; the layout is what a copy of the texture keeps and
// what a front end would upload it as.

namespace engine {

enum class TextureFormat {
  RGBA32 = 0,
  ARGB32 = 1,
  RGB24 = 2,
};

}  // namespace engine
