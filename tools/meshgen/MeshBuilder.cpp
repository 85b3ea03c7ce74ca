/*
 * Grows lists of vertices, normals and triangle indices, and turns them into a finished mesh at
 * the end. Rings carry vertex indices from one call to the next: passing one ring to two parts
 * smooths the edge between them, while adding the same points again keeps it sharp. Build only
 * reads the lists, so averaging and projection wait until then.
 */
#include "tools/meshgen/MeshBuilder.h"

#include <string>

namespace meshgen {

using engine::Vec2;
using engine::Vec3;

std::uint32_t MeshBuilder::AddVertex(Vec3 p) {
  vertices_.push_back(p);
  // Pushed in step with the vertex: FixNormals and Build use one index for both lists.
  normals_.push_back(Vec3(0.0f));
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

MeshBuilder::Ring MeshBuilder::AddRing(const std::vector<Vec2>& points, float y) {
  Ring ring;
  ring.reserve(points.size());
  for (const Vec2& p : points) ring.push_back(AddVertex(Vec3(p.x, y, p.y)));
  return ring;
}

void MeshBuilder::AddWall(const Ring& lower, const Ring& upper, bool outwards) {
  const std::size_t n = lower.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The last point joins back to the first: with 8 points, i = 7 gives j = 0.
    const std::size_t j = (i + 1) % n;
    if (outwards) {
      // Corner order sets the facing, as Build takes cross(b - a, c - a): (1,0,0), (1,1,0) and
      // (0,0,1) give (1,0,1), away from the axis.
      AddTriangle(lower[i], upper[i], lower[j]);
      AddTriangle(upper[i], upper[j], lower[j]);
    } else {
      AddTriangle(lower[i], lower[j], upper[i]);
      AddTriangle(upper[i], lower[j], upper[j]);
    }
  }
}

void MeshBuilder::AddBand(const Ring& inner, const Ring& outer, bool up) {
  const std::size_t n = inner.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (up) {
      AddTriangle(inner[i], outer[j], outer[i]);
      AddTriangle(inner[i], inner[j], outer[j]);
    } else {
      AddTriangle(inner[i], outer[i], outer[j]);
      AddTriangle(inner[i], outer[j], inner[j]);
    }
  }
}

void MeshBuilder::AddCap(const Ring& ring, Vec2 center, bool up) {
  // The height comes from the ring's first vertex, so the ring must not be empty.
  const std::uint32_t middle = AddVertex(Vec3(center.x, vertices_[ring[0]].y, center.y));
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (up)
      AddTriangle(middle, ring[j], ring[i]);
    else
      AddTriangle(middle, ring[i], ring[j]);
  }
}

// Reaches to the end of the list, so call it right after adding a part and before the next.
// `normal` needs a non-zero length.
void MeshBuilder::FixNormals(std::uint32_t first, Vec3 normal) {
  for (std::size_t i = first; i < normals_.size(); ++i) normals_[i] = glm::normalize(normal);
}

void MeshBuilder::Append(const engine::Mesh& mesh, Vec3 offset) {
  // Taken before any vertex is added: with 10 vertices present, the mesh's index 0 becomes 10.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    vertices_.push_back(mesh.vertices[i] + offset);
    normals_.push_back(i < mesh.normals.size() ? mesh.normals[i] : Vec3(0.0f));
  }
  for (std::uint32_t index : mesh.indices) indices_.push_back(base + index);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build(const std::string& name) const {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  mesh->vertices = vertices_;
  mesh->indices = indices_;
  std::vector<Vec3> summed(vertices_.size(), Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const Vec3 a = vertices_[indices_[t]], b = vertices_[indices_[t + 1]],
               c = vertices_[indices_[t + 2]];
    // Left unnormalised so that large triangles weigh more in the sum than slivers.
    const Vec3 areaNormal = glm::cross(b - a, c - a);  // length is twice the area
    for (int k = 0; k < 3; ++k) summed[indices_[t + static_cast<std::size_t>(k)]] += areaNormal;
  }
  mesh->normals.resize(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vec3 given = normals_[i];
    // A given normal wins over the sum; a vertex with neither, such as one no triangle uses,
    // points straight up.
    const Vec3 n = glm::dot(given, given) > 0.0f ? given : summed[i];
    mesh->normals[i] = glm::dot(n, n) > 0.0f ? glm::normalize(n) : Vec3(0.0f, 1.0f, 0.0f);
  }
  const engine::Bounds bounds = mesh->GetBounds();
  // Avoids dividing by zero when the mesh has no extent along x or z.
  const Vec3 size = glm::max(bounds.Size(), Vec3(1e-6f));
  mesh->uvs.reserve(vertices_.size());
  for (const Vec3& v : vertices_)
    mesh->uvs.emplace_back((v.x - bounds.min.x) / size.x, (v.z - bounds.min.z) / size.z);
  return mesh;
}

}  // namespace meshgen
