#pragma once
// Why a level could not be turned into the solver's model: the level, the node
// and what was expected there.

#include <stdexcept>
#include <string>

namespace game {

class LevelModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
