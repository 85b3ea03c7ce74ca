/*
 * Plays the store's part with a queue: both steps append an entry and return its unfinished
 * operation, and RoutinePhase later fills in that same object.
 */
#include "engine/services/ReviewServiceStandIn.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

ReviewServiceStandIn::ReviewServiceStandIn(Engine& engine) : engine_(engine) {}

std::shared_ptr<const ReviewOperation> ReviewServiceStandIn::RequestReviewFlow() {
  ++requestCount_;
  auto operation = std::make_shared<ReviewOperation>();
  // The error is copied now, so a later SetRequestError leaves this request's outcome alone. The
  // first request yields "review-info-1".
  pending_.push_back(Pending{engine_.time.FrameCount(), operation, requestError_,
                             "review-info-" + std::to_string(requestCount_)});
  return operation;
}

std::shared_ptr<const ReviewOperation> ReviewServiceStandIn::LaunchReviewFlow(
    const std::string& reviewInfo) {
  launches_.push_back(reviewInfo);
  auto operation = std::make_shared<ReviewOperation>();
  pending_.push_back(Pending{engine_.time.FrameCount(), operation, launchError_, std::string()});
  return operation;
}

void ReviewServiceStandIn::RoutinePhase() {
  const std::int64_t frame = engine_.time.FrameCount();
  std::vector<Pending> later;
  for (auto& p : pending_) {
    // A step queued in frame 7 is kept through frame 7 and completes in the first phase run from
    // frame 8 on.
    if (p.queuedFrame >= frame) {
      later.push_back(std::move(p));
      continue;
    }
    p.operation->error = p.error;
    if (!p.error) p.operation->reviewInfo = p.reviewInfo;
    p.operation->done = true;
  }
  pending_ = std::move(later);
}

}  // namespace engine
