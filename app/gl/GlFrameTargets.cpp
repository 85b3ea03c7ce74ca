/*
 * Keeps the off-screen targets a frame passes through: drawing goes to multisampled renderbuffers,
 * a blit resolves the samples into a texture, and that texture is drawn over the window or read
 * back. Init comes first, then Ensure, BindForDrawing, Resolve and PresentToWindow in that order,
 * since each step works on what the one before left. A width and height of zero mean that no
 * targets exist, as before the first Ensure or after a failed one.
 */
#include "app/gl/GlFrameTargets.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace app {

namespace {

// One triangle over the whole window, its corners made from the vertex number.
constexpr const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 outColor;
void main() { outColor = texture(uPicture, vUv); }
)";

}  // namespace

GlFrameTargets::~GlFrameTargets() {
  Release();
  if (presentVao_) glDeleteVertexArrays(1, &presentVao_);
}

bool GlFrameTargets::Init(bool gles, std::string& error) {
  if (!present_.Build("present", kPresentVertex, kPresentFragment, gles, error)) return false;
  present_.Use();
  // The sampler uniform keeps its value in the program, so unit 0 is set once, while the program
  // is in use, and PresentToWindow only has to bind the picture there.
  present_.Set("uPicture", 0);
  glGenVertexArrays(1, &presentVao_);
  return true;
}

// Zeroing the names makes a second call harmless and makes the next Ensure build afresh, as its
// shortcut needs a non-zero framebuffer.
void GlFrameTargets::Release() {
  if (msFramebuffer_) glDeleteFramebuffers(1, &msFramebuffer_);
  if (resolvedFramebuffer_) glDeleteFramebuffers(1, &resolvedFramebuffer_);
  if (msColor_) glDeleteRenderbuffers(1, &msColor_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (resolvedColor_) glDeleteTextures(1, &resolvedColor_);
  msFramebuffer_ = resolvedFramebuffer_ = msColor_ = msDepth_ = resolvedColor_ = 0;
  width_ = height_ = 0;
}

bool GlFrameTargets::Ensure(int width, int height, int samples) {
  // Only the size is compared, so a different sample count takes effect at the next change of
  // size.
  if (width == width_ && height == height_ && msFramebuffer_) return true;
  Release();
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // More samples than the driver supports is a GL error, so a request of 4 with a limit of 2
  // becomes 2.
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

  glGenTextures(1, &resolvedColor_);
  glBindTexture(GL_TEXTURE_2D, resolvedColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // No mipmaps are made, and the default minifying filter would need them, leaving the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &resolvedFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolvedColor_, 0);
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
  // A multisample resolve needs source and destination of equal size, so any scaling waits for
  // PresentToWindow.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTargets::PresentToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A textured triangle rather than a framebuffer blit: software drivers copy
  // a plain sampled draw on their fast path, and scale it as smoothly.
  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  present_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resolvedColor_);
  glBindVertexArray(presentVao_);
  // Vertex numbers 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which as a strip fill
  // the window; the vertex array holds no attributes, but core GL refuses to draw without one
  // bound.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

void GlFrameTargets::BindForReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
}

}  // namespace app
