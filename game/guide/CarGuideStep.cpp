/*
 * Ties one plug to the guide. Start subscribes to pointer presses and releases, which hide and
 * show the shared hand, then joins the manager's list; the manager later calls SetHandPos when
 * this step is at the front.
 */
#include "game/guide/CarGuideStep.h"

#include "engine/events/EventBus.h"
#include "game/core/BallOnMouseDown.h"
#include "game/core/BallOnMouseUp.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideManager.h"

namespace game {

void CarGuideStep::Start() {
  GuideManager* manager = GuideManager::Instance();
  if (!manager) {
    engine::Log::Error("CarGuideStep on \"" + GetNode().Path() +
                       "\": no GuideManager in the scene; this step is not shown");
    return;
  }
  if (GuideHand* hand = manager->guidHand.Get()) ballGuide = hand->NodePtr();
  if (engine::EventBus* bus = engine::EventBus::FindOf(*this)) {
    bus->Register<BallOnMouseDown>(
        [](BallOnMouseDown&) {
          if (GuideManager* guide = GuideManager::Instance()) guide->SetGuidHandActive(false);
        },
        *this);
    bus->Register<BallOnMouseUp>(
        [](BallOnMouseUp&) {
          if (GuideManager* guide = GuideManager::Instance()) guide->SetGuidHandActive(true);
        },
        *this);
  }
  // Comes last because the step that completes the level's count starts the guide's countdown.
  manager->AddStep(this);
}

void CarGuideStep::SetHandPos() {
  GuideManager* manager = GuideManager::Instance();
  GuideHand* hand = manager ? manager->guidHand.Get() : nullptr;
  if (!hand) return;
  hand->GetNode().SetActive(true);
  GuideHand::isSet = true;
  // Placing follows SetActive because enabling the hand can put it back on its previous start
  // point; this call then replaces that point with this plug's.
  hand->SetRectPos(GetNode(), stickGuideDir);
}

}  // namespace game
