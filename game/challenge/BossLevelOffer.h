#pragma once
// Decides when the boss offer appears: after the first win of every
// `offerEvery`-th normal level (5, 10, 15, ... by default), once the next
// normal level is on screen and being played, and only when the level
// manager lists boss levels. A replayed win offers nothing. The offer itself
// is the boss panel: play the boss level, or pass it by.

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

struct LevelEndInfo;

class BossLevelOffer : public engine::Component {
  COMPONENT_TYPE(BossLevelOffer)

 public:
  /// Every how many normal levels a boss level is offered.
  std::int32_t offerEvery = 5;

  /// Listens for finished levels.
  void Start() override;
  /// Shows a due offer once the next normal level is being played.
  void Update() override;

  /// Notes an offer when a first win of a qualifying normal level comes in.
  void OnLevelEnd(LevelEndInfo& info);
  /// Whether an offer waits to be shown.
  bool OfferDue() const { return due_; }

 private:
  bool due_ = false;
};

}  // namespace game
