#pragma once
// Offers a boss level with its reward, or lets the player pass it by.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UIBossPanel : public BaseUIManager {
  COMPONENT_TYPE(UIBossPanel)

 public:
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Button> nothanksBtn;
  engine::Ref<engine::Text> levelTitleText;
  engine::Ref<engine::Text> earnMoneyText;
  std::int32_t levelMoney = 150;

  void Start() override;
  void LShow() override;
  void Play();
  void Nothanks();
};

}  // namespace game
