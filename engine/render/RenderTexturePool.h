#pragma once
// The engine's render targets for tools: a pool of temporary targets that are
// handed out and given back, and the one target that is "active", which
// ReadPixels reads from. A target taken from the pool is cleared to
// transparent black, so what a tool composes never depends on what the
// target held before. Up to kMaxFreeTargets given-back targets are kept for
// reuse; older ones are let go.
//
// Giving back a target that is still active also makes no target active
// (with an error line), since the next taker would otherwise draw into what
// the reader believes is its own.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Engine;
class Texture2D;

class RenderTexturePool : public EngineService {
 public:
  static constexpr std::size_t kMaxFreeTargets = 8;

  /// The engine's pool, added on first use.
  static RenderTexturePool& Of(Engine& engine);

  /// A cleared target of that description, reused when one was given back; null
  /// (with an error line) for a size that is not positive.
  std::shared_ptr<RenderTexture> GetTemporary(
      int width, int height, int depthBits = 0,
      RenderTextureFormat format = RenderTextureFormat::ARGB32, bool sRGB = false);
  /// Gives a target back; one the pool did not hand out (or got back already) is
  /// refused with an error line.
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);
  /// Targets handed out and not given back.
  std::size_t InUseCount() const { return inUse_.size(); }
  /// Given-back targets kept for reuse.
  std::size_t FreeCount() const { return free_.size(); }

  /// Makes a target active (null: none).
  void SetActive(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }
  /// The active target, or null.
  const std::shared_ptr<RenderTexture>& Active() const { return active_; }

  /// Copies width x height pixels of the active target, from (x, y) counted from
  /// its bottom-left, into `into` at (destX, destY); pixels outside either
  /// picture are skipped. False (with an error line) when no target is active.
  bool ReadPixels(Texture2D& into, int x, int y, int width, int height, int destX, int destY) const;

 private:
  std::vector<std::shared_ptr<RenderTexture>> inUse_;
  std::vector<std::shared_ptr<RenderTexture>> free_;
  std::shared_ptr<RenderTexture> active_;
};

}  // namespace engine
