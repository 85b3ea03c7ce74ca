#pragma once
// The textures the renderer samples: picture files named by materials (read
// once from the content's textures folder, NAME.png), and the small pictures
// the renderer makes itself (plain white, the soft dot particles use, the
// cross-section of a cable and of its glow). A name with no readable picture
// is logged once and drawn plain white, so a missing file never stops a frame.

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace app {

class GlTextureCache {
 public:
  explicit GlTextureCache(std::filesystem::path folder);
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// Makes the built-in pictures (needs the GL context current).
  void Init();
  /// The texture of a picture name (white when it cannot be read).
  unsigned int Named(const std::string& name);
  /// The size in pixels of a named picture (2x2 for the white stand-in); loads it when new.
  engine::Vec2 NamedSize(const std::string& name);
  unsigned int White() const { return white_; }
  /// A round dot fading to its rim.
  unsigned int SoftDot() const { return softDot_; }
  /// Across a cable: solid in the middle, anti-aliased at both edges.
  unsigned int RibbonEdge() const { return ribbonEdge_; }
  /// Across a glow: bright in the middle, fading smoothly to nothing.
  unsigned int GlowFalloff() const { return glowFalloff_; }

  /// Uploads RGBA pixels (first row at the top) as a texture with mipmaps.
  static unsigned int Upload(int width, int height, const std::uint8_t* rgba, bool repeat);
  /// Whether the current context can make a texture's storage for all its levels at once.
  static bool HasTextureStorage();
  /// Uploads single-channel coverage (a glyph atlas) as a texture.
  static unsigned int UploadCoverage(int width, int height, const std::uint8_t* coverage);

 private:
  std::filesystem::path folder_;
  struct NamedTexture {
    unsigned int texture = 0;
    engine::Vec2 size{2.0f};
  };
  std::unordered_map<std::string, NamedTexture> named_;
  unsigned int white_ = 0;
  unsigned int softDot_ = 0;
  unsigned int ribbonEdge_ = 0;
  unsigned int glowFalloff_ = 0;
};

}  // namespace app
