/*
 * Boils a frame down to one hash and two lists of rounded amounts, places and colours, and
 * compares two such results. Take walks the frame in a fixed order through a Reader, so equal
 * hashes and equal list lengths let Against and ChangedArea compare the lists index by index. Take
 * also notes which stretch of both lists each interface graphic wrote; ChangedArea uses those
 * stretches to turn differing amounts back into a box on the screen.
 */
#include "app/gl/FrameFingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace app {

namespace {

// Reads a frame: what can only be equal or not (counts, names, kinds,
// assets) is folded into one number with a strong mix per value; amounts
// (places, sizes, colours) are kept, rounded to their steps, to be compared
// one by one.
class Reader {
 public:
  Reader(std::vector<std::int64_t>& places, std::vector<std::int64_t>& colours)
      : places_(places), colours_(colours) {
    places_.clear();
    colours_.clear();
  }
  void Add(std::uint64_t v) {
    // The running hash goes into each new value, so the same values in another order give another
    // result.
    v += 0x9e3779b97f4a7c15ull + hash_;
    v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
    v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
    hash_ = v ^ (v >> 31);
  }
  void Int(long long v) { Add(static_cast<std::uint64_t>(v)); }
  // A place, size or share of a shape, in steps of `step`.
  void Float(float v, float step) { places_.push_back(Rounded(v, step)); }
  // A colour's channel or an opacity.
  void Tint(float v) { colours_.push_back(Rounded(v, FrameFingerprint::kColorStep)); }
  void Text(std::string_view text) {
    // The length goes in first, so "ab" then "c" does not read like "a" then "bc", and the zero
    // padding of the last word cannot pass for text. Eleven bytes add the length, one full word
    // and a word holding the last three.
    Int(static_cast<long long>(text.size()));
    std::uint64_t word = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
      std::memcpy(&word, text.data() + i, 8);
      Add(word);
    }
    word = 0;
    std::memcpy(&word, text.data() + i, text.size() - i);
    Add(word);
  }
  void Pointer(const void* p) { Add(reinterpret_cast<std::uintptr_t>(p)); }
  void Vec(const engine::Vec2& v, float step) {
    Float(v.x, step);
    Float(v.y, step);
  }
  void Vec(const engine::Vec3& v, float step) {
    Float(v.x, step);
    Float(v.y, step);
    Float(v.z, step);
  }
  void Vec(const engine::Vec4& v, float step) {
    for (int i = 0; i < 4; ++i) Float(v[i], step);
  }
  void Color(const engine::Color& c) {
    for (const float channel : {c.r, c.g, c.b, c.a}) Tint(channel);
  }
  void Matrix(const engine::Mat4& m, float step) {
    for (int c = 0; c < 4; ++c) Vec(engine::Vec4(m[c]), step);
  }
  void Rect(const engine::ViewRect& r) {
    Float(r.x, FrameFingerprint::kPixelStep);
    Float(r.y, FrameFingerprint::kPixelStep);
    Float(r.width, FrameFingerprint::kPixelStep);
    Float(r.height, FrameFingerprint::kPixelStep);
  }
  void Material(const engine::Material* m) {
    Pointer(m);
    if (!m) return;
    Text(m->shader);
    for (const auto& [name, value] : m->Floats()) {
      Text(name);
      // A material's numbers count as tints, so a finite change in them is slight however large,
      // while another shader, property name or texture changes the hash and is visible.
      Tint(value);
    }
    for (const auto& [name, value] : m->Colors()) {
      Text(name);
      Color(value);
    }
    for (const auto& [name, value] : m->Textures()) {
      Text(name);
      Text(value);
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::int64_t Rounded(float v, float step) {
    // llround has no defined result for NaN or infinity, so the bits go into the hash instead,
    // with bit 32 set as a mark. The zero returned keeps the lists' positions aligned. A value
    // turning into NaN is thus a visible change.
    if (!std::isfinite(v)) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      Add(bits | 0x100000000ull);
      return 0;
    }
    // With a step of 1/8, 10.3 becomes 82 (82.4 rounded).
    return std::llround(static_cast<double>(v) / step);
  }

  std::uint64_t hash_ = 0;
  std::vector<std::int64_t>& places_;
  std::vector<std::int64_t>& colours_;
};

// The largest difference between two lists of rounded amounts, in steps.
std::int64_t LargestStep(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
  // Reads b by a's length: the caller must have checked that both lists are equally long.
  std::int64_t largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    largest = std::max<std::int64_t>(largest, a[i] > b[i] ? a[i] - b[i] : b[i] - a[i]);
  return largest;
}

constexpr float kWorld = FrameFingerprint::kWorldStep;

}  // namespace

FrameChange FrameFingerprint::Against(const FrameFingerprint& shown) const {
  if (!taken_ || !shown.taken_ || exact_ != shown.exact_ ||
      places_.size() != shown.places_.size() || colours_.size() != shown.colours_.size())
    return FrameChange::Visible;
  const std::int64_t place = LargestStep(places_, shown.places_);
  // Eight steps are one pixel at kPixelStep, but 1/128 of a unit at kWorldStep, whatever the
  // camera's zoom.
  if (place >= kVisiblePlaceSteps) return FrameChange::Visible;
  // Colours are only tested for equality: even black turning white is slight when nothing moved.
  return place > 0 || colours_ != shown.colours_ ? FrameChange::Slight : FrameChange::None;
}

std::optional<engine::ViewRect> FrameFingerprint::ChangedArea(const FrameFingerprint& shown) const {
  // A differing hash (another text or sprite, say) gives no area, as it cannot be traced to one
  // graphic. The size checks guard the indexing below.
  if (Against(shown) == FrameChange::None || exact_ != shown.exact_ ||
      areas_.size() != shown.areas_.size() || places_.size() != shown.places_.size() ||
      colours_.size() != shown.colours_.size())
    return std::nullopt;
  // Starts inside out, so the first box replaces all four sides.
  float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
  // Both cursors only move forward. The stretches follow one another without gaps, so the loops
  // that skip to a stretch's begin do work for the first graphic alone and cover cameras, meshes
  // and the rest.
  std::size_t place = 0, colour = 0;
  bool any = false;
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    const Area& a = areas_[i];
    // Anything changed before this graphic's stretch is not interface.
    for (; place < a.placesBegin; ++place)
      if (places_[place] != shown.places_[place]) return std::nullopt;
    for (; colour < a.coloursBegin; ++colour)
      if (colours_[colour] != shown.colours_[colour]) return std::nullopt;
    bool changed = false;
    // Runs to the end of the stretch even after a difference is found, because the next graphic
    // starts from where the cursors stop.
    for (; place < a.placesEnd; ++place) changed |= places_[place] != shown.places_[place];
    for (; colour < a.coloursEnd; ++colour) changed |= colours_[colour] != shown.colours_[colour];
    if (!changed) continue;
    any = true;
    // The old box is needed as well, to clear the place the graphic left. An image 50 wide moving
    // from x 100 to 110 gives 96 to 164, padding included.
    for (const Area* side : {&a, &shown.areas_[i]}) {
      const engine::ViewRect& r = side->screenRect;
      // A label's glyphs may reach past its rectangle.
      const float padX = side->text ? r.width + 4.0f : 4.0f;
      // A label 80 by 20 is padded by 84 and 24 on each side, so its box becomes 248 by 68.
      const float padY = side->text ? r.height + 4.0f : 4.0f;
      left = std::min(left, r.x - padX);
      bottom = std::min(bottom, r.y - padY);
      right = std::max(right, r.x + r.width + padX);
      top = std::max(top, r.y + r.height + padY);
    }
  }
  // The screen effects after the interface.
  for (; place < places_.size(); ++place)
    if (places_[place] != shown.places_[place]) return std::nullopt;
  // Such an effect may tint any part of the screen, so no box would hold its change.
  for (; colour < colours_.size(); ++colour)
    if (colours_[colour] != shown.colours_[colour]) return std::nullopt;
  if (!any || !(right > left) || !(top > bottom)) return std::nullopt;
  return engine::ViewRect{left, bottom, right - left, top - bottom};
}

void FrameFingerprint::Take(const engine::RenderFrame& frame, int width, int height) {
  Reader h(places_, colours_);
  // The sizes go into the hash, so resizing the window is a visible change even if the scene is
  // the same.
  h.Int(width);
  h.Int(height);
  h.Int(frame.screenWidth);
  h.Int(frame.screenHeight);
  h.Int(static_cast<long long>(frame.cameras.size()));
  for (const engine::CameraView& c : frame.cameras) {
    h.Matrix(c.view, kWorld);
    // A finer step than for places: a shift of eight steps, 1/1024 in clip space, is about one
    // pixel (960 / 1024) in a view 1920 wide.
    h.Matrix(c.projection, kProjectionStep);
    h.Rect(c.pixelRect);
    h.Color(c.backgroundColor);
    h.Int(c.cullingMask);
    h.Float(c.depth, kWorld);
    h.Int(c.orthographic);
    h.Vec(c.position, kWorld);
  }
  h.Int(static_cast<long long>(frame.meshes.size()));
  for (const engine::MeshDraw& m : frame.meshes) {
    h.Pointer(m.mesh.get());
    if (m.mesh) {
      // The counts reveal a mesh refilled in place with another number of vertices or indices,
      // whose address stays the same.
      h.Int(static_cast<long long>(m.mesh->vertices.size()));
      h.Int(static_cast<long long>(m.mesh->indices.size()));
    }
    h.Material(m.material.get());
    h.Matrix(m.localToWorld, kWorld);
    h.Int(m.layer);
    h.Int(m.sortingOrder);
  }
  h.Int(static_cast<long long>(frame.lines.size()));
  for (const engine::LineDraw& l : frame.lines) {
    h.Int(static_cast<long long>(l.points.size()));
    for (const engine::Vec3& p : l.points) h.Vec(p, kWorld);
    h.Float(l.startWidth, kWorld);
    h.Float(l.endWidth, kWorld);
    for (const engine::GradientColorKey& k : l.colorGradient.colorKeys) {
      h.Color(k.color);
      h.Tint(k.time);
    }
    for (const engine::GradientAlphaKey& k : l.colorGradient.alphaKeys) {
      h.Tint(k.alpha);
      h.Tint(k.time);
    }
    h.Int(static_cast<long long>(l.colorGradient.mode));
    h.Int(l.loop);
    h.Material(l.material.get());
    h.Int(l.layer);
    h.Int(l.sortingOrder);
  }
  h.Int(static_cast<long long>(frame.particles.size()));
  for (const engine::ParticleDraw& s : frame.particles) {
    // The count is hashed, so a particle being born or dying is visible at once, while live ones
    // may drift slightly.
    h.Int(static_cast<long long>(s.particles.size()));
    for (const engine::ParticlePoint& p : s.particles) {
      h.Vec(p.position, kWorld);
      h.Float(p.size, kWorld);
      h.Color(p.color);
    }
    h.Material(s.material.get());
    h.Int(s.layer);
    h.Int(s.sortingOrder);
  }
  h.Int(static_cast<long long>(frame.texts.size()));
  for (const engine::TextDraw& t : frame.texts) {
    h.Text(t.text);
    h.Text(t.font);
    h.Int(t.fontSize);
    h.Float(t.characterSize, kWorld);
    h.Float(t.lineSpacing, kWorld);
    h.Int(static_cast<long long>(t.anchor));
    h.Int(static_cast<long long>(t.alignment));
    h.Color(t.color);
    h.Matrix(t.localToWorld, kWorld);
    h.Material(t.material.get());
    h.Int(t.layer);
    h.Int(t.sortingOrder);
  }
  h.Int(static_cast<long long>(frame.canvases.size()));
  for (const engine::CanvasDraw& c : frame.canvases) {
    h.Int(static_cast<long long>(c.renderMode));
    h.Int(c.sortingOrder);
    h.Int(c.cameraIndex);
    h.Float(c.planeDistance, kWorld);
    h.Int(c.layer);
    h.Int(static_cast<long long>(c.firstGraphic));
    h.Int(static_cast<long long>(c.graphicCount));
  }
  h.Int(static_cast<long long>(frame.graphics.size()));
  areas_.clear();
  for (const engine::UiGraphicDraw& g : frame.graphics) {
    // Must come before the graphic's first amount, as the current list sizes mark where its
    // stretch begins. The ends stay zero until all graphics are read.
    areas_.push_back(Area{places_.size(), 0, colours_.size(), 0, g.screenRect,
                          g.kind != engine::UiGraphicKind::Image});
    h.Int(static_cast<long long>(g.kind));
    // Corners of a world-space graphic are in units, where a step of 1/8 would be far too coarse.
    const float place = g.worldSpace ? kWorld : kPixelStep;
    for (const engine::Vec3& corner : g.corners) h.Vec(corner, place);
    h.Int(g.worldSpace);
    h.Rect(g.screenRect);
    h.Vec(g.size, kPixelStep);
    h.Float(g.unitScale, kWorld);
    h.Color(g.color);
    h.Int(g.clipped);
    // The rectangle counts only while clipping is on; the flag hashed before it keeps lists with
    // and without it from being compared.
    if (g.clipped) h.Rect(g.clipRect);
    h.Int(g.layer);
    h.Text(g.textureName);
    h.Vec(g.spriteOffset, kPixelStep);
    h.Vec(g.spriteSize, kPixelStep);
    h.Vec(g.spriteBorder, kPixelStep);
    h.Int(static_cast<long long>(g.imageType));
    h.Int(static_cast<long long>(g.fillMethod));
    // A bar going from 0.5 to 0.505 moves from step 512 to 517, a slight change; at 0.51 it is at
    // 522, ten steps off and visible.
    h.Float(g.fillAmount, kShareStep);
    h.Int(g.fillOrigin);
    h.Int(g.fillClockwise);
    h.Int(g.preserveAspect);
    h.Text(g.text);
    h.Text(g.font);
    h.Int(g.fontSize);
    h.Int(static_cast<long long>(g.alignment));
    h.Int(g.caret);
    h.Int(static_cast<long long>(g.runs.size()));
    for (const engine::RichTextRun& r : g.runs) {
      h.Int(static_cast<long long>(r.start));
      h.Int(static_cast<long long>(r.length));
      // One bit per style: bold and underlined give 1 | 4 = 5.
      h.Int(r.bold | r.italic << 1 | r.underline << 2 | r.strikethrough << 3);
      h.Float(r.size, kPixelStep);
      h.Color(r.color);
    }
  }
  h.Int(static_cast<long long>(frame.screenEffects.size()));
  // Closes each stretch where the next begins. This has to run before the effects below add their
  // amounts, or the last graphic's stretch would take them in and ChangedArea would report a fade
  // as a change inside that graphic's box.
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    const bool last = i + 1 == areas_.size();
    areas_[i].placesEnd = last ? places_.size() : areas_[i + 1].placesBegin;
    areas_[i].coloursEnd = last ? colours_.size() : areas_[i + 1].coloursBegin;
  }

  for (const engine::ScreenEffectDraw& e : frame.screenEffects) {
    h.Float(e.factor, kShareStep);
    h.Color(e.color);
    h.Int(e.sortingOrder);
  }
  // Read last, since amounts that are not finite also feed the hash.
  exact_ = h.Value();
  taken_ = true;
}

}  // namespace app
