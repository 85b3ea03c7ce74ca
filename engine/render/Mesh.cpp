/*
 * Derives normals and bounds from a mesh's vertices and indices, and checks that its arrays agree.
 * Validate reports the first problem as a phrase, or empty text when it finds none, and changes
 * nothing. The other methods do not call it, so RecalculateNormals tests indices itself.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0.0f));
  // Adding 2 on the left avoids unsigned wrap-around for short lists; with 7 indices two triangles
  // are used and the last index is ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // The cross product's length is twice the area: bigger faces weigh more.
    const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // Summing over the faces that share a vertex gives smooth shading; the loop below restores
    // unit length.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float length = glm::length(n);
    // Vertices without a usable face would divide by zero, so they point up.
    n = length > 0.0f ? n / length : Vec3(0.0f, 1.0f, 0.0f);
  }
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  Bounds b{vertices[0], vertices[0]};
  for (const Vec3& v : vertices) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}

std::string Mesh::Validate() const {
  const std::size_t n = vertices.size();
  if (!normals.empty() && normals.size() != n)
    return "has " + std::to_string(normals.size()) + " normals for " + std::to_string(n) +
           " vertices; give one normal per vertex or none";
  if (!uvs.empty() && uvs.size() != n)
    return "has " + std::to_string(uvs.size()) + " uvs for " + std::to_string(n) +
           " vertices; give one uv per vertex or none";
  if (indices.size() % 3 != 0)
    return "has " + std::to_string(indices.size()) +
           " indices, which is not a whole number of triangles";
  for (std::size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= n)
      return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
             " but there are only " + std::to_string(n) + " vertices";
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const float length = glm::length(normals[i]);
    // NaN fails the less-than test, so it needs the separate finite check.
    if (!std::isfinite(length) || length < 1e-6f)
      return "normal " + std::to_string(i) + " has no direction";
  }
  return {};
}

}  // namespace engine
