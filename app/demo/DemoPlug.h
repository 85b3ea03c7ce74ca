#pragma once
// A plug of the demo: pressed, it rises; dragged, it follows the pointer over
// the table; released over a socket's trigger, it drops into the socket and
// lights up, elsewhere it slides back home.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace app {

class DemoPlug : public engine::Component {
  COMPONENT_TYPE(DemoPlug)
 public:
  /// Height the plug is carried at.
  float liftHeight = 0.6f;
  /// Colour the plug takes when plugged in.
  engine::Color onColor{0.3f, 0.9f, 0.4f, 1.0f};

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Vec3 home_{0.0f};
  engine::Ref<engine::Node> overSocket_;
  engine::Ref<engine::Node> pluggedInto_;
};

}  // namespace app
