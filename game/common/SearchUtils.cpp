/*
 * Applies a layer to a whole subtree, recolours materials, and provides two coroutines that wait
 * and then act once. The coroutines take their arguments by value, so these live in the
 * coroutine's own frame and stay valid across the wait.
 */
#include "game/common/SearchUtils.h"

#include "engine/core/Log.h"
#include "engine/tween/Wait.h"

namespace game {

void SearchUtils::ChangeLayer(engine::Node& node, int layer) {
  for (const auto& child : node.Children()) ChangeLayer(*child, layer);
  node.SetLayer(layer);
}

void SearchUtils::ChangeMatsColor(std::span<engine::Material* const> mats,
                                  const engine::Color& color) {
  if (mats.empty()) {
    engine::Log::Error("The Materials is Null!!!");
    return;
  }
  for (engine::Material* mat : mats)
    if (mat) ChangeMatColor(*mat, color);
}

void SearchUtils::ChangeMatColor(engine::Material& mat, const engine::Color& color) {
  mat.SetColor(engine::Material::kBaseColor, color);
}

engine::Routine SearchUtils::DelayHideRoutine(engine::Ref<engine::ParticleSystem> particleSystem) {
  if (!particleSystem) co_return;
  // The duration is read once, before the wait begins, so a later change to it does not move the
  // moment of hiding. The handle is resolved again afterwards because the system may be destroyed
  // meanwhile.
  co_await engine::Wait::Seconds(particleSystem->main.duration);
  if (engine::ParticleSystem* system = particleSystem.Get()) system->GetNode().SetActive(false);
}

engine::Routine SearchUtils::DelayFunc(float delayTime, std::function<void()> callback) {
  co_await engine::Wait::Seconds(delayTime);
  if (callback) callback();
}

}  // namespace game
