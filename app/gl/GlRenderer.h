#pragma once
// The OpenGL render backend: draws every camera's view of a RenderFrame into a
// 4x multisampled target, resolves it, copies it to the window and hands the
// frame to the presenter (the window's buffer swap). Meshes are lit by one
// sun with ambient and cast soft shadows; lines and trails become camera-
// facing ribbons (glowing when their material has emission); particles are
// soft dots; 3D text comes from a glyph atlas of the interface's fonts. Opaque
// meshes go first, then the see-through ones from back to front, then
// ribbons, particles and text; then the interface, and last the full-screen
// transitions closing over everything. All sprite-like things go through one
// SpriteBatch, which the interface canvases will share. Needs a current GL
// 3.3 core or GLES 3.0 context for its whole life.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/GlFrameTargets.h"
#include "app/gl/GlMeshCache.h"
#include "app/gl/GlProgram.h"
#include "app/gl/GlShadowMap.h"
#include "app/gl/GlTextureCache.h"
#include "app/gl/GlyphAtlas.h"
#include "app/gl/InterfaceMesher.h"
#include "app/gl/PngImage.h"
#include "app/gl/SceneLighting.h"
#include "app/gl/ScreenCoverMesher.h"
#include "app/gl/SpriteBatch.h"
#include "app/gl/TextLayout.h"
#include "app/platform/FontLocator.h"
#include "engine/render/RenderBackend.h"

namespace app {

/// The most pixels the game's own windows draw a frame with: a 720x1280 phone
/// picture, scaled up smoothly for larger windows.
inline constexpr int kGameDrawnPixels = 720 * 1280;

/// What the renderer is built with.
struct GlRendererSettings {
  /// The context is OpenGL ES (shaders get the ES version line).
  bool gles = false;
  int samples = 4;
  int shadowMapSize = 1024;
  /// Pixels a frame is drawn with at most (0: the window's own): a larger window
  /// gets the picture scaled up, which a software renderer needs for its frame rate.
  int maxDrawnPixels = 0;
  /// Where named textures' pictures are (NAME.png).
  std::filesystem::path textureFolder;
  /// The interface's font files; left empty, the renderer finds them (FontLocator).
  FontFaces fonts;
};

/// Counts of the frame drawn last.
struct GlFrameStats {
  int meshes = 0;
  int ribbons = 0;
  int particles = 0;
  int glyphs = 0;
  int interfaceQuads = 0;
  int screenEffects = 0;
  int spriteDrawCalls = 0;
};

class GlRenderer : public engine::RenderBackend {
 public:
  /// A renderer on the current context; null with `error` when shaders or targets fail.
  static std::unique_ptr<GlRenderer> Create(const GlRendererSettings& settings, std::string& error);
  ~GlRenderer() override;

  /// Sets what shows a drawn frame (the window's swap); none keeps frames off screen.
  void SetPresenter(std::function<void()> present) { present_ = std::move(present); }
  /// Draws and presents the frame.
  void DrawFrame(const engine::RenderFrame& frame) override;
  /// Writes the frame drawn last as PNG.
  engine::CaptureResult Capture(const std::string& path) override;
  /// The frame drawn last, upright (empty before the first frame).
  PngImage ReadFrame() const;
  /// Counts of the frame drawn last.
  const GlFrameStats& Stats() const { return stats_; }
  /// Caps the pixels frames are drawn with from the next frame on (0: the window's own).
  void SetMaxDrawnPixels(int pixels) { settings_.maxDrawnPixels = pixels; }
  /// Pixels the last frame was drawn with.
  int DrawnPixels() const { return targets_.Width() * targets_.Height(); }
  /// Frames that kept the last shadow map because nothing casting a shadow had moved.
  int ShadowMapsReused() const { return shadowMapsReused_; }

  /// The lighting in use (tests and tools may change it).
  SceneLighting& Lighting() { return lighting_; }

 private:
  explicit GlRenderer(const GlRendererSettings& settings);
  bool Init(std::string& error);
  void DrawShadowCasters(const engine::RenderFrame& frame);
  void DrawCamera(const engine::RenderFrame& frame, const engine::CameraView& camera);
  void SetViewport(const engine::ViewRect& screenPixels) const;
  void DrawMesh(const engine::MeshDraw& draw);
  // Untextured materials of the "VertexLit" shader are lit at their corners.
  static bool IsVertexLit(const engine::Material* material);
  void DrawRibbons(const engine::RenderFrame& frame, const engine::CameraView& camera);
  void DrawParticles(const engine::RenderFrame& frame, const engine::CameraView& camera);
  void DrawTexts(const engine::RenderFrame& frame, const engine::CameraView& camera);
  const GlyphAtlas* AtlasFor(const std::string& font, unsigned int& texture);
  /// The file to set `font` in: the installed font of that name, else an interface face.
  std::string FontFile(const std::string& font, bool bold);
  /// The atlas for interface text: one raster per size step, so small labels stay crisp.
  UiFont InterfaceFont(const std::string& font, bool bold, float pixels);
  /// Draws the canvases `which` accepts, seen through `viewProjection`.
  template <class Which>
  void DrawCanvases(const engine::RenderFrame& frame, const engine::Mat4& viewProjection,
                    Which&& which);
  void MeshGraphic(const engine::UiGraphicDraw& draw);
  void DrawScreenEffects(const engine::RenderFrame& frame, int width, int height);

  GlRendererSettings settings_;
  SceneLighting lighting_;
  GlProgram meshProgram_;
  GlProgram vertexLitProgram_;
  GlProgram* currentProgram_ = nullptr;
  GlProgram depthProgram_;
  GlFrameTargets targets_;
  GlShadowMap shadow_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  SpriteBatch sprites_;
  std::function<void()> present_;
  engine::Mat4 lightViewProjection_{1.0f};
  bool shadowsReady_ = false;
  bool targetFailureLogged_ = false;
  GlFrameStats stats_;
  /// Drawn pixels per window pixel in the frame drawn last, and the window's size.
  float drawScale_ = 1.0f;
  int windowWidth_ = 0;
  int windowHeight_ = 0;

  struct FontEntry {
    GlyphAtlas atlas;
    unsigned int texture = 0;
    bool ok = false;
  };
  std::map<std::string, FontEntry, std::less<>> fonts_;
  /// Files of the fonts the content named, looked up once each (empty: not installed).
  std::map<std::string, std::string, std::less<>> namedFonts_;

  // Kept between frames so a steady frame allocates nothing.
  std::vector<std::size_t> transparent_;
  // What the shadow map was last drawn from (every mesh, for the light's fit).
  struct ShadowCaster {
    const GlMesh* mesh = nullptr;
    engine::Mat4 model{1.0f};
    bool casts = true;
    bool operator==(const ShadowCaster&) const = default;
  };
  std::vector<ShadowCaster> casters_;
  std::vector<engine::Mat4> viewProjections_;
  std::vector<ShadowCaster> drawnCasters_;
  bool shadowDrawn_ = false;
  int shadowMapsReused_ = 0;
  std::vector<SpriteVertex> ribbon_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<UiQuad> uiQuads_;
  std::vector<CoverQuad> cover_;
  struct UiFontChoice {
    std::string font;
    bool bold = false;
    float size = 0.0f;
    UiFont result;
  };
  std::vector<UiFontChoice> uiFontChoices_;
  InterfaceMesher::FontSource uiFonts_;
};

}  // namespace app
