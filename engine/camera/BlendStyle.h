#pragma once
// How the brain moves from one virtual camera to the next. "In" is the
// arrival into the new shot, "Out" the departure from the old one; the curves
// themselves are given in BlendDefinition::Weight and docs/cameras.md.

#include "engine/fields/EnumNames.h"

namespace engine {

enum class BlendStyle {
  Cut = 0,
  EaseInOut = 1,
  EaseIn = 2,
  EaseOut = 3,
  HardIn = 4,
  HardOut = 5,
  Linear = 6,
  Custom = 7,
};

}  // namespace engine

ENUM_NAMES(engine::BlendStyle, {engine::BlendStyle::Cut, "Cut"},
           {engine::BlendStyle::EaseInOut, "EaseInOut"}, {engine::BlendStyle::EaseIn, "EaseIn"},
           {engine::BlendStyle::EaseOut, "EaseOut"}, {engine::BlendStyle::HardIn, "HardIn"},
           {engine::BlendStyle::HardOut, "HardOut"}, {engine::BlendStyle::Linear, "Linear"},
           {engine::BlendStyle::Custom, "Custom"})
