#pragma once
// The OpenGL render backend: draws every camera's view of a RenderFrame into a
// 4x multisampled target on a GPU (a plain one, smoothed at its edges, on a
// software renderer), brings it to the window and hands the frame to the
// presenter (the window's buffer swap). Asked to, it skips a frame that would
// look like the one on screen (FrameFingerprint), presenting nothing. Meshes are lit by one
// sun with ambient and cast soft shadows; lines and trails become camera-
// facing ribbons (glowing when their material has emission); particles are
// soft dots; text comes from glyph atlases of the interface's fonts (a rounded
// display face where installed, DejaVu otherwise). Opaque
// meshes go first, then the see-through ones from back to front, then
// ribbons, particles and text; then the interface, and last the full-screen
// transitions closing over everything. All sprite-like things go through one
// SpriteBatch, which the interface canvases will share. Before its first
// frame it can warm the driver's pipelines (WarmUp) and take text atlases
// rasterised on another thread (AdoptAtlases). On a software rasteriser what
// held still since the frame before is kept as a backdrop (GlFrameTargets)
// and copied in instead of being shaded again. Needs a current GL 3.3 core or
// GLES 3.0 context for its whole life.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gl/AtlasPrefetch.h"
#include "app/gl/FrameFingerprint.h"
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
  /// Multisampling's samples; -1 chooses: 4 on a GPU, none (edge smoothing
  /// instead) on a software rasteriser, which pays for every sample with CPU.
  int samples = -1;
  /// Skip drawing and presenting a frame that would look like the one drawn last.
  bool skipUnchanged = false;
  int shadowMapSize = 1024;
  /// Pixels a frame is drawn with at most (0: the window's own): a larger window
  /// gets the picture scaled up, which a software renderer needs for its frame rate.
  int maxDrawnPixels = 0;
  /// Without samples, keep what held still as a backdrop (off: every frame draws
  /// everything, the picture the backdrop must give).
  bool keepBackdrop = true;
  /// Where named textures' pictures are (NAME.png).
  std::filesystem::path textureFolder;
  /// The interface's font files; left empty, the renderer finds them (FontLocator).
  FontFaces fonts;
  /// Letters past Latin-1 the texts shown use (those of the player's language), rasterised
  /// with the rest; the ones the fonts lack come from a face for `language`.
  std::u32string extraGlyphs;
  /// The language the texts are shown in (a string table's code).
  std::string language;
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

  /// Whether a GL_RENDERER name is a software rasteriser (llvmpipe, softpipe, swrast).
  static bool IsSoftwareRasterizer(std::string_view rendererName);

  /// Gets the driver ready for the first frame in a window of this size while the content
  /// loads: makes the frame targets and draws every program once in each state the first
  /// frame draws it in, so that a software rasteriser builds its pipelines now rather than
  /// then. Stops between steps once `enough` says so. Nothing it draws is ever shown.
  void WarmUp(int windowWidth, int windowHeight, const std::function<bool()>& enough = {});
  /// Takes interface atlases rasterised elsewhere (AtlasPrefetch), uploading them.
  void AdoptAtlases(std::vector<FetchedAtlas> atlases);
  /// The interface atlases frames have drawn from so far, in the order first used.
  const std::vector<AtlasOrder>& AtlasesUsed() const { return atlasesUsed_; }
  /// Whether the interface atlas of that font and size step is made and uploaded.
  bool HasInterfaceAtlas(const AtlasOrder& order) const;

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
  /// Times the backdrop (the lowest camera's opaque meshes that held still) was drawn.
  long long BackdropsDrawn() const { return backdropsDrawn_; }
  /// Times the backdrop was renewed only within the box a moving caster and its shadow touch.
  long long BackdropsRenewed() const { return backdropsRenewed_; }
  /// Whether the last frame handed in was drawn and presented (not skipped as unchanged).
  bool LastFramePresented() const { return lastPresented_; }
  /// Frames skipped because they would have looked like the one on screen.
  long long FramesSkipped() const { return framesSkipped_; }
  /// Frames drawn only where interface pictures changed, the rest kept from the frame before.
  long long PartialFrames() const { return partialFrames_; }
  /// Draws the next frame even if it looks unchanged (the window was uncovered or resized).
  void RequestRedraw() { redrawRequested_ = true; }
  /// The player has just done something: slight changes are drawn at once for a while.
  void NoteInput();
  /// Seconds between frames drawn for slight changes alone (a fade, a blink, a slow drift).
  static constexpr double kSlightChangeInterval = 1.0 / 20.0;
  /// Seconds after input during which slight changes are drawn at once.
  static constexpr double kEagerAfterInput = 0.5;
  /// Samples the frame targets use (0: edge smoothing instead).
  int Samples() const { return samples_; }
  /// Bytes of the frame targets.
  long long TargetBytes() const { return targets_.Bytes(); }

  /// The lighting in use (tests and tools may change it).
  SceneLighting& Lighting() { return lighting_; }

 private:
  explicit GlRenderer(const GlRendererSettings& settings);
  static double SecondsNow();
  bool Init(std::string& error);
  // The shadow pass's state, shared by the frame's pass and the warm-up's, so the
  // warm-up builds the very pipeline the frame uses.
  void BeginShadowPass(const engine::Mat4& light);
  void DrawShadowCaster(const GlMesh& mesh, const engine::Mat4& model);
  void EndShadowPass();
  void DrawShadowCasters(const engine::RenderFrame& frame);
  // Draws the backdrop anew when what it shows changed and then held still for
  // a frame, and says whether this frame starts from it.
  void UpdateBackdrop(const engine::RenderFrame& frame);
  void SetCameraUniforms(GlProgram& program, const engine::CameraView& camera,
                         const engine::Mat4& viewProjection);
  // `onBackdrop`: the target holds this camera's meshes marked in inBackdrop_ already.
  void DrawCamera(const engine::RenderFrame& frame, const engine::CameraView& camera,
                  bool onBackdrop);
  // Fills opaque_ (nearest first) and transparent_ with the camera's meshes that
  // can show in its viewport (`withinChange`: in the changed box of a partial frame).
  void GatherMeshes(const engine::RenderFrame& frame, const engine::CameraView& camera,
                    const engine::Mat4& viewProjection, bool withinChange);
  void SetViewport(const engine::ViewRect& screenPixels) const;
  // The scissor for a box of the target, kept inside the changed area when
  // only that is drawn; "off" means the whole target (or the whole area).
  void ScissorTo(int x, int y, int width, int height) const;
  void ScissorOff() const;
  void DrawMesh(const engine::MeshDraw& draw, bool counted = true);
  // Untextured materials of the "VertexLit" shader are lit at their corners.
  static bool IsVertexLit(const engine::Material* material);
  void DrawRibbons(const engine::RenderFrame& frame, const engine::CameraView& camera);
  void DrawParticles(const engine::RenderFrame& frame, const engine::CameraView& camera);
  // One system's points as squares spanned by `right` and `up`; `flat` lays them on the screen.
  void DrawParticleSystem(const engine::ParticleDraw& system, const engine::Vec3& right,
                          const engine::Vec3& up, bool flat);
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
  // The warm-up's parts: the shadow casters' state, the meshes' and the sprites'.
  void WarmShadowPass();
  void WarmMeshes();
  void WarmSprites(const std::function<bool()>& more);
  void NoteAtlasUsed(const AtlasOrder& order);
  // One named picture of each shape (sides powers of two or not) in the texture folder.
  std::vector<std::string> PictureShapes() const;

  GlRendererSettings settings_;
  SceneLighting lighting_;
  GlProgram meshProgram_;
  GlProgram vertexLitProgram_;
  GlProgram* currentProgram_ = nullptr;
  GlProgram depthProgram_;
  // Without samples what held still of the lowest camera is kept as a backdrop.
  bool keepBackdrop_ = false;
  mutable GlFrameTargets targets_;  // reading the picture may have to finish it first
  GlShadowMap shadow_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  SpriteBatch sprites_;
  std::function<void()> present_;
  engine::Mat4 lightViewProjection_{1.0f};
  bool shadowsReady_ = false;
  bool targetFailureLogged_ = false;
  int samples_ = 4;
  FrameFingerprint shown_;  // the frame on screen
  FrameFingerprint next_;   // the frame handed in, kept for its storage
  double shownAt_ = 0.0;
  double eagerUntil_ = 0.0;
  bool redrawRequested_ = false;
  bool lastPresented_ = false;
  long long framesSkipped_ = 0;
  // The part of the target drawn this frame when only interface pictures changed.
  TargetBox clip_;
  bool clipping_ = false;
  long long partialFrames_ = 0;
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
  /// The extra letters and their fallback faces, regular and bold.
  GlyphExtras extras_[2];
  /// Files of the fonts the content named, looked up once each (empty: not installed).
  std::map<std::string, std::string, std::less<>> namedFonts_;

  // Kept between frames so a steady frame allocates nothing.
  std::vector<std::size_t> transparent_;
  // Opaque meshes of a camera with their depth in its view, nearest first.
  std::vector<std::pair<float, std::size_t>> opaque_;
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
  int shadowMapsDrawn_ = 0;
  // What the backdrop was drawn from: the view, the light, and the meshes in it
  // with their places, textures, colours, emission and vignette.
  struct BackdropMesh {
    std::size_t index = 0;
    const GlMesh* mesh = nullptr;
    engine::Mat4 model{1.0f};
    unsigned int texture = 0;
    std::array<float, 9> look{};  // colour, opacity, emission, vignette, vertex-lit
    // Its box in the world, kept so it is known after its mesh is gone.
    engine::Vec3 low{0.0f};
    engine::Vec3 high{0.0f};
    bool operator==(const BackdropMesh&) const = default;
  };
  struct BackdropKey {
    int targets = 0;
    int shadowMap = 0;
    engine::Mat4 viewProjection{1.0f};
    engine::Mat4 lightViewProjection{1.0f};
    std::array<float, 24> view{};  // pixel rect, drawn scale, eye, background, lighting
    std::vector<BackdropMesh> meshes;
    bool operator==(const BackdropKey&) const = default;
  };
  // Whether two backdrops are seen alike: the same targets, camera, light and lighting.
  static bool SameView(const BackdropKey& a, const BackdropKey& b);
  // The box of the backdrop (in drawn pixels, within the camera's) that differs between
  // what it holds and `key`; false when it cannot be bounded safely.
  bool ChangedBackdropBox(const BackdropKey& key, const engine::CameraView& camera,
                          const TargetBox& viewport, TargetBox& box);
  BackdropKey drawnBackdrop_;
  BackdropKey seenBackdrop_;  // the frame before's
  std::vector<BackdropMesh> backdropMeshes_;
  // Every mesh of this frame and of the one before, and which are in the backdrop.
  std::vector<BackdropMesh> meshStates_;
  std::vector<BackdropMesh> lastMeshStates_;
  std::vector<char> inBackdrop_;
  // Scratch of ChangedBackdropBox, kept so a dragged frame allocates nothing.
  std::vector<const BackdropMesh*> meshNow_;
  std::vector<char> meshKept_;
  long long backdropsDrawn_ = 0;
  long long backdropsRenewed_ = 0;
  // The casters of the shadow map the backdrop's pixels were lit by, with their
  // boxes in the world, and every mesh's box of the frame (what receives shadows).
  std::vector<ShadowCaster> backdropCasters_;
  std::vector<engine::Bounds> backdropCasterBounds_;
  std::vector<engine::Bounds> casterBounds_;
  engine::Bounds sceneBounds_{engine::Vec3(0.0f), engine::Vec3(0.0f)};
  bool backdropDrawn_ = false;
  bool backdropInUse_ = false;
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
  std::vector<AtlasOrder> atlasesUsed_;
};

}  // namespace app
