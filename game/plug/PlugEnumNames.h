#pragma once
// The names scene files and dumps use for the plug puzzle's enumerations. Kept
// apart from the enumerations themselves so that the file codec (and its JSON
// header) reaches only the code that reads or writes files.

#include "engine/fields/EnumNames.h"
#include "game/rules/HoleType.h"
#include "game/plug/PlugCollisionState.h"
#include "game/plug/PlugMatchState.h"
#include "game/plug/PlugState.h"
#include "game/rules/PlugType.h"

ENUM_NAMES(game::HoleType, {game::HoleType::Two, "Two"}, {game::HoleType::Three, "Three"},
           {game::HoleType::Four, "Four"})
ENUM_NAMES(game::PlugState, {game::PlugState::Off, "Off"}, {game::PlugState::On, "On"})
ENUM_NAMES(game::PlugType, {game::PlugType::Normal, "Normal"},
           {game::PlugType::PowerStrip, "PowerStrip"})
ENUM_NAMES(game::PlugMatchState, {game::PlugMatchState::No, "No"},
           {game::PlugMatchState::Yes, "Yes"})
ENUM_NAMES(game::PlugCollisionState, {game::PlugCollisionState::No, "No"},
           {game::PlugCollisionState::Yes, "Yes"})
