/*
 * Paints the interface pieces by laying fills over one another, from shadow or base up to
 * highlights, so the order of calls decides what stays visible. Shapes are Sdf distance functions,
 * and a fill takes either a flat colour or a function of the point, such as the blend Vertical
 * returns. The bars, hand and cursor frame call SetUnits before drawing; the others work in -1..1.
 * Sizes and radii here must agree with the canvas sizes and slice borders in SpriteCatalogue.
 */
#include "tools/spritegen/WidgetArt.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "tools/spritegen/Palette.h"

namespace spritegen {

namespace {

constexpr float kPi = 3.14159265358979f;

/// Top-to-bottom blend between two colours over y from `top` to `bottom`.
Canvas::Paint Vertical(glm::vec4 topColor, glm::vec4 bottomColor, float top, float bottom) {
  // Captures by value, since the painter runs after this call has returned. `top` must differ from
  // `bottom`, and both are in the canvas's current units; y is up, so `top` is the larger.
  return [=](glm::vec2 p) {
    return glm::mix(topColor, bottomColor, std::clamp((top - p.y) / (top - bottom), 0.0f, 1.0f));
  };
}

// Maps a turn of the colour wheel to a fully saturated opaque colour. 0 gives red, 1/3 green, and
// fract wraps, so 1 is red again.
glm::vec4 Hue(float h) {
  const glm::vec3 k = glm::abs(
      glm::fract(glm::vec3(h) + glm::vec3(1.0f, 2.0f / 3, 1.0f / 3)) * 6.0f - glm::vec3(3.0f));
  return glm::vec4(glm::clamp(k - glm::vec3(1.0f), 0.0f, 1.0f), 1.0f);
}

glm::vec4 Faded(glm::vec4 c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

/// A four-pointed glint.
Shape Glint(glm::vec2 at, float size) {
  return Sdf::Grow(Sdf::Star(at, 4, size, size * 0.22f), size * 0.04f);
}

/// Paints a part with an ink outline around it (the outline laid first, so a
/// later part's outline draws the crease over an earlier part).
void InkedPart(Canvas& canvas, const Shape& part, glm::vec4 fill, float ink) {
  // The fill covers all but a rim `ink` wide.
  canvas.Fill(Sdf::Grow(part, ink), Palette::kInk);
  canvas.Fill(part, fill);
}

}  // namespace

void WidgetArt::Coin(Canvas& canvas) {
  canvas.Soft(Sdf::Circle({0.02f, -0.05f}, 0.88f), Palette::kShadow, 0.07f);
  canvas.Fill(Sdf::Circle({0, 0}, 0.92f), Palette::kGoldEdge);
  // The rim is lit from above, while the face at 0.61 has its light end at the bottom; the opposed
  // blends make the face look sunken.
  canvas.Fill(Sdf::Circle({0, 0}, 0.85f),
              Vertical(Palette::kGoldLight, Palette::kGoldDeep, 0.85f, -0.85f));
  canvas.Fill(Sdf::Circle({0, 0}, 0.66f), Palette::kGoldDeep);
  canvas.Fill(Sdf::Circle({0, 0}, 0.61f),
              Vertical(Palette::kGold, Palette::kGoldLight, 0.6f, -0.6f));
  const Shape star = Sdf::Grow(Sdf::Star({0, -0.02f}, 5, 0.38f, 0.17f), 0.04f);
  // The same star, 0.05 lower and darker, shows below the bright one as its thickness.
  canvas.Fill(Sdf::Move(star, {0.0f, -0.05f}), Palette::kGoldEdge);
  canvas.Fill(star, Vertical(glm::vec4(1.0f, 0.97f, 0.75f, 1.0f), Palette::kGold, 0.4f, -0.35f));
  // The shine: a crescent along the upper left of the rim.
  const Shape crescent = Sdf::Cut(Sdf::Circle({0, 0}, 0.8f), Sdf::Circle({0.09f, -0.09f}, 0.8f));
  // The cut circle is shifted by 0.09 on both axes, so the crescent is about 0.127 at its widest
  // and stays on the rim, outside the 0.66 groove.
  canvas.Fill(crescent, Faded(Palette::kWhite, 0.55f));
  canvas.Fill(Glint({-0.5f, 0.5f}, 0.2f), Palette::kWhite);
}

void WidgetArt::Button(Canvas& canvas) {
  canvas.Soft(Sdf::RoundedBox({0, -0.08f}, {0.86f, 0.82f}, 0.6f), Palette::kShadow, 0.07f);
  canvas.Fill(Sdf::RoundedBox({0, -0.05f}, {0.86f, 0.82f}, 0.6f),
              glm::vec4(0.8f, 0.84f, 0.91f, 1.0f));
  // The base reaches down to -0.87 and this face only to -0.77, which leaves a lip of 0.1 along
  // the bottom.
  canvas.Fill(Sdf::RoundedBox({0, 0.03f}, {0.86f, 0.8f}, 0.6f),
              Vertical(Palette::kWhite, glm::vec4(0.94f, 0.96f, 0.98f, 1.0f), 0.8f, -0.8f));
}

// Corners end 0.29 from the centre, about 45 pixels in from the edge of a 128-pixel canvas, so the
// 48-pixel and wider borders contain them.
void WidgetArt::Panel(Canvas& canvas) {
  canvas.Soft(Sdf::RoundedBox({0, -0.06f}, {0.84f, 0.84f}, 0.55f), Palette::kShadow, 0.1f);
  canvas.Fill(Sdf::RoundedBox({0, 0.0f}, {0.84f, 0.84f}, 0.55f),
              Vertical(Palette::kWhite, glm::vec4(0.95f, 0.96f, 0.99f, 1.0f), 0.84f, -0.84f));
}

void WidgetArt::BarBackground(Canvas& canvas) {
  canvas.SetUnits({canvas.Width() / 2.0f, canvas.Height() / 2.0f}, 1.0f);
  // Units are pixels here. A radius equal to the half height gives full round caps, which end 4 +
  // 32 = 36 pixels in, exactly at the side borders.
  const Shape pill = Sdf::RoundedBox({0, 0}, {60, 32}, 32);
  canvas.Fill(pill, glm::vec4(0.15f, 0.18f, 0.26f, 0.7f));
  // A darker inner top edge makes the track read as sunk in.
  canvas.Fill(Sdf::Intersect(pill, Sdf::Cut(pill, Sdf::Move(pill, {0, -5}))),
              glm::vec4(0.05f, 0.06f, 0.1f, 0.45f));
  canvas.Fill(Sdf::Outline(pill, 2.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.22f));
}

void WidgetArt::BarFill(Canvas& canvas) {
  canvas.SetUnits({canvas.Width() / 2.0f, canvas.Height() / 2.0f}, 1.0f);
  // Must match the track's pill in BarBackground, or the fill would not line up with it.
  const Shape pill = Sdf::RoundedBox({0, 0}, {60, 32}, 32);
  canvas.Fill(pill, Vertical(Palette::kWhite, glm::vec4(0.84f, 0.86f, 0.9f, 1.0f), 32, -32));
  // Its round ends start at x = 39, beyond the stretched middle of -28..28, so slicing leaves them
  // undistorted.
  canvas.Fill(Sdf::RoundedBox({0, 14}, {46, 7}, 7), Faded(Palette::kWhite, 0.75f));
}

void WidgetArt::TutorialHand(Canvas& canvas) {
  // One unit is half the width, 80 pixels at 160 by 200, so y runs over -1.25..1.25.
  canvas.SetUnits({canvas.Width() / 2.0f, canvas.Height() / 2.0f}, canvas.Width() / 2.0f);
  const float ink = 0.065f;
  const Shape index = Sdf::Capsule({-0.2f, 0.0f}, {-0.2f, 0.9f}, 0.18f);
  const Shape palm = Sdf::RoundedBox({0.04f, -0.4f}, {0.5f, 0.44f}, 0.3f);
  const Shape thumb = Sdf::Capsule({-0.3f, -0.45f}, {-0.62f, -0.08f}, 0.16f);
  const Shape knuckle1 = Sdf::Capsule({0.02f, -0.02f}, {0.34f, -0.02f}, 0.16f);
  const Shape knuckle2 = Sdf::Capsule({0.02f, -0.32f}, {0.42f, -0.32f}, 0.16f);
  const Shape knuckle3 = Sdf::Capsule({0.02f, -0.61f}, {0.36f, -0.61f}, 0.15f);
  const Shape cuff = Sdf::RoundedBox({0.06f, -1.02f}, {0.42f, 0.15f}, 0.07f);
  // The silhouette serves only the shadow. The third knuckle lies inside the palm and would not
  // change it.
  Shape whole = Sdf::Union(Sdf::Union(index, palm), Sdf::Union(thumb, cuff));
  whole = Sdf::Union(whole, Sdf::Union(knuckle2, knuckle1));
  canvas.Soft(Sdf::Move(Sdf::Grow(whole, ink), {0.07f, -0.07f}), Palette::kShadow, 0.06f);
  // The wrist goes first and bridges the gap between palm and cuff. The palm must precede the
  // knuckles, which it would otherwise hide, and the index finger comes last to lie on top.
  InkedPart(canvas, Sdf::RoundedBox({0.06f, -0.85f}, {0.38f, 0.1f}, 0.05f), Palette::kWhite, ink);
  InkedPart(canvas, cuff, Palette::kSky, ink);
  InkedPart(canvas, thumb, Palette::kWhite, ink);
  InkedPart(canvas, palm, Palette::kWhite, ink);
  InkedPart(canvas, knuckle3, Palette::kWhite, ink);
  InkedPart(canvas, knuckle2, Palette::kWhite, ink);
  InkedPart(canvas, knuckle1, Palette::kWhite, ink);
  InkedPart(canvas, index, Palette::kWhite, ink);
  // A fingernail keeps it cartoon but solid.
  canvas.Fill(Sdf::RoundedBox({-0.2f, 0.78f}, {0.08f, 0.09f}, 0.07f),
              glm::vec4(0.88f, 0.9f, 0.95f, 1.0f));
}

void WidgetArt::RedDot(Canvas& canvas) {
  canvas.Soft(Sdf::Circle({0, -0.08f}, 0.82f), Palette::kShadow, 0.08f);
  canvas.Fill(Sdf::Circle({0, 0}, 0.88f), Palette::kWhite);
  canvas.Fill(Sdf::Circle({0, 0}, 0.68f),
              Vertical(Palette::kRed, Palette::kRedDeep, 0.68f, -0.68f));
  canvas.Fill(Sdf::Circle({-0.22f, 0.26f}, 0.18f), Faded(Palette::kWhite, 0.6f));
}

void WidgetArt::GlowCircle(Canvas& canvas) {
  canvas.Fill(Sdf::Circle({0, 0}, 1.0f), [](glm::vec2 p) {
    // Without the limit, edge pixels beyond radius 1 would square a negative number and brighten
    // again. Halfway out, fall is 0.25 and alpha 0.175.
    const float r = std::min(1.0f, glm::length(p));
    const float fall = (1.0f - r) * (1.0f - r);
    return glm::vec4(1.0f, 1.0f, 1.0f, fall * (0.6f + 0.4f * fall));
  });
}

void WidgetArt::CursorFrame(Canvas& canvas) {
  // Dark edges on both sides of the ring keep it readable on the light table and
  // on dark panels alike; the picture's tint colours the white ring.
  canvas.SetUnits({canvas.Width() / 2.0f, canvas.Height() / 2.0f}, 1.0f);
  const Shape ring = Sdf::RoundedBox({0, 0}, {35, 35}, 18);
  // The 20-pixel band leaves 4 pixels of ink on either side of the 12-pixel white one, and reaches
  // 45 of the 48 pixels from centre to edge.
  canvas.Fill(Sdf::Outline(ring, 20.0f), Palette::kInk);
  canvas.Fill(Sdf::Outline(ring, 12.0f), Palette::kWhite);
}

void WidgetArt::RainbowGlow(Canvas& canvas) {
  canvas.Fill(Sdf::Circle({0, 0}, 1.0f), [](glm::vec2 p) {
    const float r = glm::length(p);
    const float band = std::exp(-std::pow((r - 0.62f) / 0.2f, 2.0f));
    // The band still has about 0.03 alpha at radius 1; this ramp takes it to zero over the last
    // tenth.
    const float edge = std::clamp((1.0f - r) / 0.1f, 0.0f, 1.0f);
    // The angle's jump from pi to -pi falls on the left, where hues 1 and 0 are both red, so no
    // seam shows.
    glm::vec4 c = Hue(std::atan2(p.y, p.x) / (2.0f * kPi) + 0.5f);
    c = glm::mix(c, Palette::kWhite, 0.25f);
    c.a = band * edge;
    return c;
  });
}

}  // namespace spritegen
