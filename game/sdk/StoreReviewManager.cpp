#include "game/sdk/StoreReviewManager.h"

namespace game {

void StoreReviewManager::OpenReview() {}
bool StoreReviewManager::CheckShowReview() {
  return {};
}
bool StoreReviewManager::CheckLevelCount() {
  return {};
}

}  // namespace game
