#pragma once
// Writes a mesh in the engine's mesh file format with every number rounded to
// four decimals: small files, easy diffs, and the same text from every build.

#include <string>

#include "engine/render/Mesh.h"

namespace meshgen {

class MeshText {
 public:
  /// The mesh file text (format, version, vertices, normals, uvs, indices).
  static std::string Write(const engine::Mesh& mesh);
};

}  // namespace meshgen
