/*
 * Composes one opaque picture from all the sprites. Compose sizes the sheet, fills it with
 * checkered light and dark tiles, then paints each sprite once and draws that canvas onto both
 * tiles at two sizes. Draw works backwards from each output pixel to a region of the canvas,
 * Sample averages that region, and Blend lays the result on the sheet.
 */
#include "tools/spritegen/PreviewSheet.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "tools/spritegen/SpriteCatalogue.h"

namespace spritegen {

namespace {

constexpr int kCell = 220;

struct Sheet {
  int width, height;
  std::vector<glm::vec4> pixels;
  // Pixels off the sheet are dropped, so callers need not clip. The background is opaque, so the
  // result keeps alpha 1.
  void Blend(int x, int y, glm::vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    glm::vec4& d = pixels[static_cast<std::size_t>(y * width + x)];
    d = glm::vec4(glm::mix(glm::vec3(d), glm::vec3(c), c.a), 1.0f);
  }
};

// Box-filtered sample of the canvas region that maps onto one sheet pixel.
glm::vec4 Sample(const Canvas& c, float x0, float y0, float x1, float y1) {
  // Colours are weighted by alpha while summing and divided by it at the end; otherwise
  // transparent pixels would darken the edges of a shrunken sprite.
  glm::vec4 sum(0.0f);
  float n = 0.0f;
  for (int y = static_cast<int>(y0);
       y < std::max(static_cast<int>(y0) + 1, static_cast<int>(std::ceil(y1))); ++y)
    for (int x = static_cast<int>(x0);
         x < std::max(static_cast<int>(x0) + 1, static_cast<int>(std::ceil(x1))); ++x) {
      // Clamping repeats the border pixel when a region runs past the canvas.
      const glm::vec4 p = c.At(std::clamp(x, 0, c.Width() - 1), std::clamp(y, 0, c.Height() - 1));
      sum += glm::vec4(glm::vec3(p) * p.a, p.a);
      n += 1.0f;
    }
  sum /= n;
  return sum.a > 0.0f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : glm::vec4(0.0f);
}

// Maps one output coordinate to the source through a nine-slice border.
float Slice(float out, float outSize, float srcSize, float lo, float hi) {
  // Both borders keep their size and only the middle stretches. With 200 output pixels, 100 source
  // pixels and borders of 20, position 10 stays 10, 190 maps to 90, and 100 maps to 20 + 0.5 * 60
  // = 50.
  if (out < lo) return out;
  if (out > outSize - hi) return srcSize - (outSize - out);
  const float t = (out - lo) / std::max(1.0f, outSize - lo - hi);
  return lo + t * (srcSize - lo - hi);
}

void Draw(Sheet& sheet, const Canvas& c, const SpriteRecipe& def, int x0, int y0, int w, int h,
          bool sliced) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sx0, sx1, sy0, sy1;
      if (sliced) {
        // Border given bottom-up; the canvas is top-down.
        sx0 = Slice(static_cast<float>(x), static_cast<float>(w), static_cast<float>(c.Width()),
                    def.border.x, def.border.z);
        sy0 = Slice(static_cast<float>(y), static_cast<float>(h), static_cast<float>(c.Height()),
                    def.border.w, def.border.y);
        // The region is one source pixel wide; a fractional start makes it touch two pixels, which
        // are averaged.
        sx1 = sx0 + 1, sy1 = sy0 + 1;
      } else {
        // Plain sprites scale evenly: a 144-pixel-wide canvas drawn 48 wide averages three source
        // columns per output pixel.
        const float sx = static_cast<float>(c.Width()) / w, sy = static_cast<float>(c.Height()) / h;
        sx0 = x * sx, sx1 = (x + 1) * sx, sy0 = y * sy, sy1 = (y + 1) * sy;
      }
      sheet.Blend(x0 + x, y0 + y, Sample(c, sx0, sy0, sx1, sy1));
    }
}

}  // namespace

std::vector<unsigned char> PreviewSheet::Compose(const std::vector<SpriteRecipe>& defs, int& width,
                                                 int& height) {
  const int columns = 4;
  // Rounds up, so five sprites take two rows.
  const int rows = static_cast<int>((defs.size() + columns - 1) / columns);
  Sheet sheet{columns * kCell * 2, rows * kCell, {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), glm::vec4(1.0f));
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) {
      // Each sprite owns two neighbouring cells, so even cell columns are light and odd ones dark.
      const bool dark = (x / kCell) % 2 == 1;
      const bool check = ((x / 10) + (y / 10)) % 2 == 0;
      const glm::vec3 base = dark ? glm::vec3(0.36f, 0.52f, 0.78f) : glm::vec3(0.98f, 0.9f, 0.76f);
      sheet.pixels[static_cast<std::size_t>(y * sheet.width + x)] =
          glm::vec4(base * (check ? 1.0f : 0.96f), 1.0f);
    }
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const SpriteRecipe& def = defs[i];
    const Canvas canvas = SpriteCatalogue::Paint(def);
    // An all-zero border means the sprite is not meant to be stretched.
    const bool sliced = def.border != glm::vec4(0.0f);
    const int cx = static_cast<int>(i % columns) * kCell * 2,
              cy = static_cast<int>(i / columns) * kCell;
    for (int tile = 0; tile < 2; ++tile) {
      const int ox = cx + tile * kCell;
      if (sliced) {
        Draw(sheet, canvas, def, ox + 10, cy + 10, 200, def.height, true);
        // The second copy is nearly as low as the borders allow: top and bottom plus 8 pixels of
        // middle, which shows whether the corners still meet well.
        Draw(sheet, canvas, def, ox + 10, cy + 20 + def.height, 120,
             static_cast<int>(def.border.y + def.border.w) + 8, true);
      } else {
        Draw(sheet, canvas, def, ox + 10, cy + 10, def.width, def.height, false);
        const int small = 48;
        // Keeps the proportions in whole pixels: a 128x64 sprite becomes 48x24. The recipe's width
        // must not be zero.
        const int sh = small * def.height / def.width;
        Draw(sheet, canvas, def, ox + 20 + def.width, cy + 10, small, sh, false);
      }
    }
  }
  width = sheet.width;
  height = sheet.height;
  std::vector<unsigned char> out;
  for (const glm::vec4& p : sheet.pixels)
    for (int k = 0; k < 4; ++k)
      out.push_back(static_cast<unsigned char>(std::lround(std::clamp(p[k], 0.0f, 1.0f) * 255.0f)));
  return out;
}

}  // namespace spritegen
