#pragma once
// A floor tile of a level template that names its grid prop; configuration only.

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
