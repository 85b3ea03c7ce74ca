/*
 * Keeps a cable's curve and glow in step with its plug. The two-point Init looks up the renderer
 * and stores both ends; while no renderer is held, UpdateLine and the two switch methods do
 * nothing. UpdateLine does not run by itself: whoever moves an end has to call it afterwards. Once
 * OnDisable has dropped the ends, it returns early and the last points stay until an Init supplies
 * ends again.
 */
#include "game/plug/PlugLine.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "game/plug/Bezier.h"

namespace game {

using engine::Vec3;

void PlugLine::Init(engine::Node* startPoint, engine::Node* endPoint) {
  line = GetNode().GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* renderer = line.Get()) {
    renderer->SetPositionCount(Bezier::SampleCount(pointCount));
  } else {
    engine::Log::Error("PlugLine on \"" + GetNode().Path() +
                       "\" has no LineRenderer on its node: the cable is not drawn; add one");
  }
  SwitchOffLine();
  StartPoint = startPoint;
  EndPoint = endPoint;
}

void PlugLine::Init(engine::Node* startPoint, const Vec3& ctrlPoint, engine::Node* endPoint) {
  StartPoint = startPoint;
  CtrlPoint = ctrlPoint;
  EndPoint = endPoint;
}

void PlugLine::UpdateLine() {
  engine::LineRenderer* renderer = line.Get();
  engine::Node* start = StartPoint.Get();
  engine::Node* end = EndPoint.Get();
  if (!renderer || !start || !end) return;
  const Vec3 s = start->Position();
  const Vec3 e = end->Position();
  const float dx = e.x - s.x;
  const float dz = e.z - s.z;
  const Vec3 from(s.x, 0.0f, s.z);
  // The control point lies 80% of the way along x, but behind the start in z by a fifth of the z
  // distance. From (0, 0) to (10, 5) in x and z it is (8, -1), so the curve first runs away from
  // the device.
  const Vec3 control(s.x + 0.8f * dx, 0.0f, s.z - 0.2f * dz);
  const Vec3 to(e.x, 0.0f, e.z);
  Bezier::Bezier2Path(from, control, to, pointCount, points_);
  renderer->SetPositions(points_);
}

void PlugLine::SwitchOnLine() {
  if (engine::LineRenderer* renderer = line.Get()) {
    renderer->GetMaterial().SetFloat("_Opacity", 1.0f);
    renderer->GetMaterial().SetFloat("_Emission", 3.0f);
  }
}

void PlugLine::SwitchOffLine() {
  if (engine::LineRenderer* renderer = line.Get()) {
    renderer->GetMaterial().SetFloat("_Opacity", 0.3f);
    renderer->GetMaterial().SetFloat("_Emission", 0.0f);
  }
}

void PlugLine::OnDisable() {
  StartPoint = nullptr;
  EndPoint = nullptr;
}

}  // namespace game
