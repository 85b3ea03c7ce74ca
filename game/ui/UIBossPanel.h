#pragma once
// Offers a boss level with its reward, or lets the player pass it by (the
// boss counter moves on without the level being played). BossLevelOffer
// shows it after certain normal wins; the boss success panel pays the reward
// shown here. It hides itself without clearing ShowIng.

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
  /// Plays the offered boss level.
  void Play();
  /// Passes the boss level by and goes on with the current normal level.
  void Nothanks();
  /// Escape takes the panel's way on, as its button would.
  bool Back() override;

 private:
  void SetButtons(bool interactable);
};

}  // namespace game
