/*
 * Lends out render targets and takes them back for reuse. A target moves from the free list, or
 * from a fresh allocation, to the in-use list, and returns to the free list on release. The in-use
 * list is what lets a release tell a target on loan from a foreign or already returned one.
 * ReadPixels copies from whichever target is active into a texture.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

// Creates the pool on first use and finds the same one in the engine's services afterwards.
RenderTexturePool& RenderTexturePool::Of(Engine& engine) {
  if (RenderTexturePool* pool = engine.FindService<RenderTexturePool>()) return *pool;
  return engine.EmplaceService<RenderTexturePool>();
}

std::shared_ptr<RenderTexture> RenderTexturePool::GetTemporary(int width, int height, int depthBits,
                                                               RenderTextureFormat format,
                                                               bool sRGB) {
  if (width <= 0 || height <= 0) {
    Log::Error("RenderTexturePool: a temporary target of " + SizeText(width, height) +
               " pixels was asked for; give a width and height of at least 1");
    return nullptr;
  }
  std::shared_ptr<RenderTexture> target;
  // All five properties must match exactly; a larger free target is not used for a smaller
  // request.
  const auto match = std::find_if(free_.begin(), free_.end(), [&](const auto& candidate) {
    return candidate->Width() == width && candidate->Height() == height &&
           candidate->DepthBits() == depthBits && candidate->Format() == format &&
           candidate->IsSRGB() == sRGB;
  });
  if (match != free_.end()) {
    target = *match;
    free_.erase(match);
    // A reused target still holds its last user's pixels and projections. Clearing makes it look
    // like a new one.
    target->Clear(Color(0.0f));
  } else {
    target = std::make_shared<RenderTexture>(width, height, depthBits, format, sRGB);
  }
  inUse_.push_back(target);
  return target;
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
  if (!target) return;
  const auto found = std::find(inUse_.begin(), inUse_.end(), target);
  if (found == inUse_.end()) {
    Log::Error("RenderTexturePool: a " + SizeText(target->Width(), target->Height()) +
               " target was given back that the pool did not hand out or got back already; "
               "ignored (give back each temporary target once)");
    return;
  }
  // The target goes back to the free list below and may be lent out again, so a pointer kept after
  // release can see another user's drawing.
  inUse_.erase(found);
  if (active_ == target) {
    Log::Error("RenderTexturePool: a " + SizeText(target->Width(), target->Height()) +
               " target was given back while active; no target is active now (make none "
               "active before giving it back)");
    active_.reset();
  }
  free_.push_back(target);
  // New returns join at the back, so the front entry has been free longest and is dropped first.
  // This releases just the pool's reference.
  if (free_.size() > kMaxFreeTargets) free_.erase(free_.begin());
}

bool RenderTexturePool::ReadPixels(Texture2D& into, int x, int y, int width, int height, int destX,
                                   int destY) const {
  if (!active_) {
    Log::Error(
        "RenderTexturePool: pixels were read with no active target; make the target "
        "to read active first");
    return false;
  }
  // Pixels outside the source or the destination are skipped and leave the texture as it was. With
  // x -2, width 4 and destX 0, the first two columns are skipped and source columns 0 and 1 land
  // in columns 2 and 3. The result is true even when nothing overlaps.
  for (int row = 0; row < height; ++row) {
    const int sourceY = y + row, targetY = destY + row;
    if (sourceY < 0 || sourceY >= active_->Height() || targetY < 0 || targetY >= into.Height())
      continue;
    for (int column = 0; column < width; ++column) {
      const int sourceX = x + column, targetX = destX + column;
      if (sourceX < 0 || sourceX >= active_->Width() || targetX < 0 || targetX >= into.Width())
        continue;
      into.SetPixel(targetX, targetY, active_->GetPixel(sourceX, sourceY));
    }
  }
  return true;
}

}  // namespace engine
