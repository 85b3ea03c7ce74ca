#include "game/levels/LevelMessage.h"

namespace game {

void LevelMessage::Awake() {}
void LevelMessage::Start() {}
void LevelMessage::SetLevelStep(LevelStep& /*levelStep*/) {}
void LevelMessage::NextGuide(GuideStep* /*guideStep*/) {}
void LevelMessage::DelayFail(const std::string& /*msg*/) {}
void LevelMessage::CancelMove() {}
void LevelMessage::SetLastMoveCar() {}
void LevelMessage::NextPart() {}
void LevelMessage::NextPart(int /*index*/) {}

}  // namespace game
