#pragma once
// What a frame shows, kept so the window can tell how far the next frame is
// from the one on screen and skip drawing one that would look the same.
// Everything the renderer reads goes in: cameras, mesh placements and
// materials (by value: a material may be changed in place), lines,
// particles, 3D text, the interface and screen effects. Counts, names and
// assets must match exactly; amounts are rounded to steps finer than the eye
// can tell (about a sixth of a pixel for places, a 512th for colours) and
// compared one by one. Something moving a pixel or more is a visible change;
// colours changing, or things drifting by less than a pixel, are slight
// changes, which a window can draw at a few frames a second: a blinking icon
// or a slow fade does not need the full rate.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace app {

/// How far a frame is from the one it is compared with.
enum class FrameChange {
  /// Looks the same.
  None,
  /// Colours changed, or something drifted by less than a pixel.
  Slight,
  /// Something came, went, or moved a pixel or more.
  Visible,
};

class FrameFingerprint {
 public:
  /// World units a place or a matrix entry is rounded to.
  static constexpr float kWorldStep = 1.0f / 1024.0f;
  /// Clip-space units a projection entry is rounded to.
  static constexpr float kProjectionStep = 1.0f / 8192.0f;
  /// Screen pixels an interface corner or a viewport is rounded to.
  static constexpr float kPixelStep = 1.0f / 8.0f;
  /// The step of colours and opacities.
  static constexpr float kColorStep = 1.0f / 512.0f;
  /// The step of shares of a shape (how full a bar is, how far a transition has closed).
  static constexpr float kShareStep = 1.0f / 1024.0f;
  /// Steps of a place that make a visible change (about a pixel).
  static constexpr std::int64_t kVisiblePlaceSteps = 8;

  /// Reads `frame`, drawn `width` x `height` pixels (keeps its lists' storage).
  void Take(const engine::RenderFrame& frame, int width, int height);
  /// How far this frame is from `shown`; a fingerprint never taken differs visibly.
  FrameChange Against(const FrameFingerprint& shown) const;
  /// Where on the screen (pixels, from the bottom-left) the frame differs from
  /// `shown`, when only interface pictures changed: their boxes in both
  /// frames, a label's grown by its own size for glyphs reaching past it.
  /// None when anything else changed, or nothing did.
  std::optional<engine::ViewRect> ChangedArea(const FrameFingerprint& shown) const;

 private:
  // Which stretch of the amounts one interface picture wrote, and its box.
  struct Area {
    std::size_t placesBegin = 0;
    std::size_t placesEnd = 0;
    std::size_t coloursBegin = 0;
    std::size_t coloursEnd = 0;
    engine::ViewRect screenRect;
    bool text = false;
  };

  bool taken_ = false;
  std::uint64_t exact_ = 0;
  std::vector<std::int64_t> places_;
  std::vector<std::int64_t> colours_;
  std::vector<Area> areas_;
};

}  // namespace app
