/*
 * Turns pixels into GL textures and keeps the ones asked for by name. Init computes the built-in
 * pictures on the CPU and passes them to Upload, which also takes the PNG files that Named loads
 * on a name's first request. Results, failures included, go into one map, so later requests cost a
 * lookup. Init has to run first, since a failed name stores the white texture's id as it is at
 * that moment. The destructor needs the GL context current.
 */
#include "app/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/gl/MipmapLevels.h"
#include "app/gl/PngImage.h"
#include "engine/core/Log.h"

namespace app {

namespace {

using Profile = float (*)(float);

// A square picture whose alpha follows `profile` of the distance from the centre (0..1).
std::vector<std::uint8_t> Radial(int size, Profile profile) {
  // Colour stays at 255 and the loop writes just the alpha byte, so filtering towards the rim
  // cannot bring in a dark fringe.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size) * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float a = profile(std::min(1.0f, std::sqrt(dx * dx + dy * dy)));
      px[static_cast<std::size_t>(y * size + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  return px;
}

// A strip `size` texels across (v) and 4 along (u) whose alpha follows `profile` of |v|.
std::vector<std::uint8_t> Across(int size, Profile profile) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * 4 * 4, 255);
  for (int y = 0; y < size; ++y) {
    const float d =
        std::fabs((static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f);
    const auto a = static_cast<std::uint8_t>(std::clamp(profile(d), 0.0f, 1.0f) * 255.0f + 0.5f);
    for (int x = 0; x < 4; ++x) px[static_cast<std::size_t>(y * 4 + x) * 4 + 3] = a;
  }
  return px;
}

}  // namespace

GlTextureCache::GlTextureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

GlTextureCache::~GlTextureCache() {
  // Names whose picture failed share white_, which is skipped here because the next loop deletes
  // it.
  for (auto& [name, named] : named_)
    if (named.texture != white_) glDeleteTextures(1, &named.texture);
  for (unsigned int t : {white_, softDot_, ribbonEdge_, glowFalloff_})
    if (t) glDeleteTextures(1, &t);
}

void GlTextureCache::Init() {
  const std::uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                  255, 255, 255, 255, 255, 255, 255, 255};
  white_ = Upload(2, 2, white, true);
  softDot_ = Upload(
      64, 64, Radial(64, [](float d) { return 1.0f - d * d * (3.0f - 2.0f * d); }).data(), false);
  // Full alpha up to d = 0.875, then a straight fall. Over 32 rows that leaves two soft rows at
  // each edge, with alpha 0.25 and 0.75.
  ribbonEdge_ = Upload(
      4, 32, Across(32, [](float d) { return std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f); }).data(),
      true);
  // The bell alone would still be about 0.018 at the edge; the factor (1 - d) brings it to zero
  // there.
  glowFalloff_ = Upload(
      4, 32, Across(32, [](float d) { return std::exp(-d * d * 4.0f) * (1.0f - d); }).data(), true);
  // Strips repeat along a cable but never wrap across it.
  for (unsigned int strip : {ribbonEdge_, glowFalloff_}) {
    glBindTexture(GL_TEXTURE_2D, strip);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
}

unsigned int GlTextureCache::Named(const std::string& name) {
  if (name.empty()) return white_;
  if (const auto it = named_.find(name); it != named_.end()) return it->second.texture;
  const std::filesystem::path path = folder_ / (name + ".png");
  PngImage image;
  std::string error;
  NamedTexture named{white_, engine::Vec2(2.0f)};
  if (PngImage::Load(path.string(), image, error)) {
    named.texture = Upload(image.width, image.height, image.pixels.data(), true);
    named.size = engine::Vec2(static_cast<float>(image.width), static_cast<float>(image.height));
  } else {
    engine::Log::Error("texture '" + name + "' drawn plain white: " + error + " (add " +
                       path.string() + ")");
  }
  // Stored after a failure too, so the file is tried once per name; a picture added later is not
  // picked up.
  named_.emplace(name, named);
  return named.texture;
}

engine::Vec2 GlTextureCache::NamedSize(const std::string& name) {
  if (name.empty()) return engine::Vec2(2.0f);
  Named(name);
  return named_.at(name).size;
}

unsigned int GlTextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool repeat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Every level down to 1 x 1, halved here rather than by the driver (see
  // MipmapLevels). Storage for all of them is made first where the context can:
  // levels given one by one otherwise make the driver rebuild the texture at its
  // first draw.
  int levels = 1;
  // Counts the halvings: 4 x 32 goes through 2 x 16, 1 x 8, 1 x 4 and 1 x 2 to 1 x 1, so 6 levels.
  // Halve has to shrink by the same rule for its sizes to match the storage.
  for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
    ++levels;
  const bool storage = HasTextureStorage();
  if (storage) {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  std::vector<std::uint8_t> level;
  const std::uint8_t* above = rgba;
  for (int w = width, h = height, index = 1; index < levels; ++index) {
    int nextWidth = 0, nextHeight = 0;
    // From the second pass on, above points into level. Halve reads it before the assignment
    // replaces that buffer, so above must be set again afterwards.
    level = MipmapLevels::Halve(w, h, above, nextWidth, nextHeight);
    if (storage) {
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, nextWidth, nextHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                      level.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, nextWidth, nextHeight, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, level.data());
    }
    w = nextWidth;
    h = nextHeight;
    above = level.data();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

bool GlTextureCache::HasTextureStorage() {
  // ES contexts count as having it (core there since 3.0). The version comes as major * 10 +
  // minor, so 42 is desktop 4.2.
  return !epoxy_is_desktop_gl() || epoxy_gl_version() >= 42 ||
         epoxy_has_gl_extension("GL_ARB_texture_storage");
}

unsigned int GlTextureCache::UploadCoverage(int width, int height, const std::uint8_t* coverage) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are width bytes with no padding; under GL's default alignment of 4, a width of 5 would be
  // read as 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  // There is one level, so the filter must not ask for mipmaps: GL's default does, and the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace app
