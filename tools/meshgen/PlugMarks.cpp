/*
 * Builds the marks seen on and around plugs and blockers as thin raised solids. Each public method
 * fills its own MeshBuilder and returns the finished mesh, so nothing carries over from one mark
 * to the next. Outlines are sampled into rings, and Prism turns a ring into a wall and two caps;
 * FitOutline, which has a hole, joins its rings itself.
 */
#include "tools/meshgen/PlugMarks.h"

#include <cmath>
#include <cstdint>

#include "tools/meshgen/Loft.h"
#include "tools/meshgen/MeshBuilder.h"
#include "tools/meshgen/Outline.h"

namespace meshgen {

using engine::Vec2;
using engine::Vec3;

namespace {

// A closed prism over `ring` (points counter-clockwise seen from above) from y0 to y1;
// a dark top faces down, away from the light.
void Prism(MeshBuilder& builder, const std::vector<Vec2>& ring, Vec2 center, float y0, float y1,
           bool darkTop) {
  // Wall and caps each get their own copy of the ring: normals are averaged over shared vertices,
  // so sharing them would round off the edges.
  builder.AddWall(builder.AddRing(ring, y0), builder.AddRing(ring, y1), true);
  builder.AddCap(builder.AddRing(ring, y0), center, false);
  // FixNormals changes every vertex from this index on, so it is taken just before the top ring
  // and used before anything else is added.
  const std::uint32_t top = builder.VertexCount();
  builder.AddCap(builder.AddRing(ring, y1), center, true);
  if (darkTop) builder.FixNormals(top, Vec3(0.0f, -1.0f, 0.0f));
}

std::vector<Vec2> OutlineRing(const Outline& outline, int cornerSteps) {
  return Loft::RingPoints(outline, 0.0f, Loft::Angles(outline, cornerSteps, 20));
}

// A stud of the given outline, scaled about the face's centre.
void Stud(MeshBuilder& builder, const Outline& outline) {
  // The base lies below y = 0 to stay buried where the plug's soft top dips: a slot of "Three"
  // reaches z = 1.2 * (0.1 + 0.09) = 0.228, just past the flat part, which ends at 0.22.
  Prism(builder, OutlineRing(outline, 3), outline.Center(), -0.03f, PlugMarks::kStudHeight, true);
}

// A straight bar with rounded ends from `a` to `b`, `halfWidth` wide each side.
void Bar(MeshBuilder& builder, Vec2 a, Vec2 b, float halfWidth, float y0, float y1, bool darkTop) {
  const Vec2 mid = (a + b) * 0.5f;
  // The ends reach past a and b by the half width: about 0.170 + 0.04 = 0.210 from the middle for
  // the badge's bars.
  const float half = glm::length(b - a) * 0.5f + halfWidth;
  const float angle = std::atan2(b.y - a.y, b.x - a.x);
  const Outline bar = Outline::RoundedRect({0, 0}, {half, halfWidth}, halfWidth * 0.9f);
  std::vector<Vec2> ring = OutlineRing(bar, 3);
  const float c = std::cos(angle), s = std::sin(angle);
  // The bar is made along x around the origin, then turned and moved; turning keeps the ring
  // counter-clockwise, as Prism needs.
  for (Vec2& p : ring) p = mid + Vec2(p.x * c - p.y * s, p.x * s + p.y * c);
  Prism(builder, ring, mid, y0, y1, darkTop);
}

Outline Slot(Vec2 at) {
  const float k = PlugMarks::kScale;
  return Outline::RoundedRect(at * k, Vec2(0.034f, 0.09f) * k, 0.017f * k);
}

Outline Round(Vec2 at, float radius) {
  return Outline::Circle(at * PlugMarks::kScale, radius * PlugMarks::kScale);
}

}  // namespace

std::shared_ptr<engine::Mesh> PlugMarks::Face(const std::string& name, const std::string& layout) {
  MeshBuilder builder;
  // The same places and sizes as the holes of the socket faces (SocketFace), scaled.
  if (layout == "Three") {
    Stud(builder, Slot({-0.13f, 0.1f}));
    Stud(builder, Slot({0.13f, 0.1f}));
    Stud(builder, Round({0.0f, -0.17f}, 0.058f));
  } else if (layout == "Four") {
    for (float z : {-0.13f, 0.13f})
      for (float x : {-0.13f, 0.13f}) Stud(builder, Round({x, z}, 0.056f));
  } else {
    // Any name other than "Three" or "Four" gets this layout, without an error.
    Stud(builder, Slot({-0.13f, 0.0f}));
    Stud(builder, Slot({0.13f, 0.0f}));
  }
  return builder.Build(name);
}

std::shared_ptr<engine::Mesh> PlugMarks::Arrow(const std::string& name) {
  MeshBuilder builder;
  // A flat triangle pointing along +z, counter-clockwise seen from above.
  const float tip = kArrowTip, base = kArrowBase, half = 0.12f;
  // The cap's centre is the centroid, z = (0.52 + 0.6) / 3 = 0.373. On a plug 0.48 high the base
  // ends at 0.28, below the height of 0.32 where the body starts to round off, so no gap opens
  // under the arrow.
  Prism(builder, {{0.0f, tip}, {-half, base}, {half, base}}, {0.0f, (tip + 2 * base) / 3}, -0.2f,
        kStudHeight, true);
  return builder.Build(name);
}

std::shared_ptr<engine::Mesh> PlugMarks::FitOutline(const std::string& name) {
  MeshBuilder builder;
  const Outline inner = Outline::RoundedRect({0, 0}, {0.45f, 0.45f}, 0.18f);
  const Outline outer = Outline::RoundedRect({0, 0}, {0.53f, 0.53f}, 0.26f);
  // Both rings use the same angles, so they pair up point by point. The corner centres coincide as
  // well (0.53 - 0.26 = 0.45 - 0.18 = 0.27), which keeps the band 0.08 wide all round.
  const std::vector<float> angles = Loft::Angles(outer, 4);
  const auto in = Loft::RingPoints(inner, 0.0f, angles);
  const auto out = Loft::RingPoints(outer, 0.0f, angles);
  const float y0 = 0.0f, y1 = 0.04f;
  builder.AddWall(builder.AddRing(out, y0), builder.AddRing(out, y1), true);
  builder.AddWall(builder.AddRing(in, y0), builder.AddRing(in, y1), false);
  builder.AddBand(builder.AddRing(in, y1), builder.AddRing(out, y1), true);
  builder.AddBand(builder.AddRing(in, y0), builder.AddRing(out, y0), false);
  return builder.Build(name);
}

std::shared_ptr<engine::Mesh> PlugMarks::MisfitBadge(const std::string& name) {
  MeshBuilder builder;
  const Outline disc = Outline::Circle({0, 0}, 0.26f);
  Prism(builder, OutlineRing(disc, 0), {0, 0}, 0.0f, 0.03f, false);
  const float r = 0.12f, w = 0.04f;
  Bar(builder, {-r, -r}, {r, r}, w, 0.02f, 0.05f, true);
  // Lifted by 0.001 so the two tops do not share a plane and flicker where the bars cross; both
  // bases are sunk into the disc.
  Bar(builder, {-r, r}, {r, -r}, w, 0.021f, 0.051f, true);
  return builder.Build(name);
}

std::shared_ptr<engine::Mesh> PlugMarks::BlockerCross(const std::string& name) {
  MeshBuilder builder;
  const float r = 0.3f, w = 0.06f;
  Bar(builder, {-r, -r}, {r, r}, w, 0.0f, 0.03f, false);
  Bar(builder, {-r, r}, {r, -r}, w, 0.001f, 0.031f, false);
  return builder.Build(name);
}

}  // namespace meshgen
