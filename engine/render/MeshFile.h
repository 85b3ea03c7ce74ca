#pragma once
// The mesh file: one mesh as a JSON object (docs/render-data.md).
//
//   {
//     "format": "plugs-mesh", "version": 1,
//     "vertices": [[x, y, z], ...],
//     "normals":  [[x, y, z], ...],   optional; computed from the triangles when absent
//     "uvs":      [[u, v], ...],      optional
//     "indices":  [a, b, c, ...]      three per triangle, wound outwards (see Mesh)
//   }
//
// The loader refuses anything else with the file, the place in it and what was
// expected: wrong format tag or version, unknown keys, counts that do not
// match, indices out of range, zero-length normals.

#include <memory>
#include <string>
#include <string_view>

#include "engine/fields/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFile {
 public:
  /// The value of "format" every mesh file carries.
  static constexpr std::string_view kFormat = "plugs-mesh";
  /// The only version this build reads.
  static constexpr int kVersion = 1;

  /// Reads a mesh file; null with `error` set when it is refused. The mesh is named after the file.
  static std::shared_ptr<Mesh> Load(const std::string& path, std::string& error);
  /// Parses mesh JSON text; `source` names it in errors.
  static std::shared_ptr<Mesh> Parse(std::string_view text, const std::string& source,
                                     std::string name, std::string& error);
  /// Builds a mesh from parsed JSON.
  static std::shared_ptr<Mesh> FromJson(const Json& json, const std::string& source,
                                        std::string name, std::string& error);
  /// The file text of a mesh (what Load reads back).
  static std::string ToText(const Mesh& mesh);
};

}  // namespace engine
