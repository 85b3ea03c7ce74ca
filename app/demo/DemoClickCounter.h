#pragma once
// Counts clicks on a button, shows the count on a label and keeps it in the
// preferences under "DemoClicks", so a restart shows the same count.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"

namespace app {

class DemoClickCounter : public engine::Component {
  COMPONENT_TYPE(DemoClickCounter)
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::TextGraphic> label;

  /// Reads the stored count and listens to the button.
  void Start() override;

 private:
  void Show();
  int clicks_ = 0;
};

}  // namespace app
