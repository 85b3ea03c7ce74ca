#pragma once
// Where a frame is drawn before it reaches the window, and how it gets there.
// With samples (4x on a GPU) the scene goes into a multisampled colour and
// depth target that is resolved: straight into the window's framebuffer when
// the window is the drawn size, else into a plain picture scaled up to the
// window. Without samples (a software renderer, where every sample costs CPU)
// the scene goes into a plain texture that the present pass samples directly:
// at the window's size through an edge-aware smoothing filter that softens
// stair-stepped edges for a fraction of what multisampling costs, into a
// larger window scaled up as it is (the scaling softens the edges). The
// smoothed picture at the drawn size, which screen captures read, is only made
// when the present went straight to the window and a capture asks for it.
// Without samples there may also be a backdrop beside the drawn texture: a
// colour and depth target of the same size holding what of the lowest camera's
// scene held still (the table and the pieces on it), as it was drawn, copied
// into each frame instead of shading it again.

#include <string>

#include "app/gl/GlProgram.h"

namespace app {

/// A box of a frame target in its pixels, from the bottom-left.
struct TargetBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GlFrameTargets {
 public:
  GlFrameTargets() = default;
  ~GlFrameTargets();
  GlFrameTargets(const GlFrameTargets&) = delete;
  GlFrameTargets& operator=(const GlFrameTargets&) = delete;

  /// Builds the programs that bring a finished frame to the window; false with `error`.
  bool Init(bool gles, std::string& error);
  /// Makes (or remakes) the targets at this size with this many samples (0:
  /// none, smoothed instead); false when the driver refuses them.
  bool Ensure(int width, int height, int samples);
  /// Binds the target the scene is drawn into.
  void BindForDrawing();
  /// Brings the drawn frame to the window's framebuffer of that size; `changed`,
  /// when given, is the only part drawn anew since the frame before.
  void Present(int windowWidth, int windowHeight, const TargetBox* changed = nullptr);
  /// Binds the finished picture at the drawn size for reading pixels.
  void BindForReading();
  /// Binds the backdrop for drawing into it (made on first use; only without
  /// samples); false when there is none.
  bool BindBackdropForDrawing();
  /// Copies the backdrop's colour and depth within `box` into the target being drawn.
  void CopyBackdrop(const TargetBox& box);
  /// Counts the times the targets were made anew: what they held is gone since.
  int Generation() const { return generation_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }
  /// Bytes the targets hold (the driver's own copies aside).
  long long Bytes() const;

 private:
  void Release();
  bool MakePicture();
  // Fills the picture from what was drawn: the samples resolved, or the smoothing filter.
  void FinishPicture(const TargetBox* changed = nullptr);
  // Draws `texture` over the bound framebuffer (only within `within`, grown by
  // the smoothing's reach, when given).
  void DrawFullScreen(GlProgram& program, unsigned int texture, int width, int height,
                      const TargetBox* within = nullptr);

  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  unsigned int drawFramebuffer_ = 0;
  unsigned int drawColor_ = 0;  // a renderbuffer with samples, a texture without
  unsigned int drawDepth_ = 0;
  unsigned int pictureFramebuffer_ = 0;
  unsigned int pictureColor_ = 0;
  unsigned int backdropFramebuffer_ = 0;
  unsigned int backdropColor_ = 0;
  unsigned int backdropDepth_ = 0;
  int generation_ = 0;
  bool pictureCurrent_ = false;
  // The picture holds the frame drawn before this one (so a part can be renewed).
  bool pictureHoldsPrevious_ = false;
  // The last present scaled the drawn texture up unsmoothed: captures read it as it is.
  bool scaledRaw_ = false;
  // Resolving into the window's own framebuffer failed once (formats apart): not tried again.
  bool directResolveFailed_ = false;
  bool gles_ = false;
  GlProgram present_;
  GlProgram smooth_;
  unsigned int presentVao_ = 0;
};

}  // namespace app
