#include "game/ui/PropModel.h"

namespace game {

void PropModel::Show() {}
void PropModel::Hide() {}
void PropModel::AdBtnAction(std::function<void()> /*action*/) {}

}  // namespace game
