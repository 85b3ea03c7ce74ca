#include "app/gl/GlFrameTargets.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace app {

namespace {

// One quad over the whole target, its corners made from the vertex number.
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

// Edge-aware smoothing of a picture drawn without samples: where a pixel's
// brightness lies between its four neighbours' and they differ enough (an
// edge runs through it), the pixel is averaged with two reads half a texel to
// either side along the edge, never across it, which evens out the steps of a
// slanted edge. Flat areas, and specks standing out of all their neighbours
// (a socket's pin holes), keep the pixel as it is. The neighbours are read
// unfiltered, the two reads along the edge filtered: seven reads in all, the
// least that tells an edge's direction.
constexpr const char* kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 outColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 last = textureSize(uPicture, 0) - 1;
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 m = texelFetch(uPicture, p, 0).rgb;
  float n = Luma(texelFetch(uPicture, ivec2(p.x, min(p.y + 1, last.y)), 0).rgb);
  float s = Luma(texelFetch(uPicture, ivec2(p.x, max(p.y - 1, 0)), 0).rgb);
  float e = Luma(texelFetch(uPicture, ivec2(min(p.x + 1, last.x), p.y), 0).rgb);
  float w = Luma(texelFetch(uPicture, ivec2(max(p.x - 1, 0), p.y), 0).rgb);
  float lm = Luma(m);
  float lowest = min(min(n, s), min(e, w));
  float highest = max(max(n, s), max(e, w));
  vec2 across = vec2(e - w, n - s);
  if (highest - lowest < max(0.06, highest * 0.15) || lm < lowest - 0.02 ||
      lm > highest + 0.02 || dot(across, across) < 1e-6) {
    outColor = vec4(m, 1.0);
    return;
  }
  vec2 along = normalize(vec2(-across.y, across.x)) * uTexel;
  vec3 sides = texture(uPicture, vUv + along).rgb + texture(uPicture, vUv - along).rgb;
  outColor = vec4((m * 2.0 + sides) * 0.25, 1.0);
}
)";

void SmoothSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

unsigned int ColorTexture(int width, int height) {
  unsigned int texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SmoothSampling();
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace

GlFrameTargets::~GlFrameTargets() {
  Release();
  if (presentVao_) glDeleteVertexArrays(1, &presentVao_);
}

bool GlFrameTargets::Init(bool gles, std::string& error) {
  gles_ = gles;
  if (!present_.Build("present", kPresentVertex, kPresentFragment, gles, error)) return false;
  if (!smooth_.Build("smoothing", kPresentVertex, kSmoothFragment, gles, error)) return false;
  for (GlProgram* program : {&present_, &smooth_}) {
    program->Use();
    program->Set("uPicture", 0);
  }
  glGenVertexArrays(1, &presentVao_);
  return true;
}

void GlFrameTargets::Release() {
  if (drawFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
  if (pictureFramebuffer_) glDeleteFramebuffers(1, &pictureFramebuffer_);
  if (drawColor_) {
    if (samples_ > 0)
      glDeleteRenderbuffers(1, &drawColor_);
    else
      glDeleteTextures(1, &drawColor_);
  }
  if (drawDepth_) glDeleteRenderbuffers(1, &drawDepth_);
  if (pictureColor_) glDeleteTextures(1, &pictureColor_);
  if (backdropFramebuffer_) glDeleteFramebuffers(1, &backdropFramebuffer_);
  if (backdropColor_) glDeleteRenderbuffers(1, &backdropColor_);
  if (backdropDepth_) glDeleteRenderbuffers(1, &backdropDepth_);
  drawFramebuffer_ = pictureFramebuffer_ = drawColor_ = drawDepth_ = pictureColor_ = 0;
  backdropFramebuffer_ = backdropColor_ = backdropDepth_ = 0;
  pictureCurrent_ = pictureHoldsPrevious_ = scaledRaw_ = false;
  width_ = height_ = 0;
}

bool GlFrameTargets::Ensure(int width, int height, int samples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  const int wanted = std::clamp(samples, 0, static_cast<int>(maxSamples));
  if (width == width_ && height == height_ && wanted == samples_ && drawFramebuffer_) return true;
  Release();
  samples_ = wanted;

  glGenFramebuffers(1, &drawFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  if (samples_ > 0) {
    glGenRenderbuffers(1, &drawColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
  } else {
    drawColor_ = ColorTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawColor_, 0);
  }
  glGenRenderbuffers(1, &drawDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
  if (samples_ > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              drawDepth_);
  } else {
    // Without samples (a software rasteriser) sixteen bits of depth and no
    // stencil: nothing draws with a stencil, the orthographic table scene's
    // hundred units of depth come in steps of 0.0015, and every depth test and
    // clear moves half the bytes.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  }
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  ++generation_;
  return true;
}

bool GlFrameTargets::BindBackdropForDrawing() {
  if (samples_ > 0 || !drawFramebuffer_) return false;
  if (!backdropFramebuffer_) {
    // The drawn target's own formats, so a copy is a plain copy of bytes.
    glGenFramebuffers(1, &backdropFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
    glGenRenderbuffers(1, &backdropColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, backdropColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              backdropColor_);
    glGenRenderbuffers(1, &backdropDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, backdropDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, backdropDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &backdropFramebuffer_);
      glDeleteRenderbuffers(1, &backdropColor_);
      glDeleteRenderbuffers(1, &backdropDepth_);
      backdropFramebuffer_ = backdropColor_ = backdropDepth_ = 0;
      return false;
    }
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
  return true;
}

void GlFrameTargets::CopyBackdrop(const TargetBox& box) {
  if (!backdropFramebuffer_) return;
  // The scissor would cut the copy too: the box says where it goes.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, backdropFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
  const int x1 = box.x + box.width, y1 = box.y + box.height;
  glBlitFramebuffer(box.x, box.y, x1, y1, box.x, box.y, x1, y1,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

bool GlFrameTargets::MakePicture() {
  if (pictureFramebuffer_) return true;
  pictureColor_ = ColorTexture(width_, height_);
  glGenFramebuffers(1, &pictureFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictureColor_, 0);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

long long GlFrameTargets::Bytes() const {
  const long long pixels = static_cast<long long>(width_) * height_;
  const long long drawn = samples_ > 0 ? pixels * 4 * 2 * samples_ : pixels * (4 + 2);
  return drawn + (pictureColor_ ? pixels * 4 : 0) + (backdropColor_ ? pixels * (4 + 2) : 0);
}

void GlFrameTargets::BindForDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  pictureHoldsPrevious_ = pictureCurrent_;
  pictureCurrent_ = false;
}

void GlFrameTargets::DrawFullScreen(GlProgram& program, unsigned int texture, int width, int height,
                                    const TargetBox* within) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (within) {
    // The smoothing reads a texel around each pixel: pixels next to the box see it too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(within->x - 2, within->y - 2, within->width + 4, within->height + 4);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glDepthMask(GL_FALSE);
  program.Use();
  if (&program == &smooth_)
    program.Set("uTexel", engine::Vec2(1.0f / static_cast<float>(width_),
                                       1.0f / static_cast<float>(height_)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(presentVao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

void GlFrameTargets::FinishPicture(const TargetBox* changed) {
  if (pictureCurrent_ || !MakePicture()) return;
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    DrawFullScreen(smooth_, drawColor_, width_, height_,
                   changed && pictureHoldsPrevious_ ? changed : nullptr);
  }
  pictureCurrent_ = true;
}

void GlFrameTargets::Present(int windowWidth, int windowHeight, const TargetBox* changed) {
  const bool sameSize = windowWidth == width_ && windowHeight == height_;
  scaledRaw_ = false;
  if (sameSize && samples_ == 0) {
    // The drawn texture, smoothed on its way to the window: no copy between.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawFullScreen(smooth_, drawColor_, windowWidth, windowHeight);
    return;
  }
  if (sameSize && !gles_ && !directResolveFailed_) {
    // The samples resolved into the window itself.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() == GL_NO_ERROR) return;
    directResolveFailed_ = true;
  }
  if (samples_ == 0) {
    // A larger window, no samples: the drawn texture scaled up smoothly as it
    // is. The scaling's own filter softens the stair-steps the smoothing pass
    // would have evened out, and that pass, over every drawn pixel, with a
    // picture of its own to hold its result, cost more than it gave there.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawFullScreen(present_, drawColor_, windowWidth, windowHeight);
    scaledRaw_ = true;
    return;
  }
  // A larger window with samples: the resolved picture, scaled up smoothly. A
  // textured quad rather than a framebuffer blit: software drivers copy a
  // plain sampled draw on their fast path, and scale it as smoothly.
  FinishPicture(changed);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawFullScreen(present_, pictureColor_, windowWidth, windowHeight);
}

void GlFrameTargets::BindForReading() {
  // What the window was given: the drawn texture itself when it was scaled up unsmoothed.
  if (scaledRaw_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    return;
  }
  FinishPicture();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer_);
}

}  // namespace app
