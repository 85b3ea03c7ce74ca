#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Face {
  Vec3 normal;
  Vec3 u;  // first grid axis; the second is cross(normal, u), so cross(u, v) = normal
};

// The six faces of a box, each with axes chosen so that its grid winds outwards.
const Face kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}},  {{0, 0, -1}, {-1, 0, 0}},
};

// Adds a grid of vertices at every (s, t) pair of the coordinate lists and two
// triangles per cell; `place` gives the position and normal of a grid point.
// Triangles (p00, p10, p11) and (p00, p11, p01) wind along cross(u, v).
template <class Place>
void AddGrid(Mesh& mesh, const std::vector<float>& sCoords, const std::vector<float>& tCoords,
             Place place) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto ns = static_cast<std::uint32_t>(sCoords.size());
  const auto nt = static_cast<std::uint32_t>(tCoords.size());
  for (std::uint32_t j = 0; j < nt; ++j) {
    for (std::uint32_t i = 0; i < ns; ++i) {
      Vec3 position, normal;
      place(sCoords[i], tCoords[j], position, normal);
      mesh.vertices.push_back(position);
      mesh.normals.push_back(normal);
      mesh.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(ns - 1),
                            static_cast<float>(j) / static_cast<float>(nt - 1));
    }
  }
  for (std::uint32_t j = 0; j + 1 < nt; ++j) {
    for (std::uint32_t i = 0; i + 1 < ns; ++i) {
      const std::uint32_t p00 = base + j * ns + i, p10 = p00 + 1, p01 = p00 + ns, p11 = p01 + 1;
      mesh.indices.insert(mesh.indices.end(), {p00, p10, p11, p00, p11, p01});
    }
  }
}

std::vector<float> Even(float from, float to, int steps) {
  std::vector<float> out;
  for (int k = 0; k <= steps; ++k)
    out.push_back(from + (to - from) * static_cast<float>(k) / static_cast<float>(steps));
  return out;
}

// Grid coordinates along one axis of a rounded box face: `segments` steps over
// each rounded margin, spaced so the projected points are evenly spread in
// angle over the 45 degrees this face covers, and one flat cell between.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
  std::vector<float> out;
  const float flat = half - radius;
  for (int k = 0; k <= segments; ++k) {
    const float angle =
        0.25f * kPi * static_cast<float>(segments - k) / static_cast<float>(segments);
    out.push_back(-flat - radius * std::tan(angle));
  }
  for (int k = 0; k <= segments; ++k) {
    const float angle = 0.25f * kPi * static_cast<float>(k) / static_cast<float>(segments);
    const float value = flat + radius * std::tan(angle);
    if (value > out.back() + 1e-7f) out.push_back(value);
  }
  return out;
}

float AxisOf(const Vec3& axis, const Vec3& v) {
  return std::abs(glm::dot(axis, v));
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(const Vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const Vec3 half = size * 0.5f;
  for (const Face& f : kBoxFaces) {
    const Vec3 v = glm::cross(f.normal, f.u);
    const float hu = AxisOf(f.u, half), hv = AxisOf(v, half), hn = AxisOf(f.normal, half);
    AddGrid(*mesh, {-hu, hu}, {-hv, hv}, [&](float s, float t, Vec3& p, Vec3& n) {
      p = f.normal * hn + f.u * s + v * t;
      n = f.normal;
    });
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::RoundedBox(const Vec3& size, float radius, int segments) {
  const Vec3 half = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  if (radius <= 1e-6f) {
    auto box = Box(size);
    box->name = "RoundedBox";
    return box;
  }
  segments = std::max(1, segments);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "RoundedBox";
  const Vec3 inner = half - Vec3(radius);
  for (const Face& f : kBoxFaces) {
    const Vec3 v = glm::cross(f.normal, f.u);
    const float hn = AxisOf(f.normal, half);
    AddGrid(*mesh, RoundedAxis(AxisOf(f.u, half), radius, segments),
            RoundedAxis(AxisOf(v, half), radius, segments),
            [&](float s, float t, Vec3& p, Vec3& n) {
              // Push each point of the flat face out from the inner box by the radius.
              const Vec3 onFace = f.normal * hn + f.u * s + v * t;
              const Vec3 core = glm::clamp(onFace, -inner, inner);
              n = glm::normalize(onFace - core);
              p = core + n * radius;
            });
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cylinder";
  const float h = height * 0.5f;
  const auto count = static_cast<std::uint32_t>(segments);
  auto ring = [&](std::uint32_t i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    return Vec3(std::cos(angle), 0.0f, std::sin(angle));
  };
  // Side: bottom and top rings, the seam doubled so texture coordinates wrap.
  for (std::uint32_t i = 0; i <= count; ++i) {
    const Vec3 d = ring(i);
    const float u = static_cast<float>(i) / static_cast<float>(count);
    mesh->vertices.push_back(d * radius + Vec3(0, -h, 0));
    mesh->vertices.push_back(d * radius + Vec3(0, h, 0));
    mesh->normals.insert(mesh->normals.end(), {d, d});
    mesh->uvs.insert(mesh->uvs.end(), {Vec2(u, 0.0f), Vec2(u, 1.0f)});
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    mesh->indices.insert(mesh->indices.end(), {b0, t0, t1, b0, t1, b1});
  }
  // Caps: a centre and a ring each; the top winds the other way round to face up.
  for (const float y : {h, -h}) {
    const Vec3 normal(0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f);
    const auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
    mesh->vertices.emplace_back(0.0f, y, 0.0f);
    mesh->normals.push_back(normal);
    mesh->uvs.emplace_back(0.5f, 0.5f);
    for (std::uint32_t i = 0; i <= count; ++i) {
      const Vec3 d = ring(i);
      mesh->vertices.push_back(d * radius + Vec3(0, y, 0));
      mesh->normals.push_back(normal);
      mesh->uvs.emplace_back(0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t a = centre + 1 + i, b = a + 1;
      if (y > 0.0f)
        mesh->indices.insert(mesh->indices.end(), {centre, b, a});
      else
        mesh->indices.insert(mesh->indices.end(), {centre, a, b});
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int longitudes, int latitudes) {
  longitudes = std::max(3, longitudes);
  latitudes = std::max(2, latitudes);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Sphere";
  const auto lon = static_cast<std::uint32_t>(longitudes);
  const auto lat = static_cast<std::uint32_t>(latitudes);
  for (std::uint32_t j = 0; j <= lat; ++j) {
    const float polar = kPi * static_cast<float>(j) / static_cast<float>(lat);  // 0 at the top
    for (std::uint32_t i = 0; i <= lon; ++i) {
      const float around = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(lon);
      const Vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                   std::sin(polar) * std::sin(around));
      mesh->vertices.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uvs.emplace_back(static_cast<float>(i) / static_cast<float>(lon),
                             1.0f - static_cast<float>(j) / static_cast<float>(lat));
    }
  }
  const std::uint32_t row = lon + 1;
  for (std::uint32_t j = 0; j < lat; ++j) {
    for (std::uint32_t i = 0; i < lon; ++i) {
      const std::uint32_t p00 = j * row + i, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
      // The pole rows collapse one triangle of each cell to a point: leave it out.
      if (j != 0) mesh->indices.insert(mesh->indices.end(), {p00, p10, p11});
      if (j != lat - 1) mesh->indices.insert(mesh->indices.end(), {p00, p11, p01});
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(const Vec2& size, int subdivisions) {
  subdivisions = std::max(1, subdivisions);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Plane";
  const Vec3 up(0, 1, 0), u(1, 0, 0), v = glm::cross(up, u);
  AddGrid(*mesh, Even(-size.x * 0.5f, size.x * 0.5f, subdivisions),
          Even(-size.y * 0.5f, size.y * 0.5f, subdivisions),
          [&](float s, float t, Vec3& p, Vec3& n) {
            p = u * s + v * t;
            n = up;
          });
  return mesh;
}

}  // namespace engine
