#pragma once
// Challenge progress and lives; a placeholder until challenge mode is built.

#include "game/core/BaseFuncManager.h"

namespace game {

class ChallengeManager : public BaseFuncManager {
  COMPONENT_TYPE(ChallengeManager)
};

}  // namespace game
