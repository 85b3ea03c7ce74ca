#pragma once
// What one frame shows, as plain records the front end draws: the cameras in
// depth order and every enabled renderer on an active node, in hierarchy order
// (depth-first, a node's components before its children). Assets are held by
// shared pointers, so a frame stays valid after the scene has moved on.
// Every position is in world space; each record carries its node's layer for
// the cameras' culling masks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"

namespace engine {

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
  /// Drawn last, over every camera's picture, in this order.
  std::vector<ScreenEffectDraw> screenEffects;

  /// Empties every list, keeping their storage for the next frame.
  void Clear() {
    cameras.clear();
    meshes.clear();
    lines.clear();
    particles.clear();
    texts.clear();
    screenEffects.clear();
  }
  /// Number of draw records of every kind.
  std::size_t DrawCount() const {
    return meshes.size() + lines.size() + particles.size() + texts.size();
  }
};

}  // namespace engine
