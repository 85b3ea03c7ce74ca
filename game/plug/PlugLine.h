#pragma once
// The cable of one plug: a line from the plug to its device through points of
// a quadratic Bezier curve laid flat on the table (y = 0), so the cable stays
// down while the plug is lifted. It leaves the plug backwards and swings over
// to the device; it glows while the plug is powered and is dim otherwise.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

class PlugLine : public engine::Component {
  COMPONENT_TYPE(PlugLine)

 public:
  /// The line renderer on this node, found by Init.
  engine::Ref<engine::LineRenderer> line;
  /// Number of sampled points.
  float pointCount = 50.0f;
  /// The plug's node.
  engine::Ref<engine::Node> StartPoint;
  /// Kept by the three-point Init only; the drawing does not use it.
  engine::Vec3 CtrlPoint{0.0f};
  /// The device's node.
  engine::Ref<engine::Node> EndPoint;

  /// Ties the cable to its two ends and shows it unpowered.
  void Init(engine::Node* startPoint, engine::Node* endPoint);
  /// Only stores the three values.
  void Init(engine::Node* startPoint, const engine::Vec3& ctrlPoint, engine::Node* endPoint);
  /// Recomputes the cable's points from where its ends are now.
  void UpdateLine();
  /// The powered look.
  void SwitchOnLine();
  /// The unpowered look.
  void SwitchOffLine();

  /// A hidden cable lets go of its ends.
  void OnDisable() override;

 private:
  std::vector<engine::Vec3> points_;  // reused, so a moving plug allocates nothing
};

}  // namespace game
