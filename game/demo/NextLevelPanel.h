#pragma once
// A star-rating reward panel: its stars light up one by one, the reward is a
// random 30 to 49 coins per star, and its button flies the reward into the
// balance and then loads the next level. Hiding the panel dims the stars.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Star;

class NextLevelPanel : public BaseUIManager {
  COMPONENT_TYPE(NextLevelPanel)

 public:
  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<Star> m_Star;
  engine::Ref<engine::Text> earnMoneyText;
  std::int32_t earnMoney = 0;

  void Start() override;
  void LShow() override;
  void LHide() override;

  /// Lights `count` stars and shows the reward they earn.
  void ShowStar(int count);
  /// Flies the reward into the balance, then loads the next level.
  void NextLevel();
  /// Escape takes the panel's way on, as its button would.
  bool Back() override;
};

}  // namespace game
