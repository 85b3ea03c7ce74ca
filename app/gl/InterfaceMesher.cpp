/*
 * Builds lists of textured quads from picture records in two stages: shapes are first laid out in
 * canvas units from the rectangle's bottom-left corner, then a Placement carries them onto the
 * record's real corners. Image picks a layout by image type, while Label measures its lines before
 * it sets any glyph. Both remember how long the output list was on entry and finish by handing
 * Clip that index, so quads appended by earlier calls stay untouched. No state outlives a call;
 * the caller's list is the only thing carried from one to the next.
 */
#include "app/gl/InterfaceMesher.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/gl/TextLayout.h"

namespace app {

namespace {

using engine::Color;
using engine::UiGraphicDraw;
using engine::Vec2;
using engine::Vec3;

// DejaVu's line is about 1.17 em: a label's size names the em, as players expect.
constexpr float kLineToEm = 1.17f;
// Sideways shift per unit of height above the baseline: a glyph top 10 units up leans 2 units
// right, and a part below the baseline moves left.
constexpr float kItalicSlant = 0.2f;

// Places points of the rectangle's own space (canvas units from its
// bottom-left corner) on the record's corners.
struct Placement {
  Vec3 origin;
  Vec3 across;  // per canvas unit
  Vec3 up;
  Vec3 At(float x, float y) const { return origin + across * x + up * y; }
};

// Corner 0 is the bottom-left, 1 the top-left and 3 the bottom-right. Dividing the edges by the
// size gives steps per canvas unit: a 200-unit width spanning 300 gives a step of 1.5, so x = 100
// lands 150 along the edge. The tiny minimum size keeps an empty rectangle from dividing by zero.
Placement PlacementOf(const UiGraphicDraw& draw) {
  const Vec2 size = glm::max(draw.size, Vec2(1e-6f));
  return Placement{draw.corners[0], (draw.corners[3] - draw.corners[0]) / size.x,
                   (draw.corners[1] - draw.corners[0]) / size.y};
}

// `local` and `uv` are paired by index and must run around the outline in the same order, or the
// picture is twisted.
void PushQuad(std::vector<UiQuad>& out, const Placement& at, const std::array<Vec2, 4>& local,
              const std::array<Vec2, 4>& uv, const Color& color, unsigned int texture,
              SpriteTexel texel) {
  UiQuad q;
  for (std::size_t i = 0; i < 4; ++i)
    q.corners[i] = SpriteVertex{at.At(local[i].x, local[i].y), uv[i], color};
  q.texture = texture;
  q.texel = texel;
  out.push_back(q);
}

// The sprite's region of its texture as texture coordinates of fractions of it
// (0,0 its bottom-left); the texture's first row is the picture's top.
struct Region {
  Vec2 offset{0.0f};  // pixels
  Vec2 size{1.0f};    // pixels
  Vec2 texture{1.0f};
  Vec2 Uv(float fx, float fy) const {
    // v is flipped because offsets count up from the bottom while the texture's rows start at the
    // top. In a 256 x 128 texture, a region at (64, 32) sized 64 x 32 maps (0,0) to (0.25, 0.75)
    // and (1,1) to (0.5, 0.5).
    return Vec2((offset.x + fx * size.x) / texture.x, 1.0f - (offset.y + fy * size.y) / texture.y);
  }
};

void Box(std::vector<UiQuad>& out, const Placement& at, Vec2 lo, Vec2 hi, const Region& region,
         Vec2 fracLo, Vec2 fracHi, const Color& color, unsigned int texture) {
  // Empty or inverted boxes add nothing, which lets callers pass zero-width borders and zero fills
  // without checking.
  if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f) return;
  PushQuad(out, at, {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)},
           {region.Uv(fracLo.x, fracLo.y), region.Uv(fracHi.x, fracLo.y),
            region.Uv(fracHi.x, fracHi.y), region.Uv(fracLo.x, fracHi.y)},
           color, texture, SpriteTexel::Color);
}

// The point of the rectangle's outline in the direction `angle` (radians)
// from its centre, as fractions of the rectangle.
Vec2 OutlinePoint(float angle) {
  // Dividing by the larger component pushes the direction out to the edge of a square: 0 degrees
  // gives (1, 0.5) and 45 degrees gives the corner (1, 1). That component is at least about 0.7,
  // so the division cannot hit zero.
  const Vec2 d(std::cos(angle), std::sin(angle));
  const float reach = std::max(std::abs(d.x), std::abs(d.y));
  return Vec2(0.5f) + d / reach * 0.5f;
}

// Angles are measured in fractions of the rectangle, not in canvas units, so the corners stay at
// odd multiples of 45 degrees even when it is not square. Half a clockwise fill from the top
// starts at 90 degrees and cuts at 45 and -45 before ending at -90: three wedges covering the
// right half.
void Radial(const UiGraphicDraw& draw, const Placement& at, Vec2 lo, Vec2 hi, const Region& region,
            unsigned int texture, std::vector<UiQuad>& out) {
  constexpr float kQuarter = 1.5707963f;
  // Origins: 0 bottom, 1 right, 2 top, 3 left; clockwise turns the angle down.
  const float start = (static_cast<float>(draw.fillOrigin % 4) - 1.0f) * kQuarter;
  const float sweep = draw.fillAmount * 4.0f * kQuarter * (draw.fillClockwise ? -1.0f : 1.0f);
  const Vec2 size = hi - lo;
  const auto local = [&](Vec2 f) { return lo + f * size; };
  // Cut at every corner (odd multiples of 45 degrees) so each wedge's outer
  // edge lies along one side of the rectangle.
  float from = 0.0f;
  const float total = std::abs(sweep);
  const float direction = sweep < 0.0f ? -1.0f : 1.0f;
  // The tolerance stops rounding in the summed steps from adding a last sliver of a wedge.
  while (from < total - 1e-6f) {
    const float a = start + direction * from;
    // The next corner after `a` in the turning direction.
    const float corner = kQuarter * 0.5f;
    float k = (a - corner) / kQuarter;
    // The small nudge matters when `a` already sits on a corner: rounding could otherwise choose
    // that same corner again and give a step of almost nothing.
    k = direction > 0.0f ? std::floor(k + 1e-4f) + 1.0f : std::ceil(k - 1e-4f) - 1.0f;
    const float next = corner + k * kQuarter;
    const float step = std::min(std::abs(next - a), total - from);
    const float b = a + direction * step;
    const Vec2 c(0.5f), p = OutlinePoint(a), q = OutlinePoint(b);
    // A wedge is a triangle, so the centre is given as both first and last corner to fill the four
    // places of a quad.
    PushQuad(out, at, {local(c), local(p), local(q), local(c)},
             {region.Uv(c.x, c.y), region.Uv(p.x, p.y), region.Uv(q.x, q.y), region.Uv(c.x, c.y)},
             draw.color, texture, SpriteTexel::Color);
    from += step;
  }
}

}  // namespace

void InterfaceMesher::Image(const UiGraphicDraw& draw, unsigned int texture,
                            const Vec2& textureSize, std::vector<UiQuad>& out) {
  const std::size_t first = out.size();
  const Placement at = PlacementOf(draw);
  Region region;
  // At least one pixel each way, since Uv divides by this size.
  region.texture = glm::max(textureSize, Vec2(1.0f));
  region.size = region.texture;
  engine::Vec4 border(0.0f);
  const bool hasSprite = !draw.textureName.empty();
  if (hasSprite) {
    // A sprite without a size of its own uses the whole texture.
    if (draw.spriteSize.x > 0.0f && draw.spriteSize.y > 0.0f) {
      region.offset = draw.spriteOffset;
      region.size = draw.spriteSize;
    }
    border = draw.spriteBorder;
  }
  Vec2 lo(0.0f), hi = draw.size;
  // Sliced images ignore the aspect setting, as their middle is meant to stretch.
  const bool keepsShape = draw.imageType != engine::UiImageType::Sliced && draw.preserveAspect;
  if (keepsShape && hasSprite && region.size.y > 0.0f && draw.size.y > 0.0f) {
    // The sprite is fitted inside the rectangle and centred. A 100 x 50 sprite in an 80 x 80
    // rectangle has aspect 2 against 1, so it becomes 80 x 40 and spans y from 20 to 60.
    const float spriteAspect = region.size.x / region.size.y;
    const float rectAspect = draw.size.x / draw.size.y;
    Vec2 fitted = draw.size;
    if (spriteAspect > rectAspect)
      fitted.y = draw.size.x / spriteAspect;
    else
      fitted.x = draw.size.y * spriteAspect;
    lo = (draw.size - fitted) * 0.5f;
    hi = lo + fitted;
  }

  switch (draw.imageType) {
    case engine::UiImageType::Simple:
      Box(out, at, lo, hi, region, Vec2(0.0f), Vec2(1.0f), draw.color, texture);
      break;
    case engine::UiImageType::Sliced: {
      // Borders keep their pixels (one pixel a canvas unit) unless the
      // rectangle is too small for them, when they shrink together.
      float left = border.x, bottom = border.y, right = border.z, top = border.w;
      const float w = hi.x - lo.x, h = hi.y - lo.y;
      // Each axis shrinks on its own. Borders of 20 and 20 in a width of 30 are scaled by 0.75 to
      // 15 each, leaving a middle column of no width that Box drops.
      if (left + right > w && left + right > 0.0f) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
      }
      if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
      }
      const std::array<float, 4> xs = {lo.x, lo.x + left, hi.x - right, hi.x};
      const std::array<float, 4> ys = {lo.y, lo.y + bottom, hi.y - top, hi.y};
      // Texture cuts use the unscaled borders, so a shrunken border still shows its whole strip of
      // the sprite: 16 pixels of a 64-pixel sprite always end at 0.25.
      const std::array<float, 4> us = {0.0f, border.x / region.size.x,
                                       1.0f - border.z / region.size.x, 1.0f};
      const std::array<float, 4> vs = {0.0f, border.y / region.size.y,
                                       1.0f - border.w / region.size.y, 1.0f};
      for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i)
          Box(out, at, Vec2(xs[i], ys[j]), Vec2(xs[i + 1], ys[j + 1]), region, Vec2(us[i], vs[j]),
              Vec2(us[i + 1], vs[j + 1]), draw.color, texture);
      break;
    }
    case engine::UiImageType::Filled: {
      const float f = std::clamp(draw.fillAmount, 0.0f, 1.0f);
      if (draw.fillMethod == engine::UiFillMethod::Radial360) {
        Radial(draw, at, lo, hi, region, texture, out);
        break;
      }
      // Here 0 indexes x and 1 indexes y; a method that is neither radial nor horizontal fills
      // along y.
      const int axis = draw.fillMethod == engine::UiFillMethod::Horizontal ? 0 : 1;
      Vec2 cutLo = lo, cutHi = hi, fracLo(0.0f), fracHi(1.0f);
      const float length = hi[axis] - lo[axis];
      // Origin 0 grows from the left or bottom, other values from the right or top. The texture is
      // cut by the same share, so the picture is uncovered rather than squeezed: a quarter of 200
      // units from the right spans 150 to 200 and samples 0.75 to 1.
      if (draw.fillOrigin == 0) {
        cutHi[axis] = lo[axis] + length * f;
        fracHi[axis] = f;
      } else {
        cutLo[axis] = hi[axis] - length * f;
        fracLo[axis] = 1.0f - f;
      }
      Box(out, at, cutLo, cutHi, region, fracLo, fracHi, draw.color, texture);
      break;
    }
  }
  Clip(draw, first, out);
}

// Goes over the text up to three times, and the order matters: the first pass finds `fit`, the
// second sums line heights at that fit, and the last places glyphs. The lambdas capture `fit` by
// reference, so later passes measure at the reduced size.
void InterfaceMesher::Label(const UiGraphicDraw& draw, const FontSource& fonts, unsigned int white,
                            std::vector<UiQuad>& out) {
  const std::size_t first = out.size();
  const Placement at = PlacementOf(draw);
  const std::string_view text = draw.text;
  engine::RichTextRun plain;
  plain.start = 0;
  plain.length = text.size();
  plain.size = static_cast<float>(draw.fontSize);
  plain.color = draw.color;
  // Text without runs is treated as one run over all of it, so the code below has a single case to
  // handle.
  const engine::RichTextRun* runs = draw.runs.empty() ? &plain : draw.runs.data();
  const std::size_t runCount = draw.runs.empty() ? 1 : draw.runs.size();
  // Falls back to 1 because the minimum line thicknesses below divide by it.
  const float pixelsPerUnit = draw.unitScale > 0.0f ? draw.unitScale : 1.0f;
  // World-space labels are seen at no fixed size: a middling raster serves them.
  const bool screenUnits = !draw.worldSpace;

  // A text wider than its rectangle (a long translation) is set smaller until it fits,
  // rather than running out of its box.
  float fit = 1.0f;
  struct Cursor {
    std::size_t run = 0;
  };
  // The cursor only moves forward, so runs must be in byte order and every walk along a line needs
  // a fresh Cursor. Bytes past the last run keep that run's style.
  const auto runAt = [&](std::size_t byte, Cursor& c) -> const engine::RichTextRun& {
    while (c.run + 1 < runCount && byte >= runs[c.run].start + runs[c.run].length) ++c.run;
    return runs[c.run];
  };
  // Called for every character on each pass, so the font source is asked very often. Once `fit`
  // drops below 1, it is asked for a smaller raster too.
  const auto fontOf = [&](const engine::RichTextRun& run) {
    const float pixels = screenUnits ? run.size * fit * kLineToEm * pixelsPerUnit : 64.0f;
    return fonts(draw.font, run.bold, pixels);
  };
  // Measures the line starting at `start`: its width, tallest size and end.
  const auto measure = [&](std::size_t start, float& width, float& tallest) {
    width = 0.0f;
    tallest = 0.0f;
    Cursor c;
    std::size_t i = start;
    while (i < text.size() && text[i] != '\n') {
      const engine::RichTextRun& run = runAt(i, c);
      const UiFont font = fontOf(run);
      const char32_t cp = TextLayout::NextCodePoint(text, i);
      tallest = std::max(tallest, run.size * fit);
      // Advances are in atlas pixels and this ratio turns them into canvas units: size 20 with an
      // atlas line height of 46.8 gives 23.4 / 46.8 = 0.5, so a 24-pixel advance is 12 units.
      // Characters without a usable atlas add no width, matching the drawing loop, which skips
      // them.
      if (font.atlas && font.atlas->LineHeight() > 0.0f)
        width +=
            font.atlas->Find(cp).advance * run.size * fit * kLineToEm / font.atlas->LineHeight();
    }
    // An empty line takes its height from the run at its start, so blank lines still take up room.
    if (tallest == 0.0f) tallest = runAt(std::min(start, text.size()), c).size * fit;
    return i;
  };

  if (draw.size.x > 0.0f) {
    float widest = 0.0f;
    for (std::size_t i = 0;;) {
      float width = 0.0f, tallest = 0.0f;
      const std::size_t end = measure(i, width, tallest);
      widest = std::max(widest, width);
      // Testing the end before stepping over the newline gives empty text one line, and text
      // ending in a newline an empty last one.
      if (end >= text.size()) break;
      i = end + 1;
    }
    // A widest line of 250 in a box of 200 gives 0.8, and every line shrinks by it, not just the
    // long one.
    if (widest > draw.size.x) fit = draw.size.x / widest;
  }
  float blockHeight = 0.0f;
  for (std::size_t i = 0;;) {
    float width = 0.0f, tallest = 0.0f;
    const std::size_t end = measure(i, width, tallest);
    blockHeight += tallest * kLineToEm;
    if (end >= text.size()) break;
    i = end + 1;
  }
  const float ax = engine::TextAnchorX(draw.alignment);
  const float ay = engine::TextAnchorY(draw.alignment);
  // At `ay` 1 the block's top meets the rectangle's top, and at 0 its bottom meets the bottom.
  // With 0.5, a 40-unit block in a height of 100 starts at 70 and ends at 30.
  float lineTop = ay * draw.size.y + (1.0f - ay) * blockHeight;

  for (std::size_t lineStart = 0;;) {
    float width = 0.0f, tallest = 0.0f;
    const std::size_t end = measure(lineStart, width, tallest);
    const float lineHeight = tallest * kLineToEm;
    // The same share of the box and of the line is lined up: at 0.5, a line of 80 in a box of 200
    // starts at 60.
    float pen = ax * draw.size.x - ax * width;
    // A text field's caret: a bar the line's height from the pen on, before the glyph at its
    // byte (inside the box at the start of a line).
    const auto caretAt = [&](std::size_t byte) {
      // A negative caret means none; it has to be ruled out before the cast to an unsigned type.
      if (draw.caret < 0 || static_cast<std::size_t>(draw.caret) != byte) return;
      // Never thinner than two screen pixels, so the caret stays visible in small text.
      const float bar =
          std::max(static_cast<float>(draw.fontSize) * fit * 0.08f, 2.0f / pixelsPerUnit);
      const float top = lineTop - lineHeight * 0.08f, bottom = lineTop - lineHeight * 0.92f;
      PushQuad(out, at,
               {Vec2(pen, bottom), Vec2(pen + bar, bottom), Vec2(pen + bar, top), Vec2(pen, top)},
               {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)}, draw.color, white,
               SpriteTexel::Color);
    };
    Cursor c;
    for (std::size_t i = lineStart; i < end;) {
      // Must come before the code point is read, which moves `i` on, and before the pen advances.
      caretAt(i);
      const engine::RichTextRun& run = runAt(i, c);
      const UiFont font = fontOf(run);
      const char32_t cp = TextLayout::NextCodePoint(text, i);
      if (!font.atlas || font.atlas->LineHeight() <= 0.0f) continue;
      const float scale = run.size * fit * kLineToEm / font.atlas->LineHeight();
      // Lifts the baseline off the line's bottom by the font's scaled descent, leaving room for
      // letters that hang below it.
      const float baseline = lineTop - lineHeight + font.atlas->Descent() * scale;
      const GlyphMetrics& g = font.atlas->Find(cp);
      const float slant = run.italic ? kItalicSlant : 0.0f;
      // Blank glyphs get no quad, but the code below still rules lines under them and advances the
      // pen, so underlines run on across spaces.
      if (g.x1 > g.x0 && cp != U' ') {
        const float x0 = pen + g.x0 * scale, x1 = pen + g.x1 * scale;
        // Glyph metrics count y downwards and the canvas upwards, so the glyph's lower edge `y1`
        // becomes the quad's bottom, paired with `v1`.
        const float y0 = baseline - g.y1 * scale, y1 = baseline - g.y0 * scale;
        const float s0 = (y0 - baseline) * slant, s1 = (y1 - baseline) * slant;
        PushQuad(out, at,
                 {Vec2(x0 + s0, y0), Vec2(x1 + s0, y0), Vec2(x1 + s1, y1), Vec2(x0 + s1, y1)},
                 {Vec2(g.u0, g.v1), Vec2(g.u1, g.v1), Vec2(g.u1, g.v0), Vec2(g.u0, g.v0)},
                 run.color, font.texture, SpriteTexel::Coverage);
      }
      const float advance = g.advance * scale;
      // At least one screen pixel thick, so lines do not vanish at small sizes.
      const float thickness = std::max(run.size * fit * 0.06f, 1.0f / pixelsPerUnit);
      const auto rule = [&](float y) {
        PushQuad(out, at,
                 {Vec2(pen, y), Vec2(pen + advance, y), Vec2(pen + advance, y + thickness),
                  Vec2(pen, y + thickness)},
                 {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)}, run.color, white,
                 SpriteTexel::Color);
      };
      if (run.underline) rule(baseline - run.size * fit * 0.12f);
      if (run.strikethrough) rule(baseline + run.size * fit * 0.3f);
      pen += advance;
    }
    // The loop stops short of `end`, so a caret after the last character, or on an empty line, is
    // drawn here. The next line starts one byte later, so no caret is drawn twice.
    caretAt(end);
    lineTop -= lineHeight;
    if (end >= text.size()) break;
    lineStart = end + 1;
  }
  Clip(draw, first, out);
}

void InterfaceMesher::Clip(const UiGraphicDraw& draw, std::size_t first, std::vector<UiQuad>& out) {
  // The mask is compared directly with x and y positions, which only suits screen-space quads.
  if (!draw.clipped || draw.worldSpace) return;
  const Vec2 clipMin(draw.clipRect.x, draw.clipRect.y);
  const Vec2 clipMax = clipMin + Vec2(draw.clipRect.width, draw.clipRect.height);
  // Surviving quads are packed towards `first` in place. `kept` never passes `k`, so no quad is
  // overwritten before it has been read.
  std::size_t kept = first;
  for (std::size_t k = first; k < out.size(); ++k) {
    UiQuad q = out[k];
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const SpriteVertex& v : q.corners) {
      lo = glm::min(lo, Vec2(v.position));
      hi = glm::max(hi, Vec2(v.position));
    }
    const Vec2 cutLo = glm::max(lo, clipMin), cutHi = glm::min(hi, clipMax);
    if (cutLo.x >= cutHi.x || cutLo.y >= cutHi.y) continue;  // wholly outside
    // Which corner sits where: only quads that line up with the screen are cut.
    int at[2][2] = {{-1, -1}, {-1, -1}};
    bool aligned = true;
    // Each corner must match a different corner of the bounding box, within a thousandth of a
    // unit. Italic glyphs and radial wedges fail this, so they are kept whole when they overlap
    // the mask at all.
    for (int i = 0; i < 4; ++i) {
      const Vec2 p(q.corners[i].position);
      const int sx = std::abs(p.x - lo.x) < 1e-3f ? 0 : std::abs(p.x - hi.x) < 1e-3f ? 1 : -1;
      const int sy = std::abs(p.y - lo.y) < 1e-3f ? 0 : std::abs(p.y - hi.y) < 1e-3f ? 1 : -1;
      if (sx < 0 || sy < 0 || at[sx][sy] >= 0)
        aligned = false;
      else
        at[sx][sy] = i;
    }
    if (aligned && (cutLo != lo || cutHi != hi)) {
      const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
      const auto uvAt = [&](Vec2 p) {
        const Vec2 f = (p - lo) / span;
        const Vec2 bottom = glm::mix(q.corners[at[0][0]].uv, q.corners[at[1][0]].uv, f.x);
        const Vec2 top = glm::mix(q.corners[at[0][1]].uv, q.corners[at[1][1]].uv, f.x);
        return glm::mix(bottom, top, f.y);
      };
      const std::array<Vec2, 4> cut = {Vec2(cutLo.x, cutLo.y), Vec2(cutHi.x, cutLo.y),
                                       Vec2(cutHi.x, cutHi.y), Vec2(cutLo.x, cutHi.y)};
      for (int i = 0; i < 4; ++i) {
        q.corners[i].position = Vec3(cut[static_cast<std::size_t>(i)], 0.0f);
        q.corners[i].uv = uvAt(cut[static_cast<std::size_t>(i)]);
      }
    }
    out[kept++] = q;
  }
  out.resize(kept);
}

}  // namespace app
