#pragma once
// Meshes built in code for props that need no modelled file: box, rounded box,
// cylinder, sphere and plane. All are centred on the origin (the plane lies in
// the XZ plane facing +Y; the cylinder stands along Y), with unit normals,
// texture coordinates in 0..1 and outward-facing triangles (see Mesh).

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class MeshPrimitives {
 public:
  /// A box with flat faces: 24 vertices, 12 triangles.
  static std::shared_ptr<Mesh> Box(const Vec3& size = Vec3(1.0f));
  /// A box whose edges and corners are rounded by `radius` (clamped to half the
  /// smallest side) with `segments` steps per quarter round.
  static std::shared_ptr<Mesh> RoundedBox(const Vec3& size, float radius, int segments = 4);
  /// A capped cylinder along Y with `segments` around.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f,
                                        int segments = 24);
  /// A sphere of `longitudes` steps around and `latitudes` steps pole to pole.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudes = 24, int latitudes = 16);
  /// A flat rectangle in XZ facing +Y, cut into `subdivisions` squares per side.
  static std::shared_ptr<Mesh> Plane(const Vec2& size = Vec2(1.0f), int subdivisions = 1);
};

}  // namespace engine
