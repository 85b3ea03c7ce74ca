#pragma once
// Fixed direction tables as a scene singleton: for each move direction its
// unit step on the ground plane and the Euler rotation (degrees) that faces
// it. Filled once when the singleton wakes. UpOrRight has no entry in either
// table: look it up with find, not with at.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include <map>

#include "engine/core/Math.h"
#include "game/common/MoveDirectionEnum.h"
#include "game/core/SingletonManager.h"

namespace game {

class DicManager : public SingletonManager<DicManager> {
  COMPONENT_TYPE(DicManager)
 public:
  /// Unit step of each direction.
  std::map<MoveDirectionEnum, engine::Vec3> DirectionDic;
  /// Euler rotation, in degrees, facing each direction.
  std::map<MoveDirectionEnum, engine::Vec3> RotationDic;

  /// Registers the singleton, then fills the tables.
  void Awake() override;
};

}  // namespace game
