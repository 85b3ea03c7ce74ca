/*
 * Describes three guide component types to a component registry. Each Register call adds a type,
 * and the Field calls chained to it pair a string name with a pointer to the member that holds the
 * value.
 */
#include "game/guide/RegisterGuideComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/CarGuideStep.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideManager.h"

namespace game {

void RegisterGuideComponents(engine::ComponentRegistry& registry) {
  // The names are plain strings that the compiler cannot check against the members, so after a
  // member is renamed its string still holds the old name.
  registry.Register<GuideManager>()
      .Field("guidHand", &GuideManager::guidHand)
      .Field("tips", &GuideManager::tips);
  registry.Register<CarGuideStep>()
      .Field("stepIndex", &CarGuideStep::stepIndex)
      .Field("stickGuideDir", &CarGuideStep::stickGuideDir);
  registry.Register<GuideHand>()
      .Field("rect", &GuideHand::rect)
      .Field("moveDis", &GuideHand::moveDis)
      .Field("targetDisRate", &GuideHand::targetDisRate)
      .Field("startScaleTime", &GuideHand::startScaleTime)
      .Field("startScale", &GuideHand::startScale)
      .Field("toTarGetTime", &GuideHand::toTarGetTime)
      .Field("upScaleTime", &GuideHand::upScaleTime)
      .Field("upScale", &GuideHand::upScale)
      .Field("deltaValue", &GuideHand::deltaValue)
      .Field("levelResFieldView", &GuideHand::levelResFieldView);
}

}  // namespace game
