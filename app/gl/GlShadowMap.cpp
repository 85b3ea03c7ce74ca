/*
 * Owns a depth texture and the framebuffer that renders into it, and computes the matrix that
 * decides which part of the world lands there. ClipToViews shrinks the scene's box to what the
 * cameras can see, and FitLight turns a box into the light's view-projection; both are pure
 * arithmetic and touch no GL state. Init has to succeed before BeginCasters or BindForSampling,
 * since these use the texture, framebuffer and size it stores.
 */
#include "app/gl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace app {

GlShadowMap::~GlShadowMap() {
  // The context must still be current here; the zero checks keep an object that was never
  // initialised from calling GL at all.
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
}

bool GlShadowMap::Init(int size) {
  size_ = size;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // Sixteen bits hold the fitted box's depth finely enough (the bias is a hundred
  // steps of it), at half the memory and half the reads of twenty-four.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns whether the reference depth is at most the stored one,
  // and linear filtering blends those results, not the depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour output and reads are switched off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

void GlShadowMap::BeginCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // A clear obeys both the scissor and the depth mask, so leftovers of either would keep old
  // depths in the map.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindForSampling(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, depth_);
}

engine::Mat4 GlShadowMap::FitLight(const engine::Bounds& scene, const engine::Vec3& towardLight) {
  const engine::Vec3 center = scene.Center();
  // Half the box's diagonal; the floor keeps a scene shrunk to a point from giving an empty
  // projection.
  const float radius = std::max(0.5f * glm::length(scene.Size()), 0.01f);
  // A light almost straight overhead would be parallel to the usual up vector and break lookAt.
  const engine::Vec3 up =
      std::fabs(towardLight.y) > 0.99f ? engine::Vec3(0, 0, 1) : engine::Vec3(0, 1, 0);
  const engine::Mat4 view = glm::lookAt(center + towardLight * (radius * 2.0f), center, up);
  // The box's corners seen from the sun bound the view exactly: every texel of
  // the map lands on the box, none on the corners of a sphere around it.
  engine::Vec3 low(1e30f), high(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 corner((i & 1) ? scene.max.x : scene.min.x,
                              (i & 2) ? scene.max.y : scene.min.y,
                              (i & 4) ? scene.max.z : scene.min.z);
    const engine::Vec3 seen(view * engine::Vec4(corner, 1.0f));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  const float pad = 0.01f * radius;
  // The view looks down negative z, so near and far swap and change sign: corners from -10 to -4
  // give 4 - pad and 10 + pad.
  const engine::Mat4 projection =
      glm::ortho(low.x - pad, high.x + pad, low.y - pad, high.y + pad, -high.z - pad, -low.z + pad);
  return projection * view;
}

engine::Bounds GlShadowMap::ClipToViews(const engine::Bounds& scene,
                                        const std::vector<engine::Mat4>& viewProjections,
                                        float margin) {
  if (viewProjections.empty()) return scene;
  engine::Bounds seen{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
  for (const engine::Mat4& viewProjection : viewProjections) {
    const engine::Mat4 toWorld = glm::inverse(viewProjection);
    for (int i = 0; i < 8; ++i) {
      const engine::Vec4 corner((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                (i & 4) ? 1.0f : -1.0f, 1.0f);
      const engine::Vec4 world = toWorld * corner;
      // No finite point exists for this corner, so nothing is clipped.
      if (std::fabs(world.w) < 1e-12f) return scene;
      const engine::Vec3 point(world / world.w);
      seen.min = glm::min(seen.min, point);
      seen.max = glm::max(seen.max, point);
    }
  }
  // The margin never reaches past the scene: -10 to 10 seen from -2 to 3 with margin 1 gives -3 to
  // 4.
  engine::Bounds clipped{glm::max(scene.min, seen.min - engine::Vec3(margin)),
                         glm::min(scene.max, seen.max + engine::Vec3(margin))};
  // Views that miss the scene altogether leave it as it is.
  if (glm::any(glm::greaterThan(clipped.min, clipped.max))) return scene;
  return clipped;
}

}  // namespace app
