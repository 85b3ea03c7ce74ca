#pragma once
// Draws many small textured, tinted triangles (glyphs, particles, line
// ribbons; later the interface's images) in as few calls as the submission
// order allows: consecutive quads with the same texture and blending share
// one draw. Positions are in whatever space the view-projection handed to
// Begin expects, so the same batch serves the 3D scene and flat canvases.
// Nothing is drawn until Flush or End; the order of submission is kept.

#include <cstddef>
#include <string>
#include <vector>

#include "app/gl/GlProgram.h"
#include "app/gl/SpriteVertex.h"

namespace app {

/// How a sprite's colour joins what is already on screen.
enum class SpriteBlend { Alpha, Additive };

/// How a sprite's texture is read.
enum class SpriteTexel {
  /// RGBA times the tint.
  Color,
  /// The red channel is coverage (a glyph atlas): tint colour, alpha times coverage.
  Coverage
};

class SpriteBatch {
 public:
  SpriteBatch() = default;
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  /// Builds the program and buffers; false with `error` when the driver refuses.
  bool Init(bool gles, std::string& error);
  /// Starts a run of sprites seen through `viewProjection`.
  void Begin(const engine::Mat4& viewProjection);
  /// Adds a quad (corners in order around it) with a texture and its way of drawing.
  void Quad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
            const SpriteVertex& d, unsigned int texture, SpriteTexel texel, SpriteBlend blend);
  /// Draws everything submitted so far.
  void Flush();
  /// Flushes and ends the run.
  void End() { Flush(); }
  /// Draw calls made since Begin (for benchmarks and checks).
  std::size_t DrawCalls() const { return drawCalls_; }

 private:
  GlProgram program_;
  unsigned int vao_ = 0;
  unsigned int vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<SpriteVertex> vertices_;
  unsigned int texture_ = 0;
  SpriteTexel texel_ = SpriteTexel::Color;
  SpriteBlend blend_ = SpriteBlend::Alpha;
  std::size_t drawCalls_ = 0;
};

}  // namespace app
