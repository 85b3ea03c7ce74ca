#pragma once
// Class-wide texture helpers for tools: composing an overlay onto a base
// picture in a temporary render target, and turning render targets and
// textures into readable pixel textures. Every result is a new texture the
// caller owns; a target returned by TextureMul is the caller's to read and
// then give back to the engine's pool. A missing texture or engine is
// reported in the log and gives no result (or leaves that layer out).

#include <memory>

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace game {

class TextureTools {
 public:
  /// Composes `overTexture` at its own size onto `baseTexture` stretched over a
  /// width x height temporary target, both from the top-left; null without an engine
  /// or with a size below 1.
  static std::shared_ptr<engine::RenderTexture> TextureMul(const engine::Texture2D* baseTexture,
                                                           const engine::Texture2D* overTexture,
                                                           int width, int height);
  /// A new ARGB32 texture holding every pixel of the target; null for no target.
  static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2D(
      const std::shared_ptr<engine::RenderTexture>& renderTexture);
  /// A pixel copy of `source` of the same size and format; null (with "Texture is null") for none.
  static std::shared_ptr<engine::Texture2D> CreateTextureBySetGetPixels(
      const engine::Texture2D* source);
  /// A new RGBA32 texture of `texture`'s pixels, copied through a temporary target.
  static std::shared_ptr<engine::Texture2D> TextureToTexture2D(const engine::Texture2D* texture);
  /// A new RGBA32 texture of a render target's pixels.
  static std::shared_ptr<engine::Texture2D> TextureToTexture2D(
      const std::shared_ptr<engine::RenderTexture>& texture);

  /// Draws `baseTexture` over the whole target and `overTexture` at its own size
  /// from the top-left, each under a top-left pixel projection, then makes no
  /// target active (the shared step of TextureMul and TextureMultiply).
  static void Compose(const std::shared_ptr<engine::RenderTexture>& target,
                      const engine::Texture2D* baseTexture, const engine::Texture2D* overTexture);
};

}  // namespace game
