#pragma once
// A row of star pictures, each with the particle burst that lights it. The
// stars start dimmed; ShowStar lights them one by one, burst first, 0.7 s
// apart. Stars and bursts are kept as pairs, so a star without a burst still
// lights in its turn and never borrows its neighbour's.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/tween/RoutineHandle.h"

namespace engine {
class Image;
class ParticleSystem;
class Routine;
}  // namespace engine

namespace game {

class Star : public engine::Component {
  COMPONENT_TYPE(Star)

 public:
  /// The star pictures, in row order.
  std::vector<engine::Ref<engine::Image>> stars;
  /// The burst of each star, by the same index; none where a star has none.
  std::vector<engine::Ref<engine::ParticleSystem>> starParts;

  void Awake() override;
  void Start() override;

  /// Dims every star.
  void Init();
  /// Lights the first `count` stars one after another (at most as many as there are).
  void ShowStar(int count);

 private:
  engine::Routine LightStars(int count);
  engine::ResetOnCopy<engine::RoutineHandle> lighting_;
};

}  // namespace game
