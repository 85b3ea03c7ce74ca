/*
 * Makes the demo's components and their fields known to the registry, listing two here and leaving
 * three to their own Register functions.
 */
#include "app/demo/DemoComponents.h"

#include "app/demo/DemoClickCounter.h"
#include "app/demo/DemoPlug.h"
#include "app/demo/TemplateAction.h"
#include "app/demo/TemplateSceneReset.h"
#include "app/demo/UiParticleImages.h"
#include "engine/fields/ComponentRegistry.h"

namespace app {

void RegisterDemoComponents(engine::ComponentRegistry& registry) {
  // The quoted names are the keys for these fields, independent of the member names.
  registry.Register<DemoClickCounter>()
      .Field("button", &DemoClickCounter::button)
      .Field("label", &DemoClickCounter::label);
  registry.Register<DemoPlug>()
      .Field("liftHeight", &DemoPlug::liftHeight)
      .Field("onColor", &DemoPlug::onColor);
  TemplateAction::Register(registry);
  TemplateSceneReset::Register(registry);
  UiParticleImages::Register(registry);
}

}  // namespace app
