#pragma once
// Triangle geometry as the front end uploads it: positions, normals and
// texture coordinates per vertex, and a triangle list of vertex indices.
// Triangles are wound so that (b - a) x (c - a) points out of the surface;
// with the engine's left-handed camera matrices that is clockwise on screen
// for a face seen from outside. A mesh is a shared asset (by name in files).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  /// The middle of the box.
  Vec3 Center() const { return (min + max) * 0.5f; }
  /// The extent along each axis.
  Vec3 Size() const { return max - min; }
};

class Mesh {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "mesh"; }

  std::string name;
  std::vector<Vec3> vertices;
  /// One per vertex, unit length (or empty: RecalculateNormals fills them).
  std::vector<Vec3> normals;
  /// One per vertex (or empty).
  std::vector<Vec2> uvs;
  /// Three per triangle.
  std::vector<std::uint32_t> indices;

  /// Number of triangles.
  std::size_t TriangleCount() const { return indices.size() / 3; }
  /// Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  /// The box around every vertex (zero for an empty mesh).
  Bounds GetBounds() const;
  /// What is wrong with the arrays (counts, index range, zero normals), or empty.
  std::string Validate() const;
};

}  // namespace engine
