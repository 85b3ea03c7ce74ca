/*
 * Wraps TextureTools with the component's own size: TextureMul composes and parks the target in
 * m_Rt, and GetResultTexture runs it, copies the pixels out and returns the target to the pool.
 */
#include "game/visual/TextureMultiply.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Texture2D.h"
#include "game/visual/TextureTools.h"

namespace game {

std::shared_ptr<engine::RenderTexture> TextureMultiply::TextureMul(
    const engine::Texture2D* baseTexture, const engine::Texture2D* overTexture) {
  *m_Rt = TextureTools::TextureMul(baseTexture, overTexture, m_RtWidth, m_RtHeight);
  return *m_Rt;
}

std::shared_ptr<engine::Texture2D> TextureMultiply::GetResultTexture(
    const engine::Texture2D* baseTexture, const engine::Texture2D* overTexture) {
  const std::shared_ptr<engine::RenderTexture> target = TextureMul(baseTexture, overTexture);
  // Null comes back without an engine or with a size below 1.
  if (!target) return nullptr;
  std::shared_ptr<engine::Texture2D> result = TextureTools::RenderTextureToTexture2D(target);
  // Released only after the pixels were read, since the pool may reuse it.
  if (engine::Engine* running = GetEngine())
    engine::RenderTexturePool::Of(*running).ReleaseTemporary(target);
  m_Rt->reset();
  return result;
}

}  // namespace game
