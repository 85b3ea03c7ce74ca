#include "game/ui/UILevelTimeSlider.h"

namespace game {

void UILevelTimeSlider::Awake() {}
void UILevelTimeSlider::LShow() {}

}  // namespace game
