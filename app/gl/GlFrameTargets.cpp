#include "app/gl/GlFrameTargets.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace app {

GlFrameTargets::~GlFrameTargets() {
  Release();
}

void GlFrameTargets::Release() {
  if (msFramebuffer_) glDeleteFramebuffers(1, &msFramebuffer_);
  if (resolvedFramebuffer_) glDeleteFramebuffers(1, &resolvedFramebuffer_);
  if (msColor_) glDeleteRenderbuffers(1, &msColor_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (resolvedColor_) glDeleteRenderbuffers(1, &resolvedColor_);
  msFramebuffer_ = resolvedFramebuffer_ = msColor_ = msDepth_ = resolvedColor_ = 0;
  width_ = height_ = 0;
}

bool GlFrameTargets::Ensure(int width, int height, int samples) {
  if (width == width_ && height == height_ && msFramebuffer_) return true;
  Release();
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));

  glGenRenderbuffers(1, &msColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &msDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &msFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
  const bool msOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  glGenRenderbuffers(1, &resolvedColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &resolvedFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
  const bool resolvedOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!msOk || !resolvedOk) {
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void GlFrameTargets::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer_);
}

void GlFrameTargets::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTargets::PresentToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool scaled = windowWidth != width_ || windowHeight != height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTargets::BindForReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
}

}  // namespace app
