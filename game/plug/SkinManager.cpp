/*
 * Picks the pin or hole material for a plug's layout from the fields set on this manager, with the
 * two-pin set as the fallback.
 */
#include "game/plug/SkinManager.h"

namespace game {

std::shared_ptr<engine::Material> SkinManager::GetPinFacadeByHoleType(HoleType holeType) const {
  if (holeType == HoleType::Four) return FourPin;
  if (holeType == HoleType::Three) return ThreePin;
  return TwoPin;
}

std::shared_ptr<engine::Material> SkinManager::GetHoleByHoleType(HoleType holeType) const {
  if (holeType == HoleType::Four) return FourHole;
  if (holeType == HoleType::Three) return ThreeHole;
  return TwoHole;
}

}  // namespace game
