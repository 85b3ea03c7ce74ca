#pragma once
// The HUD over the level: restart and settings buttons of normal levels, the
// exit button of challenge and boss levels, the challenge entry, the move bar
// and the props. Other parts drive its public fields directly.

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/LevelTypeEvent.h"
#include "game/core/SingletonManager.h"
#include "game/core/UnlockNewChallengeLevel.h"
#include "game/core/UpdateMoney.h"
#include "game/ui/PropModel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILevelPanel : public SingletonManager<UILevelPanel> {
  COMPONENT_TYPE(UILevelPanel)

 public:
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> challengeBtn;
  engine::Ref<engine::Node> challengeBtnRedPoint;
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Node> propPanel;
  PropModel addModel;
  PropModel undoModel;
  PropModel nextLevelModel;
  engine::Ref<engine::Text> stepNumText;
  std::vector<engine::Ref<engine::Node>> normalLevelBtns;
  std::vector<engine::Ref<engine::Node>> challengeLevelBtns;
  std::vector<PropModel*> propModels;

  UILevelPanel() = default;
  /// Copies configuration; the prop list is rebuilt at creation.
  UILevelPanel(const UILevelPanel& other);

  void Awake() override;

  void UpdatePropBtn(UpdateMoney& money);
  void ChangeLevelBtns(LevelTypeEvent& levelTypeEvent);
  void SetNormalLevelBtns(bool value);
  void SetChallengeLevelBtns(bool value);
  void UnlockNewChallengeLevel(game::UnlockNewChallengeLevel& challengeLevel);
};

}  // namespace game
