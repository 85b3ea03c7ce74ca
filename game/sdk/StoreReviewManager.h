#pragma once
// Asks the store once for its review dialog after enough won levels. Each
// opening of the success panel is a chance; after maxLevelCount chances the
// next one stores that the prompt was started (before the flow runs, so it is
// never asked again whatever the store answers) and runs the store's two-step
// review flow as a routine on this component.

#include <cstdint>

#include "engine/tween/Routine.h"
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
  /// The store's review flow: request, then launch.
  engine::Routine IE_Review();
};

}  // namespace game
