#include "engine/services/ReviewService.h"

#include "engine/core/Engine.h"
#include "engine/services/ReviewServiceStandIn.h"

namespace engine {

ReviewService& ReviewService::Of(Engine& engine) {
  if (ReviewService* existing = engine.FindService<ReviewService>()) return *existing;
  return engine.AddService<ReviewService>(std::make_unique<ReviewServiceStandIn>(engine));
}

}  // namespace engine
