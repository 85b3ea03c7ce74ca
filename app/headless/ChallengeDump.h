#pragma once
// The dump's "challenge" key: lives, countdown, how many easy and hard levels
// are open and the state of every challenge level by name, so that scenario
// checks can read challenge mode without parsing the prefs keys. Scenes
// without challenge mode (the demo) dump no such key.

#include <nlohmann/json_fwd.hpp>

namespace app {

/// Adds dump["challenge"] = {"life", "countdown", "easyUnlocked", "hardUnlocked",
/// "states": {"easy": [...], "hard": [...]}} when the scene runs a ChallengeManager.
void AddChallengeDump(nlohmann::json& dump);

}  // namespace app
