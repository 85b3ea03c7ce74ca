#pragma once
// The colour formats a CPU render target can hold. Every format keeps its
// pixels as floats; ARGB32 rounds each channel to 8 bits as it is written, so
// what a tool reads back is what an 8-bit target on a device would give.

namespace engine {

enum class RenderTextureFormat {
  ARGB32 = 0,
  ARGBHalf = 1,
};

}  // namespace engine
