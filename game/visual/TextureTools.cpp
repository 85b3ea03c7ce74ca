/*
 * Composes and copies textures by way of render targets borrowed from the running engine's pool.
 * TextureMul borrows a target and lets Compose draw the base and then the overlay into it, while
 * the conversion methods end in ReadWhole, which copies a target's pixels into a new texture.
 * CreateTextureBySetGetPixels alone needs no engine, as it copies pixel data directly. The pool's
 * active target is shared state: drawing a layer leaves it null, whereas reading puts the earlier
 * one back.
 */
#include "game/visual/TextureTools.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

constexpr int kCompositionDepthBits = 16;
constexpr int kCopyDepthBits = 32;

/// The running engine's target pool, or null when no engine runs.
engine::RenderTexturePool* RunningPool() {
  // Looked up afresh on each call, so no pool pointer outlives its engine in this code.
  engine::Engine* running = engine::Engine::CurrentOrNull();
  return running ? &engine::RenderTexturePool::Of(*running) : nullptr;
}

/// Draws one layer under a top-left pixel projection with the target active.
void DrawLayer(engine::RenderTexturePool& pool,
               const std::shared_ptr<engine::RenderTexture>& target,
               const engine::Texture2D& texture, const engine::RenderTextureRect& rect) {
  // The target has to be active before anything is drawn, and it is made inactive again below so
  // that later drawing does not land in it.
  pool.SetActive(target);
  target->PushMatrix();
  // Bottom is the height and top is 0, so y grows downward and one unit is one pixel. On a 512 x
  // 512 target, a 128 x 64 overlay at 0, 0 covers x 0 to 128 and y 0 to 64 in the top-left corner.
  // The push and pop around it keep this projection from reaching other drawing.
  target->LoadPixelMatrix(0.0f, static_cast<float>(target->Width()),
                          static_cast<float>(target->Height()), 0.0f);
  target->DrawTexture(rect, texture);
  target->PopMatrix();
  pool.SetActive(nullptr);
}

/// Reads a whole target into a new texture of the given format, keeping the active target.
std::shared_ptr<engine::Texture2D> ReadWhole(engine::RenderTexturePool& pool,
                                             const std::shared_ptr<engine::RenderTexture>& target,
                                             engine::TextureFormat format) {
  auto result = std::make_shared<engine::Texture2D>(target->Width(), target->Height());
  result->format = format;
  // Remembered because the read works on the active target; without restoring it, a caller in the
  // middle of drawing would lose its own target.
  const std::shared_ptr<engine::RenderTexture> previous = pool.Active();
  pool.SetActive(target);
  pool.ReadPixels(*result, 0, 0, target->Width(), target->Height(), 0, 0);
  pool.SetActive(previous);
  return result;
}

}  // namespace

void TextureTools::Compose(const std::shared_ptr<engine::RenderTexture>& target,
                           const engine::Texture2D* baseTexture,
                           const engine::Texture2D* overTexture) {
  engine::RenderTexturePool* running = RunningPool();
  if (!target || !running) return;
  engine::RenderTexturePool& pool = *running;
  const float width = static_cast<float>(target->Width());
  const float height = static_cast<float>(target->Height());
  // The base goes first because it fills the whole target and would cover an overlay drawn before
  // it. A missing layer is logged and skipped, and the other one is still drawn.
  if (baseTexture)
    DrawLayer(pool, target, *baseTexture, engine::RenderTextureRect{0.0f, 0.0f, width, height});
  else
    engine::Log::Error(
        "TextureTools: no base texture to compose; the result has only the "
        "overlay (give a base texture)");
  if (overTexture)
    DrawLayer(pool, target, *overTexture,
              engine::RenderTextureRect{0.0f, 0.0f, static_cast<float>(overTexture->Width()),
                                        static_cast<float>(overTexture->Height())});
  else
    engine::Log::Error(
        "TextureTools: no overlay texture to compose; the result has only the "
        "base (give an overlay texture)");
}

std::shared_ptr<engine::RenderTexture> TextureTools::TextureMul(
    const engine::Texture2D* baseTexture, const engine::Texture2D* overTexture, int width,
    int height) {
  engine::RenderTexturePool* pool = RunningPool();
  if (!pool) return nullptr;
  // The target is handed to the caller without being released here, so giving it back to the pool
  // is the caller's duty.
  std::shared_ptr<engine::RenderTexture> target = pool->GetTemporary(
      width, height, kCompositionDepthBits, engine::RenderTextureFormat::ARGB32, true);
  if (!target) return nullptr;
  Compose(target, baseTexture, overTexture);
  return target;
}

std::shared_ptr<engine::Texture2D> TextureTools::RenderTextureToTexture2D(
    const std::shared_ptr<engine::RenderTexture>& renderTexture) {
  engine::RenderTexturePool* pool = RunningPool();
  // One message serves both causes, a null target and no running engine.
  if (!renderTexture || !pool) {
    engine::Log::Error("TextureTools: no render target to read; nothing was made");
    return nullptr;
  }
  return ReadWhole(*pool, renderTexture, engine::TextureFormat::ARGB32);
}

std::shared_ptr<engine::Texture2D> TextureTools::CreateTextureBySetGetPixels(
    const engine::Texture2D* source) {
  if (!source) {
    engine::Log::Error("Texture is null");
    return nullptr;
  }
  auto copy = std::make_shared<engine::Texture2D>(source->Width(), source->Height());
  copy->format = source->format;
  copy->SetPixels(source->GetPixels());
  return copy;
}

std::shared_ptr<engine::Texture2D> TextureTools::TextureToTexture2D(
    const engine::Texture2D* texture) {
  engine::RenderTexturePool* pool = RunningPool();
  if (!texture || !pool) {
    engine::Log::Error("TextureTools: no texture to copy; nothing was made");
    return nullptr;
  }
  // A target cannot be had with a size below 1, so an empty source is answered before the pool is
  // asked. A 0 x 32 texture gives a 0 x 0 result, not null, which lets callers tell an empty
  // picture from a failure.
  if (texture->Width() == 0 || texture->Height() == 0) {
    auto empty = std::make_shared<engine::Texture2D>(0, 0);
    empty->format = engine::TextureFormat::RGBA32;
    return empty;
  }
  std::shared_ptr<engine::RenderTexture> target =
      pool->GetTemporary(texture->Width(), texture->Height(), kCopyDepthBits);
  if (!target) return nullptr;
  target->Blit(*texture);
  std::shared_ptr<engine::Texture2D> result =
      ReadWhole(*pool, target, engine::TextureFormat::RGBA32);
  // Released only once ReadWhole has copied the pixels, since the pool may then lend the target to
  // someone else. The result does not depend on it any more.
  pool->ReleaseTemporary(target);
  return result;
}

std::shared_ptr<engine::Texture2D> TextureTools::TextureToTexture2D(
    const std::shared_ptr<engine::RenderTexture>& texture) {
  engine::RenderTexturePool* pool = RunningPool();
  if (!texture || !pool) {
    engine::Log::Error("TextureTools: no render target to copy; nothing was made");
    return nullptr;
  }
  // Unlike the overload for plain textures, this reads the caller's own target directly, so
  // nothing is borrowed and nothing is released.
  return ReadWhole(*pool, texture, engine::TextureFormat::RGBA32);
}

}  // namespace game
