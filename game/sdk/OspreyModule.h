#pragma once
// The analytics module for the second publisher: the develop module under its
// own log texts ("OspreyModule:..."), with the revive notice logged as
// "LevelRestart". Like it, it runs the ready callback at once inside Init and
// answers configuration questions with the caller's default.

#include "game/sdk/DevelopMoudle.h"

namespace game {

class OspreyModule : public DevelopMoudle {
 public:
  OspreyModule();
};

}  // namespace game
