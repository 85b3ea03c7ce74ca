#pragma once
// The kinds of vibration the haptics service plays, by the numbers game code passes.

#include "engine/fields/EnumNames.h"

namespace engine {

enum class HapticTypes {
  Selection = 0,
  LightImpact = 1,
  MediumImpact = 2,
  HeavyImpact = 3,
  Success = 4,
  Warning = 5,
  Failure = 6
};

}  // namespace engine

ENUM_NAMES(engine::HapticTypes, {engine::HapticTypes::Selection, "Selection"},
           {engine::HapticTypes::LightImpact, "LightImpact"},
           {engine::HapticTypes::MediumImpact, "MediumImpact"},
           {engine::HapticTypes::HeavyImpact, "HeavyImpact"},
           {engine::HapticTypes::Success, "Success"}, {engine::HapticTypes::Warning, "Warning"},
           {engine::HapticTypes::Failure, "Failure"})
