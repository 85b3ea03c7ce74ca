/*
 * Turns a list of rectangular cells into one plate: each cell's top is stitched around its hole,
 * then a border and bevelled sides go round the whole square of cells. The two rings of a band are
 * sampled at one shared list of angles, so they pair up by index. That list merges the shape's own
 * features with the cell corners found by SeamPoints, which BoxRing then snaps into place. Parts
 * add fresh rings instead of sharing them, which keeps the edges between them sharp.
 */
#include "tools/meshgen/SocketFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/meshgen/Loft.h"
#include "tools/meshgen/MeshBuilder.h"

namespace meshgen {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kInner = SocketFace::kHalf - SocketFace::kRim;
constexpr float kEps = 1e-5f;

Outline Slot(Vec2 at) {
  return Outline::RoundedRect(at, {0.034f, 0.09f}, 0.017f);
}

// Folds atan2's result into one turn from 0, so the -z direction gives 3 pi / 2 instead of -pi / 2
// and sorting walks once round.
float AngleOf(Vec2 from, Vec2 p) {
  float a = std::atan2(p.y - from.y, p.x - from.x);
  return a < 0.0f ? a + 2.0f * engine::kPi : a;
}

// Being on the line of a side is not enough: the point must also fall within that side's span.
bool OnRectEdge(Vec2 p, Vec2 min, Vec2 max) {
  const bool inX = p.x > min.x - kEps && p.x < max.x + kEps;
  const bool inZ = p.y > min.y - kEps && p.y < max.y + kEps;
  const bool onX = std::fabs(p.x - min.x) < kEps || std::fabs(p.x - max.x) < kEps;
  const bool onZ = std::fabs(p.y - min.y) < kEps || std::fabs(p.y - max.y) < kEps;
  return (onX && inZ) || (onZ && inX);
}

std::vector<Vec2> CornersOf(const SocketFace::Cell& c) {
  return {c.min, {c.max.x, c.min.y}, c.max, {c.min.x, c.max.y}};
}

/// Every cell corner lying on the edge of the box (min, max): the seam points it must share.
std::vector<Vec2> SeamPoints(const std::vector<SocketFace::Cell>& cells, Vec2 min, Vec2 max) {
  // The lower cell of TwoSlotsAndEarth gets five points: its own corners plus (0, -0.05), where
  // the two upper cells meet on its long edge.
  std::vector<Vec2> points;
  for (const auto& cell : cells)
    for (const Vec2& p : CornersOf(cell))
      if (OnRectEdge(p, min, max) && std::none_of(points.begin(), points.end(), [&](Vec2 q) {
            return glm::length(p - q) < kEps;
          }))
        points.push_back(p);
  return points;
}

/// Angles from `from`: the shape features plus the seam points, sorted, each once.
std::vector<float> MergeAngles(std::vector<float> angles, Vec2 from,
                               const std::vector<Vec2>& seam) {
  for (const Vec2& p : seam) angles.push_back(AngleOf(from, p));
  std::sort(angles.begin(), angles.end());
  std::vector<float> unique;
  for (float a : angles)
    if (unique.empty() || a - unique.back() > 1e-4f) unique.push_back(a);
  // Angles just above 0 and just below 2 pi are the same ray, which comparing neighbours in the
  // list can't show; keeping both would add a sliver.
  if (unique.size() > 1 && unique.back() - unique.front() > 2.0f * engine::kPi - 1e-4f)
    unique.pop_back();
  return unique;
}

/// Where rays from `from` leave the box, snapped onto seam points so neighbours meet exactly.
std::vector<Vec2> BoxRing(Vec2 from, Vec2 min, Vec2 max, const std::vector<float>& angles,
                          const std::vector<Vec2>& seam) {
  const Outline box = Outline::RoundedRect((min + max) * 0.5f, (max - min) * 0.5f, 0.0f);
  std::vector<Vec2> ring;
  for (float a : angles) {
    // The search lands only close to a corner, so a ray within 1e-4 of a seam angle takes the seam
    // point's own coordinates instead.
    Vec2 p = box.RayExit(from, a);
    for (const Vec2& s : seam)
      if (std::fabs(AngleOf(from, s) - a) < 1e-4f) p = s;
    ring.push_back(p);
  }
  return ring;
}

}  // namespace

std::vector<SocketFace::Cell> SocketFace::TwoSlots() {
  return {{{-kInner, -kInner}, {0.0f, kInner}, true, Slot({-0.13f, 0.0f})},
          {{0.0f, -kInner}, {kInner, kInner}, true, Slot({0.13f, 0.0f})}};
}

std::vector<SocketFace::Cell> SocketFace::TwoSlotsAndEarth() {
  // The lower cell spans z from -0.3 to -0.05 and its hole from -0.228 to -0.112, while the slots
  // start at 0.01. Moving any of these must keep each hole inside its cell, or the rings cross.
  const float split = -0.05f;
  return {{{-kInner, split}, {0.0f, kInner}, true, Slot({-0.13f, 0.1f})},
          {{0.0f, split}, {kInner, kInner}, true, Slot({0.13f, 0.1f})},
          {{-kInner, -kInner}, {kInner, split}, true, Outline::Circle({0.0f, -0.17f}, 0.058f)}};
}

std::vector<SocketFace::Cell> SocketFace::FourRound() {
  std::vector<Cell> cells;
  for (float z : {-1.0f, 1.0f})
    for (float x : {-1.0f, 1.0f}) {
      // The cell's low corner: x = -1, z = 1 gives a cell from (-0.3, 0) to (0, 0.3) around a hole
      // at (-0.13, 0.13).
      const Vec2 lo(x < 0 ? -kInner : 0.0f, z < 0 ? -kInner : 0.0f);
      cells.push_back(
          {lo, lo + Vec2(kInner), true, Outline::Circle({0.13f * x, 0.13f * z}, 0.056f)});
    }
  return cells;
}

std::shared_ptr<engine::Mesh> SocketFace::Build(const std::string& name,
                                                const std::vector<Cell>& cells) {
  MeshBuilder builder;
  for (const Cell& cell : cells) {
    const std::vector<Vec2> seam = SeamPoints(cells, cell.min, cell.max);
    if (!cell.hasHole) {
      const Vec2 middle = (cell.min + cell.max) * 0.5f;
      std::vector<Vec2> ring = seam;
      // Seam points arrive cell by cell, but the fan needs them in order around the middle.
      std::sort(ring.begin(), ring.end(),
                [&](Vec2 a, Vec2 b) { return AngleOf(middle, a) < AngleOf(middle, b); });
      builder.AddCap(builder.AddRing(ring, kTop), middle, true);
      continue;
    }
    const Vec2 c = cell.hole.Center();
    std::vector<float> angles = Loft::Angles(cell.hole, 3, 24);
    // Rays 45 degrees apart also divide the straight stretches between a slot's rounded corners.
    for (int i = 0; i < 8; ++i) angles.push_back(static_cast<float>(i) * engine::kPi / 4.0f);
    angles = MergeAngles(angles, c, seam);
    std::vector<Vec2> rim;
    for (float a : angles) rim.push_back(cell.hole.RayExit(c, a));
    builder.AddBand(builder.AddRing(rim, kTop),
                    builder.AddRing(BoxRing(c, cell.min, cell.max, angles, seam), kTop), true);
    // Faces the hole's axis and goes down to 0.06 - 0.045 = 0.015, still above the origin.
    builder.AddWall(builder.AddRing(rim, kTop - kDepth), builder.AddRing(rim, kTop), false);
    // Noted before the floor's ring is added, so FixNormals covers that ring and its centre but
    // leaves the wall's vertices alone.
    const std::uint32_t floor = builder.VertexCount();
    builder.AddCap(builder.AddRing(rim, kTop - kDepth), c, true);
    builder.FixNormals(floor, Vec3(0.0f, -1.0f, 0.0f));
  }

  // The rim: from the cells' outer edge out to the bevel, then the bevel and sides down.
  const Outline plate = Outline::RoundedRect({0, 0}, {kHalf, kHalf}, 0.1f);
  const float bevel = 0.025f;
  // Picks up the cell corners on the outer edge of the whole square, so the border has vertices
  // where the cells do.
  const std::vector<Vec2> seam = SeamPoints(cells, Vec2(-kInner), Vec2(kInner));
  const std::vector<float> angles = MergeAngles(Loft::Angles(plate, 3), {0, 0}, seam);
  const auto inner = BoxRing({0, 0}, Vec2(-kInner), Vec2(kInner), angles, seam);
  builder.AddBand(builder.AddRing(inner, kTop),
                  builder.AddRing(Loft::RingPoints(plate, bevel, angles), kTop), true);
  // No top cap, as the cells and the border already cover it. The last step repeats the border's
  // outer inset, height and angles so the two meet; the sides end at 0.06 - 0.15 = -0.09.
  Loft::Sweep(builder, plate,
              {{0.0f, kTop - kThickness},
               {0.0f, kTop - bevel},
               {bevel * 0.3f, kTop - bevel * 0.3f},
               {bevel, kTop}},
              angles, true, false);
  return builder.Build(name);
}

}  // namespace meshgen
