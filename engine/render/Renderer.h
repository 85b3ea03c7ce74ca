#pragma once
// Base of every component that puts something on screen (meshes, lines,
// trails, particles, 3D text). A renderer names a shared material asset
// (`sharedMaterial`, what scene files set) and draws with its own copy of it
// once anything asks for GetMaterial(): changes made through that copy stay
// with this renderer, so recolouring one plug never recolours another. The
// render service calls Simulate and Gather once per frame on every renderer
// that is enabled on an active node; nothing here draws. Renderers join the
// render service when enabled and leave it when disabled, so subclasses hook
// OnRendererEnable/OnRendererDisable instead of OnEnable/OnDisable.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderFrame;

/// Frame times a simulated renderer may advance by.
struct FrameTime {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
};

class Renderer : public Component {
 public:
  Renderer() = default;
  /// A copy takes its own copy of an own material, never the original's.
  Renderer(const Renderer& other);
  ~Renderer() override = default;

  /// The material asset; shared with every renderer that names it.
  std::shared_ptr<Material> sharedMaterial;
  /// Among things at the same depth, higher orders draw later (on top).
  int sortingOrder = 0;

  /// This renderer's own material, copied from sharedMaterial on first use
  /// (a default "Standard" material when there is none).
  Material& GetMaterial();
  /// Gives the renderer another material; it draws with a copy of it as soon
  /// as GetMaterial is asked for, so the asset itself is never changed.
  void SetMaterial(std::shared_ptr<Material> material);
  /// Whether GetMaterial has made an own copy for the current sharedMaterial.
  bool HasOwnMaterial() const;
  /// What the frame draws with: the own copy when there is one, else the asset.
  std::shared_ptr<const Material> DrawMaterial() const;

  /// Advances simulated state (particles, trail points) by one frame.
  virtual void Simulate(const FrameTime& /*time*/) {}
  /// Adds what this renderer draws this frame.
  virtual void Gather(RenderFrame& frame) const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// After the renderer has joined the frame (what OnEnable is to other components).
  virtual void OnRendererEnable() {}
  /// After the renderer has left the frame (what OnDisable is to other components).
  virtual void OnRendererDisable() {}

 private:
  std::shared_ptr<Material> own_;
  std::shared_ptr<Material> ownSource_;  // the sharedMaterial `own_` was copied from
};

}  // namespace engine
