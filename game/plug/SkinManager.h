#pragma once
// The scene's materials and tints for the plug puzzle: the looks of a plug by
// state (pressed, matched, wrong socket, plugged in, winning), the pin heads
// and socket holes by layout, and the material lists of the template's props.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/core/SingletonManager.h"
#include "game/rules/HoleType.h"

namespace game {

class SkinManager : public SingletonManager<SkinManager> {
  COMPONENT_TYPE(SkinManager)

 public:
  /// A plugged-in plug.
  std::shared_ptr<engine::Material> switchColor;
  /// Base of the pressed, matched, error and win looks of a plug.
  std::shared_ptr<engine::Material> initColor;
  /// Tint of a plug over a socket it fits.
  engine::Color turnOnColor{0.2f, 0.9f, 0.3f, 1.0f};
  /// Tint of a plug over a socket it does not fit.
  engine::Color errorColor{0.95f, 0.2f, 0.2f, 0.7f};
  /// Pin heads by layout.
  std::shared_ptr<engine::Material> TwoPin;
  std::shared_ptr<engine::Material> ThreePin;
  std::shared_ptr<engine::Material> FourPin;
  /// Socket holes by layout.
  std::shared_ptr<engine::Material> TwoHole;
  std::shared_ptr<engine::Material> ThreeHole;
  std::shared_ptr<engine::Material> FourHole;
  /// Not used.
  std::shared_ptr<engine::Material> colofulColor;
  /// Used only by the template's props.
  std::vector<std::shared_ptr<engine::Material>> passengerColors;
  std::vector<std::shared_ptr<engine::Material>> wallColors;
  std::vector<std::shared_ptr<engine::Material>> smallCarColors;
  std::vector<std::shared_ptr<engine::Material>> midCarColors;
  std::vector<std::shared_ptr<engine::Material>> largeCarColors;

  /// The pin-head material of a layout (Two for anything unknown).
  std::shared_ptr<engine::Material> GetPinFacadeByHoleType(HoleType holeType) const;
  /// The hole material of a layout (Two for anything unknown).
  std::shared_ptr<engine::Material> GetHoleByHoleType(HoleType holeType) const;
};

}  // namespace game
