#pragma once
// Colours the trail renderer on its node with a two-colour fade: the start
// colour at the head, the end colour at the tail, fully opaque at the head and
// fully clear at the tail whatever the colours' own alpha. The trail gets a
// material of its own on the sprite shader when the component is created, and
// the fade is applied again whenever a colour is set.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class TrailRender : public engine::Component {
  COMPONENT_TYPE(TrailRender)

 public:
  /// The shader the trail's own material is made with.
  static constexpr const char* kShader = "Sprites/Default";

  /// Takes the node's trail renderer, gives it its material and applies the colours.
  void Awake() override;

  /// The colour at the trail's head.
  const engine::Color& StartColor() const { return startColor_; }
  /// Sets the head colour and applies the fade.
  void SetStartColor(const engine::Color& color);
  /// The colour at the trail's tail.
  const engine::Color& EndColor() const { return endColor_; }
  /// Sets the tail colour and applies the fade.
  void SetEndColor(const engine::Color& color);

  /// The trail renderer coloured, or null.
  engine::TrailRenderer* Trail() const { return trail_.Get(); }

 private:
  void ApplyColors();

  engine::Color startColor_{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color endColor_{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::TrailRenderer> trail_;
};

}  // namespace game
