#pragma once
// A floor tile of a level template that names its grid prop; configuration only.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/CollisonBaseModel.h"

namespace game {

class MultiplyFloor : public engine::Component {
  COMPONENT_TYPE(MultiplyFloor)

 public:
  engine::Ref<CollisonBaseModel> collision;
};

}  // namespace game
