#pragma once
// The names scene files give the sound kinds ("ClickPlug", "SwitchOn", ...).
// Kept apart from AudioClipType.h so that callers of the audio manager do not
// pull in the file reader.

#include "engine/fields/EnumNames.h"
#include "game/audio/AudioClipType.h"

ENUM_NAMES(
    game::AudioClipType, {game::AudioClipType::VictorBGM, "VictorBGM"},
    {game::AudioClipType::DefaultBgm, "DefaultBgm"},
    {game::AudioClipType::CollectCoin, "CollectCoin"},
    {game::AudioClipType::OnClickBtn, "OnClickBtn"}, {game::AudioClipType::Completed, "Completed"},
    {game::AudioClipType::VictoryCompleted, "VictoryCompleted"},
    {game::AudioClipType::CoinFly, "CoinFly"}, {game::AudioClipType::Unlock, "Unlock"},
    {game::AudioClipType::Driving, "Driving"}, {game::AudioClipType::CarHitDown, "CarHitDown"},
    {game::AudioClipType::HornShort, "HornShort"}, {game::AudioClipType::HornLong, "HornLong"},
    {game::AudioClipType::Fail, "Fail"}, {game::AudioClipType::PeopleFall, "PeopleFall"},
    {game::AudioClipType::ClickPlug, "ClickPlug"}, {game::AudioClipType::SwitchOn, "SwitchOn"})
