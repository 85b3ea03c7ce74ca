#include "game/sdk/StoreReviewManager.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/ReviewService.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/Wait.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"

namespace game {

void StoreReviewManager::OpenReview() {
  if (CheckShowReview()) return;
  if (!CheckLevelCount()) return;
  DataStorage::SaveInt(NameCode::ShowAppReview, 1);
  engine::Log::Info("展示应用评价");
  engine::StartRoutine(*this, IE_Review());
}

bool StoreReviewManager::CheckShowReview() {
  const int shown = DataStorage::GetInt(NameCode::ShowAppReview, 0);
  if (shown != 0) return true;
  engine::Log::Info("CheckShowReview:" + std::to_string(shown));
  return false;
}

bool StoreReviewManager::CheckLevelCount() {
  const int count = DataStorage::GetInt(NameCode::ShowAppReviewLevelCount, 0);
  if (count >= maxLevelCount) return true;
  DataStorage::SaveInt(NameCode::ShowAppReviewLevelCount, count + 1);
  engine::Log::Info("CheckLevelCount:" + std::to_string(count + 1));
  return false;
}

engine::Routine StoreReviewManager::IE_Review() {
  engine::ReviewService& store = engine::ReviewService::Of(engine::Engine::Current());
  const std::shared_ptr<const engine::ReviewOperation> request = store.RequestReviewFlow();
  co_await engine::Wait::Until([request] { return request->done; });
  if (request->error) co_return;
  const std::shared_ptr<const engine::ReviewOperation> launch =
      store.LaunchReviewFlow(request->reviewInfo);
  co_await engine::Wait::Until([launch] { return launch->done; });
  if (!launch->error) engine::Log::Info("open review over !");
}

}  // namespace game
