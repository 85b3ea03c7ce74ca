#pragma once
// The panel that closes a won normal level: names it, pays its coins (twice
// after a rewarded advert) with a coin flight, reports the result, gives the
// review prompt its chance, may show an interstitial and loads the next level.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILevelSuccess : public BaseUIManager {
  COMPONENT_TYPE(UILevelSuccess)

 public:
  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<engine::Button> nextLevelADBtn;
  engine::Ref<engine::Text> levelTitleText;
  engine::Ref<engine::Text> earnMoneyText;
  /// Coins earned in this level, computed when the panel shows.
  std::int32_t levelMoney = 0;

  void Awake() override;
  void LShow() override;
  /// Takes the coins and goes on.
  virtual void NextLevel();
  /// Watches a rewarded video for twice the coins and goes on.
  void NextLevelAD();
};

}  // namespace game
