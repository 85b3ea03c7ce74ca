/*
 * Builds a solid by sweeping an outline through a profile of insets and heights. Sweep has
 * RingPoints make one ring of points for each profile step, then joins neighbouring rings with
 * walls and closes the ends if asked. The rings share one list of angles, such as Angles returns,
 * so point i of one ring matches point i of the next.
 */
#include "tools/meshgen/Loft.h"

namespace meshgen {

std::vector<float> Loft::Angles(const Outline& outline, int cornerSteps, int discSteps) {
  std::vector<float> angles = outline.FeatureAngles(outline.Center(), cornerSteps);
  if (angles.empty())
    for (int i = 0; i < discSteps; ++i)
      angles.push_back(static_cast<float>(i) * 2.0f * engine::kPi / static_cast<float>(discSteps));
  // Corner arcs share their end angles with the next arc; keep each angle once.
  std::vector<float> unique;
  // Needs ascending angles, since each is compared only with the last one kept.
  for (float a : angles)
    if (unique.empty() || a - unique.back() > 1e-4f) unique.push_back(a);
  // The first and last may be a full turn apart, such as 0 and 2 pi, which is one direction;
  // keeping both would double a point.
  if (unique.size() > 1 && unique.back() - unique.front() > 2.0f * engine::kPi - 1e-4f)
    unique.pop_back();
  return unique;
}

std::vector<engine::Vec2> Loft::RingPoints(const Outline& outline, float inset,
                                           const std::vector<float>& angles) {
  const Outline shape = outline.Inset(inset);
  std::vector<engine::Vec2> points;
  points.reserve(angles.size());
  // Rays start at the original outline's centre for each inset, which keeps the rings lined up.
  for (float a : angles) points.push_back(shape.RayExit(outline.Center(), a));
  return points;
}

void Loft::Sweep(MeshBuilder& builder, const Outline& outline, const std::vector<LoftStep>& profile,
                 const std::vector<float>& angles, bool capBottom, bool capTop) {
  std::vector<MeshBuilder::Ring> rings;
  for (const LoftStep& step : profile)
    rings.push_back(builder.AddRing(RingPoints(outline, step.inset, angles), step.y));
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) builder.AddWall(rings[i], rings[i + 1], true);
  // Caps get their own vertices so the edge to the walls stays crisp.
  if (capBottom)
    builder.AddCap(
        builder.AddRing(RingPoints(outline, profile.front().inset, angles), profile.front().y),
        outline.Center(), false);
  // A cap reads the ends of the profile, so the profile must not be empty when one is asked for.
  if (capTop)
    builder.AddCap(
        builder.AddRing(RingPoints(outline, profile.back().inset, angles), profile.back().y),
        outline.Center(), true);
}

}  // namespace meshgen
