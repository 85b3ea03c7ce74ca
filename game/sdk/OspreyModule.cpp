/*
 * Supplies the log texts, in the field order of LogTexts, and leaves all behaviour to the base
 * class.
 */
#include "game/sdk/OspreyModule.h"

namespace game {

OspreyModule::OspreyModule()
    : DevelopMoudle(LogTexts{"OspreyModule:Init", "OspreyModule:", "LevelRestart",
                             "OspreyModule:GetConfigValue:", "OspreyModule:GetConfigValue:",
                             "OspreyModule: GetConfigValue:"}) {}

}  // namespace game
