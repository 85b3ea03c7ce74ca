#pragma once
// The local stand-in for the store's review flow. Each step completes in the
// routine phase of the frame after it was asked for, with the outcome set for
// that step (success unless a test set an error). It counts requests and
// launches and remembers the review information each launch was given.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ReviewService.h"

namespace engine {

class ReviewServiceStandIn : public ReviewService {
 public:
  explicit ReviewServiceStandIn(Engine& engine);

  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override;

  /// Makes later requests fail with `error`, or succeed with none.
  void SetRequestError(std::optional<std::string> error) { requestError_ = std::move(error); }
  /// Makes later launches fail with `error`, or succeed with none.
  void SetLaunchError(std::optional<std::string> error) { launchError_ = std::move(error); }

  int RequestCount() const { return requestCount_; }
  /// The review information of every launch, oldest first.
  const std::vector<std::string>& Launches() const { return launches_; }

  /// Completes the steps asked for in earlier frames.
  void RoutinePhase() override;

 private:
  struct Pending {
    std::int64_t queuedFrame;
    std::shared_ptr<ReviewOperation> operation;
    std::optional<std::string> error;
    std::string reviewInfo;
  };

  Engine& engine_;
  std::optional<std::string> requestError_;
  std::optional<std::string> launchError_;
  int requestCount_ = 0;
  std::vector<std::string> launches_;
  std::vector<Pending> pending_;
};

}  // namespace engine
