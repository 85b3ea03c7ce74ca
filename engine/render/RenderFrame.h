#pragma once
// What one frame shows, as plain records the front end draws: the cameras in
// depth order and every enabled renderer on an active node, in hierarchy order
// (depth-first, a node's components before its children). Assets are held by
// shared pointers, so a frame stays valid after the scene has moved on.
// Every position is in world space; each record carries its node's layer for
// the cameras' culling masks. The interface comes as canvases in draw order,
// each naming the stretch of `graphics` it draws (also in draw order), with
// positions in screen pixels for the screen modes and in world space for
// world-space canvases.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RichTextRun.h"
#include "engine/render/TextMesh.h"

namespace engine {

class Node;

/// One camera's view of the frame.
struct CameraView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  /// Viewport in screen pixels, origin bottom-left.
  ViewRect pixelRect;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  int cullingMask = -1;
  float depth = 0.0f;
  bool orthographic = false;
  Vec3 position{0.0f};
};

/// A mesh at a world matrix (MeshRenderer).
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  Mat4 localToWorld{1.0f};
  int layer = 0;
  int sortingOrder = 0;
};

/// A strip through world points, widths and colours running from the first
/// point (0) to the last (1) (LineRenderer; TrailRenderer with the head first).
struct LineDraw {
  std::vector<Vec3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;
  bool loop = false;
  std::shared_ptr<const Material> material;
  int layer = 0;
  int sortingOrder = 0;
};

/// One particle, drawn as a camera-facing square `size` wide.
struct ParticlePoint {
  Vec3 position{0.0f};
  float size = 1.0f;
  Color color{1.0f};
};

/// The live particles of one system (ParticleSystem).
struct ParticleDraw {
  std::vector<ParticlePoint> particles;
  std::shared_ptr<const Material> material;
  int layer = 0;
  int sortingOrder = 0;
  /// The system's node, for contributors that place it (the interface's own particles).
  const Node* node = nullptr;
  /// Set for a system on an overlay canvas: that canvas's place in RenderFrame::canvases. Its
  /// points are then screen pixels, drawn with that canvas's pictures, not in any camera's view.
  int overlayCanvas = -1;
};

/// A block of 3D text (TextMesh).
struct TextDraw {
  std::string text;
  std::string font;
  int fontSize = 0;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color{1.0f};
  Mat4 localToWorld{1.0f};
  std::shared_ptr<const Material> material;
  int layer = 0;
  int sortingOrder = 0;
};

/// A full-screen effect laid over the whole frame (TransitionEffect): `factor`
/// 0..1 of the way from not there to covering the screen in `color`.
struct ScreenEffectDraw {
  float factor = 0.0f;
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  int sortingOrder = 0;
};

/// What kind of picture an interface record draws.
enum class UiGraphicKind { Image, Text, RichText };
/// How a canvas stands: over the screen, in front of a camera, or in the scene.
enum class CanvasDrawMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
/// How an image fills its rectangle.
enum class UiImageType { Simple, Sliced, Filled };
/// Which way a filled image grows.
enum class UiFillMethod { Horizontal, Vertical, Radial360 };

/// One picture of the interface (Image, Text, RichText), with the canvas
/// groups' alpha already in its colour.
struct UiGraphicDraw {
  UiGraphicKind kind = UiGraphicKind::Image;
  /// Bottom-left, top-left, top-right, bottom-right: screen pixels (z 0) on
  /// screen-space canvases, world positions on world-space ones.
  std::array<Vec3, 4> corners{};
  /// Whether the corners are world positions (a world-space canvas).
  bool worldSpace = false;
  /// The screen-pixel box around the corners.
  ViewRect screenRect{0.0f, 0.0f, 0.0f, 0.0f};
  /// The rectangle's size in canvas units.
  Vec2 size{0.0f};
  /// Pixels (screen modes) or world units (world space) per canvas unit.
  float unitScale = 1.0f;
  Color color{1.0f};
  /// Whether a RectMask2D above clips the picture to `clipRect` (screen pixels;
  /// an empty clip hides it).
  bool clipped = false;
  ViewRect clipRect{0.0f, 0.0f, 0.0f, 0.0f};
  int layer = 0;

  // Images: the sprite's texture (empty: a plain rectangle of the colour), its
  // region in pixels from the texture's bottom-left (a zero size: all of it)
  // and its nine-slice border (left, bottom, right, top).
  std::string textureName;
  Vec2 spriteOffset{0.0f};
  Vec2 spriteSize{0.0f};
  Vec4 spriteBorder{0.0f};
  UiImageType imageType = UiImageType::Simple;
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Labels: the text as shown (markup taken out), and for rich text its runs.
  std::string text;
  std::string font;
  /// Size in canvas units.
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  std::vector<RichTextRun> runs;
  /// A plain label's text caret: a byte offset into `text`, or -1 for none.
  int caret = -1;
};

/// One root canvas and the stretch of RenderFrame::graphics it draws.
struct CanvasDraw {
  CanvasDrawMode renderMode = CanvasDrawMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  /// For a screen-space-camera canvas, its camera's place in RenderFrame::cameras (else -1).
  int cameraIndex = -1;
  float planeDistance = 100.0f;
  int layer = 0;
  std::size_t firstGraphic = 0;
  std::size_t graphicCount = 0;
};

struct RenderFrame {
  /// Time::FrameCount of the frame this shows.
  std::int64_t frameCount = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<CameraView> cameras;
  std::vector<MeshDraw> meshes;
  std::vector<LineDraw> lines;
  std::vector<ParticleDraw> particles;
  std::vector<TextDraw> texts;
  /// World-space and camera canvases by sorting order, then overlays by sorting order.
  std::vector<CanvasDraw> canvases;
  std::vector<UiGraphicDraw> graphics;
  /// Drawn last, over every camera's picture, in this order.
  std::vector<ScreenEffectDraw> screenEffects;

  /// Empties every list, keeping their storage for the next frame: the line
  /// and particle records go to a spare list with their point buffers.
  void Clear() {
    cameras.clear();
    meshes.clear();
    Spare(lines, spareLines_);
    Spare(particles, spareParticles_);
    texts.clear();
    canvases.clear();
    graphics.clear();
    screenEffects.clear();
  }
  /// A new line record at the end of `lines`, with the storage of one drawn before.
  LineDraw& AddLine() { return Reuse(lines, spareLines_); }
  /// Takes back the line record AddLine gave last, when it is not drawn after all.
  void DropLastLine() {
    spareLines_.push_back(std::move(lines.back()));
    lines.pop_back();
  }
  /// A new particle record at the end of `particles`, likewise.
  ParticleDraw& AddParticles() { return Reuse(particles, spareParticles_); }
  /// Number of draw records of every kind.
  std::size_t DrawCount() const {
    return meshes.size() + lines.size() + particles.size() + texts.size() + graphics.size();
  }

 private:
  template <class Draw>
  static void Spare(std::vector<Draw>& used, std::vector<Draw>& spare) {
    // Spare records hold no assets: a material the scene dropped goes now.
    for (Draw& draw : used) {
      draw.material.reset();
      spare.push_back(std::move(draw));
    }
    used.clear();
  }
  template <class Draw>
  static Draw& Reuse(std::vector<Draw>& used, std::vector<Draw>& spare) {
    if (spare.empty()) return used.emplace_back();
    used.push_back(std::move(spare.back()));
    spare.pop_back();
    return used.back();
  }

  std::vector<LineDraw> spareLines_;
  std::vector<ParticleDraw> spareParticles_;
};

}  // namespace engine
