#pragma once
// A picture of a mesh for checking it by eye: drawn from above at the game's
// tilt with a z-buffer and a simple light. Faces seen from behind are painted
// magenta, so a triangle wound the wrong way stands out at once.

#include <vector>

#include "engine/render/Mesh.h"

namespace meshgen {

class MeshPreview {
 public:
  /// RGBA pixels (rows from the top) of `mesh` framed in a `size` x `size` picture.
  static std::vector<unsigned char> Render(const engine::Mesh& mesh, int size);
};

}  // namespace meshgen
