#pragma once
// Moves an interface hand along a path of marker points, round and round, to
// show the player a gesture: the hand is the child "Hand", the markers the
// active descendants named "Pos" in hierarchy order, whose anchored positions
// are taken on the first frame. One pass takes `moveSpeed` seconds, straight
// from marker to marker; with `isPingPong` the hand goes back and forth
// (1 2 3 2 1 ...), otherwise it starts over at the first marker. The first
// press of the primary pointer button hides the whole helper.
//
// A pass of 0 seconds or less cannot be shown: it is refused with one error
// line and the hand waits on the first marker.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class DrawMove : public engine::Component {
  COMPONENT_TYPE(DrawMove)

 public:
  /// Seconds for one pass along the path.
  float moveSpeed = 0.0f;
  /// Go back and forth instead of restarting.
  bool isPingPong = false;

  /// Finds the hand and the markers.
  void Awake() override;
  /// Records the marker points and starts the motion.
  void Start() override;
  /// Hides the helper on a press.
  void Update() override;

  /// Starts the motion anew when `enable`, then shows or hides the helper.
  void Enable(bool enable);

  /// The hand being moved, or null.
  engine::Node* Hand() const { return hand_.Get(); }
  /// The recorded points, in path order.
  const std::vector<engine::Vec3>& Points() const { return points_; }

 private:
  void StartMotion();

  engine::Ref<engine::Node> hand_;
  std::vector<engine::Ref<engine::Node>> markers_;
  std::vector<engine::Vec3> points_;
  bool reported_ = false;
};

}  // namespace game
