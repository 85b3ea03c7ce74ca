#pragma once
// The store's in-app review flow: ask for a review flow, which yields review
// information or an error; then launch the flow with that information, which
// completes with or without an error. Both steps answer in a later frame on the
// main thread, through the operation they return. The engine holds one as a
// service: ReviewService::Of(engine) gives it, adding the local stand-in
// (ReviewServiceStandIn) when none was installed.

#include <memory>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/services/ReviewOperation.h"

namespace engine {

class Engine;

class ReviewService : public EngineService {
 public:
  /// The review service of an engine; the local stand-in when none was installed.
  static ReviewService& Of(Engine& engine);

  /// Asks the store for a review flow.
  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  /// Launches the review flow with what a request yielded.
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(
      const std::string& reviewInfo) = 0;
};

}  // namespace engine
