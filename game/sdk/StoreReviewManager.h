#pragma once
// Asks the store once for its review dialog after enough won levels; remembers
// in the preferences that it did.

#include <cstdint>

#include "game/core/SingletonManager.h"

namespace game {

class StoreReviewManager : public SingletonManager<StoreReviewManager> {
  COMPONENT_TYPE(StoreReviewManager)

 public:
  /// Chances that pass before the prompt starts.
  std::int32_t maxLevelCount = 8;

  /// The chance the success panel gives each time it opens.
  void OpenReview();
  /// Whether the prompt was started before.
  bool CheckShowReview();
  /// Counts one chance; true once enough have passed.
  bool CheckLevelCount();
};

}  // namespace game
