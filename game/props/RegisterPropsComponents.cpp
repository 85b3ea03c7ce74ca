/*
 * Binds the configurable fields of each component type to the names they are known by, with one
 * chained registration per type, all written into the registry the caller passes in; no component
 * is created and no field is read here.
 */
#include "game/props/RegisterPropsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/props/BrokenBrick.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/EndLineParent.h"
#include "game/props/GridManager.h"
#include "game/props/MultiplyFloor.h"
#include "game/props/WaitingArea.h"

namespace game {

void RegisterPropsComponents(engine::ComponentRegistry& registry) {
  // Each name is a literal apart from its member pointer, so renaming a member does not rename the
  // field in the registry.
  registry.Register<GridManager>()
      .Field("W", &GridManager::W)
      .Field("H", &GridManager::H)
      .Field("positionType", &GridManager::positionType);
  registry.Register<CollisonBaseModel>()
      .Field("collisionType", &CollisonBaseModel::collisionType)
      .Field("moveDirection", &CollisonBaseModel::moveDirection)
      .Field("propValue", &CollisonBaseModel::propValue);
  registry.Register<EndLineParent>()
      .Field("breakValue", &EndLineParent::breakValue)
      .Field("wallMaterial", &EndLineParent::wallMaterial);
  registry.Register<BrokenBrick>()
      .Field("animationTime", &BrokenBrick::animationTime)
      .Field("burstSpeed", &BrokenBrick::burstSpeed);
  registry.Register<MultiplyFloor>().Field("collision", &MultiplyFloor::collision);
  registry.Register<WaitingArea>().Field("Locked", &WaitingArea::Locked);
}

}  // namespace game
