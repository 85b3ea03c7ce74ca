#pragma once
// Composes an overlay onto a base picture at a size set on the component and
// hands back the result as a new texture: the base is stretched over the
// whole size, the overlay drawn at its own size from the top-left corner.
// The composition's render target is kept in m_Rt until the result is read;
// it is then given back to the engine's pool and m_Rt is cleared, since a
// given-back target may be handed to anyone.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace game {

class TextureMultiply : public engine::Component {
  COMPONENT_TYPE(TextureMultiply)

 public:
  /// The render target of the composition not yet read back (a copy starts without one).
  engine::ResetOnCopy<std::shared_ptr<engine::RenderTexture>> m_Rt;
  /// A texture setting kept for the scene; the operations do not use it.
  std::shared_ptr<engine::Texture2D> coverTex;
  /// Size of the composition in pixels.
  std::int32_t m_RtWidth = 512;
  std::int32_t m_RtHeight = 512;

  /// Composes into a temporary target of the component's size, kept in m_Rt.
  std::shared_ptr<engine::RenderTexture> TextureMul(const engine::Texture2D* baseTexture,
                                                    const engine::Texture2D* overTexture);
  /// Composes, reads the result into a new texture and gives the target back.
  std::shared_ptr<engine::Texture2D> GetResultTexture(const engine::Texture2D* baseTexture,
                                                      const engine::Texture2D* overTexture);
};

}  // namespace game
