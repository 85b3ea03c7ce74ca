#pragma once
// The depth picture of the scene seen from the sun, which the mesh shader
// compares against to put soft shadows (several filtered taps) of the plugs
// on the table. The light's view is fitted around what the cameras see of
// the scene (with a margin for shadows cast from just outside), so the map's
// texels are spent where they show.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace app {

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  /// Makes the depth target of `size` squared texels; false when the driver refuses it.
  bool Init(int size);
  /// Binds the target and clears it for the shadow casters.
  void BeginCasters() const;
  /// Binds the depth picture for sampling on texture unit `unit`.
  void BindForSampling(int unit) const;
  int Size() const { return size_; }

  /// The sun's view-projection covering the world box `scene`, looking along -towardLight.
  static engine::Mat4 FitLight(const engine::Bounds& scene, const engine::Vec3& towardLight);
  /// The part of `scene` inside the views (clip-space boxes), grown by `margin`;
  /// the whole scene when there are no views or they miss it.
  static engine::Bounds ClipToViews(const engine::Bounds& scene,
                                    const std::vector<engine::Mat4>& viewProjections, float margin);

 private:
  int size_ = 0;
  unsigned int framebuffer_ = 0;
  unsigned int depth_ = 0;
};

}  // namespace app
