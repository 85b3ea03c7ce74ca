#pragma once
// A set of walls that can frame the camera: Init measures the walls below it,
// puts a "CameraTarget" node beside the set at their middle (shifted along z)
// and queues it with a view size for the main camera's level parts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class CollisonBaseModel;

class WallParent : public engine::Component {
  COMPONENT_TYPE(WallParent)

 public:
  /// The walls below the set (active nodes), gathered by Init.
  std::vector<engine::Ref<CollisonBaseModel>> walls;
  /// Extent of the wall positions.
  float minX = 0.0f;
  float maxX = 0.0f;
  float minZ = 0.0f;
  float maxZ = 0.0f;
  /// Shift of the camera target along z.
  float offsetZ = -1.0f;
  /// Margin added to the width for the view size.
  float offsetCamera = 4.0f;
  /// A second shift along z.
  float wallOffsetZ = 0.0f;
  /// The camera target Init made.
  engine::Ref<engine::Node> carmeraTarget;

  /// Measures the walls and queues a camera target that frames them.
  void Init();
  /// The view size the walls ask for.
  float ViewSize() const { return (maxX - minX + offsetCamera) * 2.5f; }
};

}  // namespace game
