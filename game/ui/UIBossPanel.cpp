#include "game/ui/UIBossPanel.h"

namespace game {

void UIBossPanel::Start() {}
void UIBossPanel::LShow() {}
void UIBossPanel::Play() {}
void UIBossPanel::Nothanks() {}

}  // namespace game
