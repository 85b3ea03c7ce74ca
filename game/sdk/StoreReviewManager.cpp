/*
 * Decides whether an opening leads to the store's review prompt and runs that prompt. Two stored
 * integers carry the state between sessions: a flag that the prompt was started and a count of
 * chances. The flag is checked first, so the count stops changing once the prompt has started.
 */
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

// With maxLevelCount at 8, the first eight calls read 0 to 7, store 1 to 8 and return false. The
// ninth reads 8 and returns true without storing.
bool StoreReviewManager::CheckLevelCount() {
  const int count = DataStorage::GetInt(NameCode::ShowAppReviewLevelCount, 0);
  if (count >= maxLevelCount) return true;
  DataStorage::SaveInt(NameCode::ShowAppReviewLevelCount, count + 1);
  engine::Log::Info("CheckLevelCount:" + std::to_string(count + 1));
  return false;
}

engine::Routine StoreReviewManager::IE_Review() {
  // The operations live in this frame; the waits only look at them. Waits are
  // named locals: temporaries inside a co_await expression are not safe with
  // every compiler we build with.
  engine::ReviewService& store = engine::ReviewService::Of(OwnEngine());
  std::shared_ptr<const engine::ReviewOperation> request = store.RequestReviewFlow();
  const engine::ReviewOperation* asked = request.get();
  engine::Wait requested = engine::Wait::Until([asked] { return asked->done; });
  co_await requested;
  // reviewInfo is used only after a request without error. A failed one ends the routine without a
  // log line.
  if (request->error) co_return;
  std::shared_ptr<const engine::ReviewOperation> launch =
      store.LaunchReviewFlow(request->reviewInfo);
  const engine::ReviewOperation* launching = launch.get();
  engine::Wait launched = engine::Wait::Until([launching] { return launching->done; });
  co_await launched;
  if (!launch->error) engine::Log::Info("open review over !");
}

}  // namespace game
