/*
 * Rasterises a mesh in software with a parallel projection: it sets up a camera basis, fits the
 * bounds to the picture, then fills triangles pixel by pixel against a depth buffer. A triangle
 * gets one flat colour from its summed vertex normals, while its facing comes from the winding
 * alone. The mesh must therefore have a normal for each vertex its indices use.
 */
#include "tools/meshgen/MeshPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace meshgen {

using engine::Vec3;

std::vector<unsigned char> MeshPreview::Render(const engine::Mesh& mesh, int size) {
  const Vec3 forward = glm::normalize(Vec3(0.25f, -1.0f, 0.7f));
  // Level with the ground; `up` needs no normalising, being the cross of two perpendicular unit
  // vectors.
  const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
  const Vec3 up = glm::cross(forward, right);
  const Vec3 light = glm::normalize(Vec3(-0.4f, 1.0f, -0.5f));
  const engine::Bounds b = mesh.GetBounds();
  const Vec3 mid = b.Center();
  // Half the diagonal would just hold the mesh from any angle; 0.55 leaves a margin. A diagonal of
  // 1 at size 320 gives about 291 pixels per unit.
  const float extent = std::max(0.01f, glm::length(b.Size()) * 0.55f);
  const float scale = static_cast<float>(size) / (2.0f * extent);
  auto project = [&](Vec3 p) {
    const Vec3 q = p - mid;
    // Minus for `up` because rows count downwards; z is the distance along the view, smaller when
    // nearer.
    return Vec3(size / 2.0f + glm::dot(q, right) * scale, size / 2.0f - glm::dot(q, up) * scale,
                glm::dot(q, forward));
  };
  std::vector<float> depth(static_cast<std::size_t>(size * size),
                           std::numeric_limits<float>::max());
  std::vector<unsigned char> rgba(static_cast<std::size_t>(size * size * 4), 0);
  for (std::size_t i = 0; i < rgba.size(); i += 4)
    rgba[i] = 236, rgba[i + 1] = 226, rgba[i + 2] = 206, rgba[i + 3] = 255;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[t]], bb = mesh.vertices[mesh.indices[t + 1]],
               c = mesh.vertices[mesh.indices[t + 2]];
    const Vec3 face = glm::cross(bb - a, c - a);
    if (glm::dot(face, face) <= 0.0f) continue;
    const bool back = glm::dot(face, forward) > 0.0f;
    const Vec3 n =
        glm::normalize(mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                       mesh.normals[mesh.indices[t + 2]]);
    const float shade = 0.3f + 0.7f * std::max(0.0f, glm::dot(n, light));
    const Vec3 colour = back ? Vec3(255, 0, 255) : Vec3(120, 170, 235) * shade;
    const Vec3 p0 = project(a), p1 = project(bb), p2 = project(c);
    // The pixel box around the triangle, clipped to the picture so that k stays in range.
    const int x0 = std::max(0, static_cast<int>(std::min({p0.x, p1.x, p2.x})));
    const int x1 = std::min(size - 1, static_cast<int>(std::max({p0.x, p1.x, p2.x})) + 1);
    const int y0 = std::max(0, static_cast<int>(std::min({p0.y, p1.y, p2.y})));
    const int y1 = std::min(size - 1, static_cast<int>(std::max({p0.y, p1.y, p2.y})) + 1);
    // Twice the signed area on screen, near zero when edge-on. Dividing by it with its sign makes
    // the weights positive inside for either winding.
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (std::fabs(area) < 1e-9f) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float w0 = ((p1.x - px) * (p2.y - py) - (p2.x - px) * (p1.y - py)) / area;
        const float w1 = ((p2.x - px) * (p0.y - py) - (p0.x - px) * (p2.y - py)) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // Linear weights give the true depth because the projection is parallel.
        const float z = w0 * p0.z + w1 * p1.z + w2 * p2.z;
        const auto k = static_cast<std::size_t>(y * size + x);
        if (z >= depth[k]) continue;
        depth[k] = z;
        for (int ch = 0; ch < 3; ++ch)
          rgba[k * 4 + static_cast<std::size_t>(ch)] =
              static_cast<unsigned char>(std::clamp(colour[ch], 0.0f, 255.0f));
      }
  }
  return rgba;
}

}  // namespace meshgen
