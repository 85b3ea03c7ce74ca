#include "game/guide/GuideManager.h"

namespace game {

void GuideManager::Init() {}
void GuideManager::AddStep(GuideStep* /*step*/) {}
void GuideManager::NextStep(GuideStep* /*guideStep*/) {}
void GuideManager::SetGuidHandActive(bool /*value*/) {}
void GuideManager::SetTips(const std::string& /*text*/) {}

}  // namespace game
