/*
 * Builds two lookup tables keyed by move direction once the base class has done its own waking;
 * Left, for instance, gives the step (-1, 0, 0) and a yaw of -90 degrees.
 */
#include "game/common/DicManager.h"

namespace game {

void DicManager::Awake() {
  SingletonManager<DicManager>::Awake();
  DirectionDic = {{MoveDirectionEnum::Up, {0, 0, 1}},
                  {MoveDirectionEnum::Down, {0, 0, -1}},
                  {MoveDirectionEnum::Left, {-1, 0, 0}},
                  {MoveDirectionEnum::Right, {1, 0, 0}}};
  RotationDic = {{MoveDirectionEnum::Up, {0, 0, 0}},
                 {MoveDirectionEnum::Down, {0, 180, 0}},
                 {MoveDirectionEnum::Left, {0, -90, 0}},
                 {MoveDirectionEnum::Right, {0, 90, 0}}};
}

}  // namespace game
