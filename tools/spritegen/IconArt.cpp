/*
 * Builds each icon as one combined shape in -1..1 units with y pointing up, then hands it to
 * WhiteGlyph or ColouredGlyph, which do all the painting. Combining the parts first gives the
 * whole icon a single shadow and outline, with no seams where parts overlap. Cuts leave real holes
 * that show whatever lies behind, so the order of Union and Cut decides which parts a hole goes
 * through.
 */
#include "tools/spritegen/IconArt.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "tools/spritegen/Palette.h"

namespace spritegen {

namespace {

constexpr float kPi = 3.14159265358979f;

/// A white glyph over its soft shadow.
void WhiteGlyph(Canvas& canvas, const Shape& glyph) {
  // The shadow goes down first, shifted below the glyph, because later paint covers earlier paint.
  canvas.Soft(Sdf::Move(glyph, {0.0f, -0.07f}), Palette::kShadow, 0.06f);
  canvas.Fill(glyph, Palette::kWhite);
}

/// A coloured glyph with a deeper outline, a shadow and a highlight band at the top.
void ColouredGlyph(Canvas& canvas, const Shape& glyph, glm::vec4 light, glm::vec4 deep) {
  const Shape outlined = Sdf::Grow(glyph, 0.06f);
  canvas.Soft(Sdf::Move(outlined, {0.0f, -0.07f}), Palette::kShadow, 0.06f);
  // Darkens the colour to 85% but leaves its alpha alone, so the rim stands out from the lower end
  // of the gradient.
  canvas.Fill(outlined, deep * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
  // Runs from light at y = 0.7 to deep at y = -0.7; y = 0 gets an even mix.
  canvas.Fill(glyph, [=](glm::vec2 p) {
    return glm::mix(light, deep, std::clamp((0.7f - p.y) / 1.4f, 0.0f, 1.0f));
  });

  // Taking a copy shifted right and down out of the shrunken glyph leaves a thin sliver along its
  // upper left edges.
  canvas.Fill(Sdf::Cut(Sdf::Grow(glyph, -0.08f), Sdf::Move(glyph, {0.05f, -0.12f})),
              glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
}

Shape Speaker(glm::vec2 at) {
  const Shape box = Sdf::RoundedBox(at + glm::vec2(-0.2f, 0.0f), {0.16f, 0.2f}, 0.05f);
  const Shape cone =
      Sdf::Grow(Sdf::Polygon({at + glm::vec2(-0.12f, 0.2f), at + glm::vec2(0.2f, 0.5f),
                              at + glm::vec2(0.2f, -0.5f), at + glm::vec2(-0.12f, -0.2f)}),
                0.05f);
  return Sdf::Union(box, cone);
}

Shape Phone() {
  return Sdf::Cut(Sdf::RoundedBox({0, 0}, {0.32f, 0.56f}, 0.13f),
                  Sdf::RoundedBox({0, 0.03f}, {0.2f, 0.38f}, 0.04f));
}

// Four round-ended strokes from y = 0.32 down to -0.32. The sign of `out` picks the side the
// points face, so negating both arguments gives the mirror image.
Shape Zigzag(float x, float out) {
  Shape s = Sdf::Capsule({x, 0.32f}, {x + out, 0.16f}, 0.045f);
  s = Sdf::Union(s, Sdf::Capsule({x + out, 0.16f}, {x, 0.0f}, 0.045f));
  s = Sdf::Union(s, Sdf::Capsule({x, 0.0f}, {x + out, -0.16f}, 0.045f));
  return Sdf::Union(s, Sdf::Capsule({x + out, -0.16f}, {x, -0.32f}, 0.045f));
}

Shape Slash() {
  return Sdf::Capsule({-0.62f, -0.62f}, {0.62f, 0.62f}, 0.08f);
}

}  // namespace

void IconArt::Settings(Canvas& canvas) {
  Shape gear = Sdf::Circle({0, 0}, 0.52f);
  // Teeth sit 45 degrees apart and reach inwards to 0.44, inside the 0.52 disc, so no gap opens at
  // their base.
  for (int i = 0; i < 8; ++i)
    gear = Sdf::Union(gear, Sdf::Turn(Sdf::RoundedBox({0, 0.62f}, {0.14f, 0.18f}, 0.05f), {0, 0},
                                      45.0f * static_cast<float>(i)));
  WhiteGlyph(canvas, Sdf::Cut(gear, Sdf::Circle({0, 0}, 0.21f)));
}

void IconArt::Restart(Canvas& canvas) {
  const float radius = 0.48f, from = 100.0f;
  // Ending at 390 rather than 30 degrees makes the sweep run 290 degrees the long way round,
  // leaving a gap of 70 for the arrowhead.
  const Shape arc = Sdf::Arc({0, 0}, radius, from, 390.0f, 0.2f);
  const float a = from * kPi / 180.0f;
  const glm::vec2 radial(std::cos(a), std::sin(a));
  const glm::vec2 tangent(std::sin(a), -std::cos(a));  // clockwise
  const glm::vec2 base = radius * radial;
  // The tip lies 0.3 ahead of the arc's start, pointing clockwise into the gap; the back corners
  // stand 0.24 to either side of the stroke's middle line.
  const Shape head =
      Sdf::Grow(Sdf::Polygon({base + tangent * 0.3f, base - tangent * 0.02f + radial * 0.24f,
                              base - tangent * 0.02f - radial * 0.24f}),
                0.04f);
  WhiteGlyph(canvas, Sdf::Union(arc, head));
}

void IconArt::Home(Canvas& canvas) {
  const Shape roof =
      Sdf::Grow(Sdf::Polygon({{-0.72f, 0.02f}, {0.0f, 0.68f}, {0.72f, 0.02f}}), 0.06f);
  const Shape chimney = Sdf::RoundedBox({0.42f, 0.48f}, {0.08f, 0.18f}, 0.03f);
  const Shape body = Sdf::RoundedBox({0, -0.3f}, {0.5f, 0.4f}, 0.08f);
  const Shape door = Sdf::RoundedBox({0, -0.46f}, {0.14f, 0.26f}, 0.07f);
  // The door is cut last and reaches just below the body, so it is open at the floor.
  WhiteGlyph(canvas, Sdf::Cut(Sdf::Union(Sdf::Union(roof, chimney), body), door));
}

void IconArt::Skip(Canvas& canvas) {
  const Shape first =
      Sdf::Grow(Sdf::Polygon({{-0.7f, 0.45f}, {-0.7f, -0.45f}, {-0.05f, 0.0f}}), 0.07f);
  // The shift is slightly less than the triangle's width, so the first tip runs into the second
  // triangle.
  const Shape second = Sdf::Move(first, {0.64f, 0.0f});
  WhiteGlyph(canvas, Sdf::Union(first, second));
}

void IconArt::SoundOn(Canvas& canvas) {
  Shape glyph = Speaker({-0.25f, 0.0f});
  glyph = Sdf::Union(glyph, Sdf::Arc({-0.05f, 0}, 0.3f, -50.0f, 50.0f, 0.11f));
  glyph = Sdf::Union(glyph, Sdf::Arc({-0.05f, 0}, 0.56f, -50.0f, 50.0f, 0.11f));
  WhiteGlyph(canvas, glyph);
}

void IconArt::SoundOff(Canvas& canvas) {
  // Sits a little further left than in SoundOn to make room for the cross.
  Shape glyph = Speaker({-0.3f, 0.0f});
  glyph = Sdf::Union(glyph, Sdf::Capsule({0.2f, 0.22f}, {0.62f, -0.2f}, 0.075f));
  glyph = Sdf::Union(glyph, Sdf::Capsule({0.2f, -0.2f}, {0.62f, 0.22f}, 0.075f));
  WhiteGlyph(canvas, glyph);
}

void IconArt::VibrationOn(Canvas& canvas) {
  Shape glyph = Sdf::Union(Phone(), Sdf::Circle({0, -0.45f}, 0.05f));
  glyph = Sdf::Union(glyph, Sdf::Union(Zigzag(-0.52f, -0.14f), Zigzag(0.52f, 0.14f)));
  WhiteGlyph(canvas, glyph);
}

void IconArt::VibrationOff(Canvas& canvas) {
  Shape glyph = Sdf::Union(Phone(), Sdf::Circle({0, -0.45f}, 0.05f));
  // The slash is first cut out 0.07 wider on each side, then added back. Without that clear
  // margin, white on white would hide it where it crosses the phone.
  glyph = Sdf::Union(Sdf::Cut(glyph, Sdf::Grow(Slash(), 0.07f)), Slash());
  WhiteGlyph(canvas, glyph);
}

void IconArt::Lock(Canvas& canvas) {
  Shape shackle = Sdf::Arc({0, 0.18f}, 0.3f, 0.0f, 180.0f, 0.15f);
  // The legs' radius is half the arc's width of 0.15, so they join it flush; their lower ends sink
  // into the body.
  shackle = Sdf::Union(shackle, Sdf::Capsule({-0.3f, 0.18f}, {-0.3f, -0.05f}, 0.075f));
  shackle = Sdf::Union(shackle, Sdf::Capsule({0.3f, 0.18f}, {0.3f, -0.05f}, 0.075f));
  const Shape body = Sdf::RoundedBox({0, -0.33f}, {0.5f, 0.38f}, 0.12f);
  const Shape keyhole = Sdf::Union(
      Sdf::Circle({0, -0.24f}, 0.1f),
      Sdf::Polygon({{-0.05f, -0.26f}, {0.05f, -0.26f}, {0.08f, -0.52f}, {-0.08f, -0.52f}}));
  // The keyhole is cut from the body before the shackle joins.
  WhiteGlyph(canvas, Sdf::Union(shackle, Sdf::Cut(body, keyhole)));
}

void IconArt::Heart(Canvas& canvas) {
  Shape heart = Sdf::Union(Sdf::Circle({-0.3f, 0.2f}, 0.36f), Sdf::Circle({0.3f, 0.2f}, 0.36f));
  // Growing by 0.06 rounds the bottom tip and brings the sides out to x = 0.66, level with the
  // outer edges of the circles.
  heart = Sdf::Union(
      heart, Sdf::Grow(Sdf::Polygon({{-0.6f, 0.02f}, {0.0f, -0.66f}, {0.6f, 0.02f}, {0.0f, 0.2f}}),
                       0.06f));
  ColouredGlyph(canvas, heart, glm::vec4(1.0f, 0.45f, 0.52f, 1.0f), Palette::kRedDeep);
}

void IconArt::Star(Canvas& canvas) {
  ColouredGlyph(canvas, Sdf::Grow(Sdf::Star({0, -0.04f}, 5, 0.74f, 0.34f), 0.06f),
                glm::vec4(1.0f, 0.93f, 0.45f, 1.0f), Palette::kGoldDeep);
}

void IconArt::Check(Canvas& canvas) {
  // Both strokes share the point (-0.16, -0.36), so their round ends form a smooth corner.
  const Shape tick = Sdf::Union(Sdf::Capsule({-0.52f, 0.02f}, {-0.16f, -0.36f}, 0.13f),
                                Sdf::Capsule({-0.16f, -0.36f}, {0.56f, 0.42f}, 0.13f));
  ColouredGlyph(canvas, tick, Palette::kGreen, Palette::kGreenDeep);
}

void IconArt::Levels(Canvas& canvas) {
  // Half-sizes of 0.24 around centres at 0.3 leave a gap of 0.12 between tiles.
  Shape tiles = Sdf::RoundedBox({-0.3f, 0.3f}, {0.24f, 0.24f}, 0.08f);
  tiles = Sdf::Union(tiles, Sdf::RoundedBox({0.3f, 0.3f}, {0.24f, 0.24f}, 0.08f));
  tiles = Sdf::Union(tiles, Sdf::RoundedBox({-0.3f, -0.3f}, {0.24f, 0.24f}, 0.08f));
  tiles = Sdf::Union(tiles, Sdf::RoundedBox({0.3f, -0.3f}, {0.24f, 0.24f}, 0.08f));
  WhiteGlyph(canvas, tiles);
}

}  // namespace spritegen
