#include "game/ui/UIRainBowPanel.h"

#include "engine/events/EventBus.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void UIRainBowPanel::Awake() {
  BaseUIManager::Awake();
  engine::EventBus::Of(*this).Register<RainBow>([this](RainBow& rainBow) { rainBowPlay(rainBow); },
                                                *this);
  rainBowStop();
}

void UIRainBowPanel::Start() {
  // Systems that play when enabled came on after the creation hook stopped
  // them; the celebration waits for a win.
  rainBowStop();
}

void UIRainBowPanel::rainBowPlay(RainBow& /*rainBow*/) {
  for (const auto& particles : rainPartics)
    if (particles) particles->Play();
}

void UIRainBowPanel::rainBowStop() {
  for (const auto& particles : rainPartics)
    if (particles) particles->Stop();
}

}  // namespace game
