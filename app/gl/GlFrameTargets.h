#pragma once
// Where a frame is drawn before it reaches the window: a multisampled colour
// and depth target (4x where the driver allows), resolved into a plain colour
// target that screen captures read and that is copied to the window. Both
// follow the frame's drawing size, which may be smaller than the window: the
// copy to the window then scales the picture up, smoothly.

#include <string>

#include "app/gl/GlProgram.h"

namespace app {

class GlFrameTargets {
 public:
  GlFrameTargets() = default;
  ~GlFrameTargets();
  GlFrameTargets(const GlFrameTargets&) = delete;
  GlFrameTargets& operator=(const GlFrameTargets&) = delete;

  /// Builds the program that copies a finished frame to the window; false with `error`.
  bool Init(bool gles, std::string& error);
  /// Makes (or remakes) the targets at this size; false when the driver refuses them.
  bool Ensure(int width, int height, int samples);
  /// Binds the multisampled target for drawing.
  void BindForDrawing() const;
  /// Resolves the samples into the plain target.
  void Resolve() const;
  /// Copies the resolved picture to the window's framebuffer of that size.
  void PresentToWindow(int windowWidth, int windowHeight) const;
  /// Binds the resolved picture for reading pixels.
  void BindForReading() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }

 private:
  void Release();

  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  unsigned int msFramebuffer_ = 0;
  unsigned int msColor_ = 0;
  unsigned int msDepth_ = 0;
  unsigned int resolvedFramebuffer_ = 0;
  unsigned int resolvedColor_ = 0;
  GlProgram present_;
  unsigned int presentVao_ = 0;
};

}  // namespace app
