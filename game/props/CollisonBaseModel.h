#pragma once
// A grid prop (wall, end-line cube, coin box...): when enabled it marks the
// cell it stands on in the occupancy grid and from then on claims it again
// every frame the grid asks, so a cell freed under it is taken back unless
// the prop is gone or switched off. It also follows the traffic-light signal. Enabling it
// again recomputes its cell; its two registrations are made once and end with
// its node.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ResetOnCopy.h"
#include "game/common/MoveDirectionEnum.h"
#include "game/core/TrafficLightType.h"
#include "game/props/CollisionType.h"
#include "game/props/GridModel.h"

namespace game {

struct TrafficLight;
struct UpdateGrid;

class CollisonBaseModel : public engine::Component {
  COMPONENT_TYPE(CollisonBaseModel)

 public:
  /// The kind of prop.
  CollisionType collisionType = CollisionType::Wall;
  /// The prop's cells; made when the prop is enabled.
  std::optional<GridModel> gridModel;
  /// Configured direction; no behaviour here.
  MoveDirectionEnum moveDirection = MoveDirectionEnum::Up;
  /// A value given by the prop's holder (an end line's break value).
  std::int32_t propValue = 0;
  /// The last traffic-light signal, Go when enabled.
  TrafficLightType lightType = TrafficLightType::Go;

  /// Marks the prop's cell and listens to the grid and the traffic lights.
  void OnEnable() override;
  /// Resets the light and builds the cells of the prop.
  virtual void Init();
  /// Claims the prop's cells again.
  void ResetGrid(UpdateGrid& record);
  /// Copies the traffic-light signal.
  void SendTrafficLight(TrafficLight& record);

 private:
  engine::ResetOnCopy<bool> registered_;
};

}  // namespace game
