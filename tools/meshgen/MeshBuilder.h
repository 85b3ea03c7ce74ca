#pragma once
// Collects the vertices and triangles of one generated mesh: rings of points
// in the ground plane lifted to a height, the walls, bands and caps that join
// them, and engine primitives appended in place. Normals of the built parts
// are averaged over the triangles that share a vertex, so a part made of
// shared vertices is smooth and parts built apart keep a crisp edge.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace meshgen {

class MeshBuilder {
 public:
  using Ring = std::vector<std::uint32_t>;

  /// Lifts ground-plane points (x, z), in counter-clockwise order seen from above, to height y.
  Ring AddRing(const std::vector<engine::Vec2>& points, float y);
  /// Joins a lower and an upper ring of equal count; `outwards` faces away from the axis.
  void AddWall(const Ring& lower, const Ring& upper, bool outwards);
  /// Joins an inner and an outer ring of equal count on a flat face, facing up or down.
  void AddBand(const Ring& inner, const Ring& outer, bool up);
  /// Closes a ring with a fan around `center` (x, z) at the ring's height, facing up or down.
  void AddCap(const Ring& ring, engine::Vec2 center, bool up);
  /// Gives every vertex from index `first` on the normal `normal` instead of an averaged one.
  void FixNormals(std::uint32_t first, engine::Vec3 normal);
  /// How many vertices there are so far: the index the next one gets.
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
  /// Copies a mesh (with its own normals) moved by `offset`.
  void Append(const engine::Mesh& mesh, engine::Vec3 offset);

  /// The finished mesh: normals filled in, texture coordinates projected from above onto 0..1.
  std::shared_ptr<engine::Mesh> Build(const std::string& name) const;

 private:
  std::uint32_t AddVertex(engine::Vec3 p);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  std::vector<engine::Vec3> vertices_;
  /// Given normals (appended meshes); zero where they are to be computed.
  std::vector<engine::Vec3> normals_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace meshgen
