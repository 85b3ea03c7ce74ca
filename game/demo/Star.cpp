#include "game/demo/Star.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Routine.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/Wait.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
const engine::Color kDimmed{0.8f, 0.8f, 0.8f, 0.5f};
const engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kStarInterval = 0.7f;
}  // namespace

void Star::Awake() {
  stars.clear();
  starParts.clear();
  // The row's own picture (its background) is not a star.
  for (engine::Image* image : GetNode().GetComponentsInChildren<engine::Image>()) {
    if (&image->GetNode() == &GetNode()) continue;
    stars.emplace_back(image);
    starParts.emplace_back(image->GetNode().GetComponentInChildren<engine::ParticleSystem>());
  }
}

void Star::Start() {
  // A row shown and lit in one go starts after its lighting began: the stars are
  // dimmed as at every start, but the lighting goes on.
  if (!lighting_->IsRunning()) {
    Init();
    return;
  }
  for (const auto& star : stars)
    if (star) star->SetColor(kDimmed);
}

void Star::Init() {
  lighting_->Stop();
  for (const auto& star : stars)
    if (star) star->SetColor(kDimmed);
}

void Star::ShowStar(int count) {
  lighting_->Stop();
  const int lit = std::clamp(count, 0, static_cast<int>(stars.size()));
  *lighting_ = engine::StartRoutine(*this, LightStars(lit));
}

engine::Routine Star::LightStars(int count) {
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < starParts.size() && starParts[index]) starParts[index]->Play();
    co_await engine::Wait::Seconds(kStarInterval);
    if (index < stars.size() && stars[index]) stars[index]->SetColor(kLit);
  }
}

}  // namespace game
