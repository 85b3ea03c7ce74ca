#include "app/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/gl/AtlasPrefetch.h"
#include "app/gl/FrameFingerprint.h"
#include "app/gl/RibbonBuilder.h"
#include "app/platform/DriverLeakGuard.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// Two ways to light a mesh, one source. Standard: everything per pixel.
// VERTEX_LIT (materials of the "VertexLit" shader without a texture, such as
// the table that fills the screen, cut finely so its corners are close): the
// light is worked out at the corners and only the shadow per pixel, which
// costs a fraction on a software renderer.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCameraPosition;
out vec4 vLight;
#ifdef VERTEX_LIT
uniform float uVignette;
out vec3 vAmbient;
out vec3 vSun;
out float vSpecular;
out float vRim;
out float vBias;
#else
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
#endif

#ifdef VERTEX_LIT
void LightCorner(vec3 world, vec3 n) {
  vec3 toEye = normalize(uCameraPosition - world);
  float facing = dot(n, uTowardLight);
  vAmbient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vSun = uSunColor * clamp((facing + 0.25) / 1.25, 0.0, 1.0);
  vSpecular = pow(max(dot(n, normalize(uTowardLight + toEye)), 0.0), 40.0) * 0.18;
  vRim = pow(1.0 - abs(dot(n, toEye)), 3.0) * 0.12;
  vBias = 0.0015 + 0.003 * (1.0 - max(facing, 0.0));
}
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
#ifdef VERTEX_LIT
  LightCorner(world.xyz, normalize(mat3(uNormalMatrix) * aNormal));
  // A soft vignette (the table's): darker toward the picture's corners, worked
  // out at the corners of the fine grid and folded into their light, so it
  // costs the table nothing per pixel.
  vec2 ndc = gl_Position.xy / gl_Position.w;
  float shade = 1.0 - uVignette * min(dot(ndc, ndc) * 0.5, 1.25);
  vAmbient *= shade;
  vSun *= shade;
  vSpecular *= shade;
  vRim *= shade;
#else
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
#endif
}
)";

// Sunlight maps the light's clip space from -1..1 to 0..1 and counts a point outside the map as
// lit. Its four taps sit 1.5 texels either side of the point, from (0 - 0.5) * 3 and (1 - 0.5) *
// 3; with two of the four lit and a floor of 0.4, the sun keeps 0.7 of its strength. The bias
// grows from 0.0015 facing the light to 0.0045 side-on, where depth varies most across a texel and
// a surface would otherwise shadow itself. Diffuse light reaches zero at a cosine of -0.25, not at
// 0.
constexpr const char* kMeshFragment = R"(
in vec4 vLight;
#ifdef VERTEX_LIT
in vec3 vAmbient;
in vec3 vSun;
in float vSpecular;
in float vRim;
in float vBias;
#else
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uTowardLight;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2DShadow uShadow;
uniform int uShadows;
uniform float uShadowTexel;
uniform float uShadowFloor;
out vec4 outColor;

float Sunlight(float bias) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered taps a texel and a half apart: each tap already blends 2x2 depth tests,
  // so the edge is soft at a quarter of the cost of a wide kernel.
  float lit = 0.0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      lit += texture(uShadow, vec3(p.xy + (vec2(float(x), float(y)) - 0.5) * uShadowTexel * 3.0,
                                   p.z - bias));
  return mix(uShadowFloor, 1.0, lit / 4.0);
}

void main() {
#ifdef VERTEX_LIT
  float sun = Sunlight(vBias);
  vec3 rgb = uColor.rgb * (vAmbient + vSun * sun) + vec3(vSpecular * sun + vRim) + uEmission;
  outColor = vec4(min(rgb, vec3(1.0)), uColor.a);
#else
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  // Wrapped diffuse keeps the turn into shade gentle, for the soft look.
  float diffuse = clamp((dot(n, uTowardLight) + 0.25) / 1.25, 0.0, 1.0);
  float sun = Sunlight(0.0015 + 0.003 * (1.0 - max(dot(n, uTowardLight), 0.0)));
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vec3 halfway = normalize(uTowardLight + toEye);
  float specular = pow(max(dot(n, halfway), 0.0), 40.0) * 0.18 * sun;
  // The rim light brightens edges turned side-on; a surface whose normal looks
  // away from the eye (the floor of a socket's hole, shaded as a well) gets none.
  float rim = pow(1.0 - abs(dot(n, toEye)), 3.0) * 0.12;
  vec3 rgb = base.rgb * (ambient + uSunColor * diffuse * sun) + vec3(specular + rim) + uEmission;
  outColor = vec4(min(rgb, vec3(1.0)), base.a);
#endif
}
)";

// Only attribute 0 is read, at the same location as in the mesh shader, so the vertex arrays built
// for drawing serve the shadow pass unchanged.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragment = R"(
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// Unit 0 holds the mesh's own texture, so the shadow map can stay bound here while DrawMesh
// changes textures.
constexpr int kShadowUnit = 1;
// World units around the cameras' views still covered by the shadow map: a
// plug just outside a view may cast a shadow into it.
constexpr float kShadowMargin = 2.0f;

// Screen pixels of a viewport onto clip space, origin bottom-left.
engine::Mat4 ScreenProjection(const engine::ViewRect& r) {
  // For a viewport at x 400 and 800 wide, pixel 400 lands at -1 and pixel 1200 at 1. Positions
  // stay in window pixels even when the frame is drawn smaller, since clip space has no size.
  return glm::ortho(r.x, r.x + r.width, r.y, r.y + r.height, -1.0f, 1.0f);
}

bool CoversScreen(const engine::ViewRect& pixels, int width, int height) {
  return pixels.x <= 0.0f && pixels.y <= 0.0f && pixels.x + pixels.width >= float(width) &&
         pixels.y + pixels.height >= float(height);
}

// The range check comes first because shifting an int by a negative amount or by 32 and more is
// undefined. Layer 5 tests the mask for the value 32.
bool Visible(const engine::CameraView& camera, int layer) {
  return layer >= 0 && layer < 32 && (camera.cullingMask & (1 << layer)) != 0;
}

// The colour's alpha and the _Opacity factor multiply: 0.5 and 0.5 give 0.25. DrawShadowCasters
// and DrawCamera both sort meshes into groups by this number.
float Opacity(const engine::Material* material) {
  if (!material) return 1.0f;
  return material->GetColor().a * material->GetFloat("_Opacity", 1.0f);
}

float Emission(const engine::Material* material) {
  return material ? material->GetFloat("_Emission", 0.0f) : 0.0f;
}

// Without an _EmissionColor the material's main colour glows. The amount may push the result above
// 1; the mesh shader clamps the final sum.
engine::Vec3 EmissionColor(const engine::Material* material) {
  const float amount = Emission(material);
  if (!material || amount <= 0.0f) return engine::Vec3(0.0f);
  const engine::Color color = material->HasColor("_EmissionColor")
                                  ? material->GetColor("_EmissionColor")
                                  : material->GetColor();
  return engine::Vec3(color) * amount;
}

// Transforms all eight corners, bit 0 of i choosing x, bit 1 y and bit 2 z, so i = 5 is max x, min
// y, max z. The result encloses the turned box and may be larger than the mesh itself; the
// inverted start values let the first corner set both ends.
engine::Bounds WorldBounds(const engine::Bounds& local, const engine::Mat4& model) {
  engine::Bounds out{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 corner((i & 1) ? local.max.x : local.min.x,
                              (i & 2) ? local.max.y : local.min.y,
                              (i & 4) ? local.max.z : local.min.z);
    const engine::Vec3 world(model * engine::Vec4(corner, 1.0f));
    out.min = glm::min(out.min, world);
    out.max = glm::max(out.max, world);
  }
  return out;
}

}  // namespace

void GlRenderer::SetViewport(const engine::ViewRect& screenPixels) const {
  const engine::ViewRect r{screenPixels.x * drawScale_, screenPixels.y * drawScale_,
                           screenPixels.width * drawScale_, screenPixels.height * drawScale_};
  const auto x = static_cast<GLint>(std::lround(r.x));
  const auto y = static_cast<GLint>(std::lround(r.y));
  const auto w = static_cast<GLsizei>(std::max(0L, std::lround(r.width)));
  const auto h = static_cast<GLsizei>(std::max(0L, std::lround(r.height)));
  glViewport(x, y, w, h);
  ScissorTo(x, y, w, h);
}

void GlRenderer::ScissorTo(int x, int y, int width, int height) const {
  if (!clipping_) {
    glScissor(x, y, width, height);
    return;
  }
  const int x0 = std::max(x, clip_.x), y0 = std::max(y, clip_.y);
  const int x1 = std::min(x + width, clip_.x + clip_.width);
  const int y1 = std::min(y + height, clip_.y + clip_.height);
  glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void GlRenderer::ScissorOff() const {
  if (!clipping_) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip_.x, clip_.y, clip_.width, clip_.height);
}

GlRenderer::GlRenderer(const GlRendererSettings& settings)
    : settings_(settings), textures_(settings.textureFolder) {
  uiFonts_ = [this](const std::string& font, bool bold, float pixels) {
    return InterfaceFont(font, bold, pixels);
  };
  for (bool bold : {false, true})
    extras_[bold ? 1 : 0] = AtlasPrefetch::Extras(settings_.extraGlyphs, settings_.language, bold);
}

GlRenderer::~GlRenderer() {
  for (auto& [name, font] : fonts_)
    if (font.texture) glDeleteTextures(1, &font.texture);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(const GlRendererSettings& settings,
                                               std::string& error) {
  // Compiling shaders starts the driver's code generator, which keeps what it makes.
  DriverLeakGuard guard;
  GlRendererSettings found = settings;
  // Text that silently vanishes is worse than no start: a missing font stops it here.
  if (found.fonts.regular.empty() && !FontLocator::InterfaceFaces(found.fonts, error))
    return nullptr;
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(found));
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(std::string& error) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = IsSoftwareRasterizer(name ? name : "");
  samples_ = settings_.samples >= 0 ? settings_.samples : software ? 0 : 4;
  if (!meshProgram_.Build("mesh", kMeshVertex, kMeshFragment, settings_.gles, error)) return false;
  const std::string vertexLit = "#define VERTEX_LIT 1\n";
  if (!vertexLitProgram_.Build("vertex-lit mesh", vertexLit + kMeshVertex,
                               vertexLit + kMeshFragment, settings_.gles, error))
    return false;
  // Without samples what holds still is kept from frame to frame (the backdrop).
  keepBackdrop_ = settings_.keepBackdrop && samples_ == 0;
  if (!depthProgram_.Build("shadow", kDepthVertex, kDepthFragment, settings_.gles, error))
    return false;
  if (!sprites_.Init(settings_.gles, error)) return false;
  if (!targets_.Init(settings_.gles, error)) return false;
  textures_.Init();
  shadowsReady_ = shadow_.Init(settings_.shadowMapSize);
  if (!shadowsReady_) engine::Log::Error("shadows are off: the driver refused the shadow map");
  return true;
}

double GlRenderer::SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GlRenderer::NoteInput() {
  eagerUntil_ = SecondsNow() + kEagerAfterInput;
}

bool GlRenderer::IsSoftwareRasterizer(std::string_view rendererName) {
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"})
    if (rendererName.find(software) != std::string_view::npos) return true;
  return false;
}

void GlRenderer::DrawFrame(const engine::RenderFrame& frame) {
  // The driver compiles its pipelines at the first draw in each state and keeps
  // what it makes for good; this frame's own allocations all live in members.
  DriverLeakGuard guard;
  lastPresented_ = false;
  clipping_ = false;
  const int width = std::max(frame.screenWidth, 1);
  const int height = std::max(frame.screenHeight, 1);
  const double pixels = static_cast<double>(width) * height;
  drawScale_ = settings_.maxDrawnPixels > 0 && pixels > settings_.maxDrawnPixels
                   ? static_cast<float>(std::sqrt(settings_.maxDrawnPixels / pixels))
                   : 1.0f;
  const int drawnWidth = std::max(1, static_cast<int>(std::lround(width * drawScale_)));
  const int drawnHeight = std::max(1, static_cast<int>(std::lround(height * drawScale_)));
  if (settings_.skipUnchanged) {
    // A frame that would look like the one on screen costs nothing: the
    // window keeps showing it. One only slightly apart waits its turn, so a
    // fade or a blink is drawn 20 times a second; after input, at once.
    next_.Take(frame, drawnWidth, drawnHeight);
    const double now = SecondsNow();
    const FrameChange change = redrawRequested_ || width != windowWidth_ || height != windowHeight_
                                   ? FrameChange::Visible
                                   : next_.Against(shown_);
    const bool draw = change == FrameChange::Visible ||
                      (change == FrameChange::Slight &&
                       (now < eagerUntil_ || now - shownAt_ >= kSlightChangeInterval));
    if (!draw) {
      ++framesSkipped_;
      return;
    }
    // Only interface pictures changed (a blinking sign): the rest of the
    // picture from the frame before still holds, so only their box is drawn.
    const std::optional<engine::ViewRect> area =
        change == FrameChange::Visible && (redrawRequested_ || width != windowWidth_)
            ? std::nullopt
            : next_.ChangedArea(shown_);
    if (area && samples_ == 0 && targets_.Width() == drawnWidth &&
        targets_.Height() == drawnHeight) {
      const auto x0 = static_cast<int>(std::floor(area->x * drawScale_)) - 1;
      const auto y0 = static_cast<int>(std::floor(area->y * drawScale_)) - 1;
      const auto x1 = static_cast<int>(std::ceil((area->x + area->width) * drawScale_)) + 1;
      const auto y1 = static_cast<int>(std::ceil((area->y + area->height) * drawScale_)) + 1;
      clip_ = {std::max(x0, 0), std::max(y0, 0), std::min(x1, drawnWidth) - std::max(x0, 0),
               std::min(y1, drawnHeight) - std::max(y0, 0)};
      clipping_ = clip_.width > 0 && clip_.height > 0;
      if (clipping_) ++partialFrames_;
    }
    std::swap(shown_, next_);
    shownAt_ = now;
  }
  stats_ = GlFrameStats{};
  windowWidth_ = width;
  windowHeight_ = height;
  if (!targets_.Ensure(drawnWidth, drawnHeight, samples_)) {
    if (!targetFailureLogged_)
      engine::Log::Error("cannot draw: the driver refused a " + std::to_string(drawnWidth) + "x" +
                         std::to_string(drawnHeight) + " multisampled frame target");
    targetFailureLogged_ = true;
    return;
  }
  meshes_.Sweep();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  if (shadowsReady_) DrawShadowCasters(frame);
  UpdateBackdrop(frame);

  targets_.BindForDrawing();
  glViewport(0, 0, drawnWidth, drawnHeight);
  ScissorOff();
  const engine::Color clear =
      frame.cameras.empty() ? engine::Color(0, 0, 0, 1) : frame.cameras.front().backgroundColor;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glDepthMask(GL_TRUE);
  // Depth and stencil share their words: clearing only the depth would make the
  // driver keep the stencil bits, a read-modify-write of the whole target.
  glClearStencil(0);
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
    const engine::CameraView& camera = frame.cameras[i];
    SetViewport(camera.pixelRect);
    // The lowest camera paints the background; those above only start a fresh
    // depth. A camera over the whole screen clears without the scissor: a
    // software renderer clears a whole target far faster than a part of it,
    // and the first such camera finds the target cleared already.
    const bool wholeScreen = CoversScreen(camera.pixelRect, width, height);
    if (wholeScreen) ScissorOff();
    if (i == 0) {
      if (!wholeScreen) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    const bool backdrop = backdropInUse_ && i == 0;
    if (backdrop) {
      // What held still, as it was drawn, with its depth.
      const engine::ViewRect& r = camera.pixelRect;
      int x0 = static_cast<int>(std::lround(r.x * drawScale_));
      int y0 = static_cast<int>(std::lround(r.y * drawScale_));
      int x1 = x0 + static_cast<int>(std::lround(r.width * drawScale_));
      int y1 = y0 + static_cast<int>(std::lround(r.height * drawScale_));
      if (clipping_) {
        x0 = std::max(x0, clip_.x);
        y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.width);
        y1 = std::min(y1, clip_.y + clip_.height);
      }
      if (x1 > x0 && y1 > y0) targets_.CopyBackdrop(TargetBox{x0, y0, x1 - x0, y1 - y0});
    }
    glEnable(GL_SCISSOR_TEST);
    DrawCamera(frame, camera, backdrop);
    // Canvases standing in front of this camera, over its scene.
    DrawCanvases(frame, ScreenProjection(camera.pixelRect), [&](const engine::CanvasDraw& c) {
      return c.renderMode == engine::CanvasDrawMode::ScreenSpaceCamera &&
             c.cameraIndex == static_cast<int>(i);
    });
  }
  ScissorOff();
  // Overlays cover the whole screen, over every camera.
  glViewport(0, 0, drawnWidth, drawnHeight);
  DrawCanvases(frame,
               ScreenProjection(engine::ViewRect{0.0f, 0.0f, static_cast<float>(width),
                                                 static_cast<float>(height)}),
               [](const engine::CanvasDraw& c) {
                 return c.renderMode == engine::CanvasDrawMode::ScreenSpaceOverlay;
               });
  DrawScreenEffects(frame, width, height);
  targets_.Present(width, height, clipping_ ? &clip_ : nullptr);
  if (present_) present_();
  redrawRequested_ = false;
  lastPresented_ = true;
}

void GlRenderer::BeginShadowPass(const engine::Mat4& light) {
  shadow_.BeginCasters();
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depthProgram_.Use();
  depthProgram_.Set("uLightViewProjection", light);
}

void GlRenderer::DrawShadowCaster(const GlMesh& mesh, const engine::Mat4& model) {
  depthProgram_.Set("uModel", model);
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::EndShadowPass() {
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawShadowCasters(const engine::RenderFrame& frame) {
  engine::Bounds scene{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
  casters_.clear();
  casterBounds_.clear();
  for (const engine::MeshDraw& draw : frame.meshes) {
    const GlMesh* mesh = meshes_.Get(draw.mesh);
    if (!mesh) continue;
    const engine::Bounds b = WorldBounds(mesh->bounds, draw.localToWorld);
    scene.min = glm::min(scene.min, b.min);
    scene.max = glm::max(scene.max, b.max);
    // A material may keep out of the map altogether ("_CastShadows" 0: a fan's turning
    // blades), so its motion never makes the map be drawn again.
    if (draw.material && draw.material->GetFloat("_CastShadows", 1.0f) <= 0.0f) continue;
    casters_.push_back(ShadowCaster{mesh, draw.localToWorld, Opacity(draw.material.get()) >= 0.5f});
    casterBounds_.push_back(b);
  }
  sceneBounds_ = scene;
  if (casters_.empty()) return;
  // Only cameras that show meshes decide what the map must cover.
  viewProjections_.clear();
  for (const engine::CameraView& camera : frame.cameras)
    if (std::any_of(frame.meshes.begin(), frame.meshes.end(),
                    [&](const engine::MeshDraw& d) { return Visible(camera, d.layer); }))
      viewProjections_.push_back(camera.projection * camera.view);
  const engine::Mat4 light = GlShadowMap::FitLight(
      GlShadowMap::ClipToViews(scene, viewProjections_, kShadowMargin), lighting_.towardLight);
  // Most frames move nothing: the map drawn last still holds, and drawing it
  // is a large share of a frame on a software renderer.
  if (shadowDrawn_ && light == lightViewProjection_ && casters_ == drawnCasters_) {
    ++shadowMapsReused_;
    return;
  }
  lightViewProjection_ = light;
  BeginShadowPass(lightViewProjection_);
  for (const ShadowCaster& caster : casters_)
    if (caster.casts) DrawShadowCaster(*caster.mesh, caster.model);
  EndShadowPass();
  drawnCasters_.swap(casters_);
  shadowDrawn_ = true;
  ++shadowMapsDrawn_;
}

void GlRenderer::UpdateBackdrop(const engine::RenderFrame& frame) {
  backdropInUse_ = false;
  if (!keepBackdrop_ || frame.cameras.empty()) return;
  // Each mesh as it is drawn this frame, beside the frame before's: the ones
  // that held still may go into the backdrop, the ones that move (a fan's
  // blades) are drawn over it every frame.
  meshStates_.clear();
  for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
    const engine::MeshDraw& draw = frame.meshes[i];
    const engine::Material* material = draw.material.get();
    const engine::Color color = material ? material->GetColor() : engine::Color(1.0f);
    const engine::Vec3 emission = EmissionColor(material);
    const GlMesh* mesh = meshes_.Get(draw.mesh);
    const engine::Bounds world =
        mesh ? WorldBounds(mesh->bounds, draw.localToWorld) : engine::Bounds{};
    meshStates_.push_back(BackdropMesh{
        i,
        mesh,
        draw.localToWorld,
        material ? textures_.Named(material->MainTexture()) : textures_.White(),
        {color.r, color.g, color.b, Opacity(material), emission.x, emission.y, emission.z,
         material ? material->GetFloat("_Vignette") : 0.0f, IsVertexLit(material) ? 1.0f : 0.0f},
        world.min,
        world.max});
  }
  const bool sameMeshes = meshStates_.size() == lastMeshStates_.size();
  inBackdrop_.assign(frame.meshes.size(), 0);
  // The backdrop is the lowest camera's background with its opaque meshes that
  // held still drawn over it.
  const engine::CameraView& camera = frame.cameras.front();
  const engine::Mat4 viewProjection = camera.projection * camera.view;
  GatherMeshes(frame, camera, viewProjection, false);
  BackdropKey key;
  key.targets = targets_.Generation();
  key.shadowMap = shadowMapsDrawn_;
  key.viewProjection = viewProjection;
  key.lightViewProjection = lightViewProjection_;
  key.view = {camera.pixelRect.x,
              camera.pixelRect.y,
              camera.pixelRect.width,
              camera.pixelRect.height,
              drawScale_,
              camera.position.x,
              camera.position.y,
              camera.position.z,
              camera.backgroundColor.r,
              camera.backgroundColor.g,
              camera.backgroundColor.b,
              lighting_.towardLight.x,
              lighting_.towardLight.y,
              lighting_.towardLight.z,
              lighting_.sunColor.r,
              lighting_.sunColor.g,
              lighting_.sunColor.b,
              lighting_.skyColor.r,
              lighting_.skyColor.g,
              lighting_.skyColor.b,
              lighting_.groundColor.r,
              lighting_.groundColor.g,
              lighting_.groundColor.b,
              lighting_.shadowFloor};
  key.meshes.swap(backdropMeshes_);
  key.meshes.clear();
  for (const auto& [depth, i] : opaque_)
    if (sameMeshes && meshStates_[i] == lastMeshStates_[i]) {
      key.meshes.push_back(meshStates_[i]);
      inBackdrop_[i] = 1;
    }
  meshStates_.swap(lastMeshStates_);
  if (key.meshes.empty()) {
    backdropMeshes_.swap(key.meshes);
    return;
  }
  // The list's storage goes back and forth, so a steady frame allocates nothing.
  const auto keep = [&](BackdropKey& into) {
    std::swap(into, key);
    backdropMeshes_.swap(key.meshes);
  };
  const engine::ViewRect& r = camera.pixelRect;
  const TargetBox viewport{static_cast<int>(std::lround(r.x * drawScale_)),
                           static_cast<int>(std::lround(r.y * drawScale_)),
                           static_cast<int>(std::max(0L, std::lround(r.width * drawScale_))),
                           static_cast<int>(std::max(0L, std::lround(r.height * drawScale_)))};
  TargetBox renew = viewport;
  if (!(backdropDrawn_ && key == drawnBackdrop_)) {
    // While the backdrop's makings change (a dragged plug moves the shadow
    // map) only the box the moving casters and their shadows touched, this
    // frame or when the backdrop was made, can differ from it: that box is
    // drawn anew. What cannot be bounded so (the camera or the sun's fit moved:
    // a lifted plug stands above the rest) would be drawn every frame on top of
    // the scene: those frames draw everything themselves. Once all but the
    // shadow map is the frame before's, the backdrop is drawn whole of what held
    // still, and copied into each frame (renewed where needed) while it holds.
    const bool partly = backdropDrawn_ && ChangedBackdropBox(key, camera, viewport, renew);
    if (!partly && !(SameView(key, seenBackdrop_) && key.meshes == seenBackdrop_.meshes)) {
      keep(seenBackdrop_);
      return;
    }
    if (!partly) renew = viewport;
    backdropDrawn_ = false;
    if (!targets_.BindBackdropForDrawing()) return;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(renew.x, renew.y, renew.width, renew.height);
    const engine::Color& clear = camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    SetCameraUniforms(vertexLitProgram_, camera, viewProjection);
    SetCameraUniforms(meshProgram_, camera, viewProjection);
    currentProgram_ = &meshProgram_;
    shadow_.BindForSampling(kShadowUnit);
    for (const auto& [depth, i] : opaque_)
      if (inBackdrop_[i]) DrawMesh(frame.meshes[i], false);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (partly)
      ++backdropsRenewed_;
    else
      ++backdropsDrawn_;
    backdropDrawn_ = true;
    backdropCasters_ = drawnCasters_;
    backdropCasterBounds_ = casterBounds_;
    keep(drawnBackdrop_);
  } else {
    keep(seenBackdrop_);
  }
  backdropInUse_ = true;
}

bool GlRenderer::SameView(const BackdropKey& a, const BackdropKey& b) {
  return a.targets == b.targets && a.viewProjection == b.viewProjection &&
         a.lightViewProjection == b.lightViewProjection && a.view == b.view;
}

bool GlRenderer::ChangedBackdropBox(const BackdropKey& key, const engine::CameraView& camera,
                                    const TargetBox& viewport, TargetBox& box) {
  const BackdropKey& held = drawnBackdrop_;
  if (!SameView(key, held)) return false;
  if (drawnCasters_.size() != backdropCasters_.size() ||
      casterBounds_.size() != drawnCasters_.size() ||
      backdropCasterBounds_.size() != backdropCasters_.size())
    return false;
  const engine::Mat4 viewProjection = camera.projection * camera.view;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  bool any = false;
  // Widens the box by world points as the camera sees them; false for one at or
  // behind the eye, whose picture has no bound.
  const auto add = [&](const engine::Vec3& p) {
    const engine::Vec4 clip = viewProjection * engine::Vec4(p, 1.0f);
    if (!(clip.w > 1e-4f)) return false;
    const float sx = viewport.x + (clip.x / clip.w * 0.5f + 0.5f) * viewport.width;
    const float sy = viewport.y + (clip.y / clip.w * 0.5f + 0.5f) * viewport.height;
    x0 = std::min(x0, sx);
    y0 = std::min(y0, sy);
    x1 = std::max(x1, sx);
    y1 = std::max(y1, sy);
    any = true;
    return true;
  };
  const auto addBox = [&](const engine::Vec3& low, const engine::Vec3& high) {
    for (int i = 0; i < 8; ++i)
      if (!add(engine::Vec3((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                            (i & 4) ? high.z : low.z)))
        return false;
    return true;
  };
  // Meshes that left the backdrop or came into it: where they were drawn, or are now.
  std::vector<const BackdropMesh*>& now = meshNow_;
  now.assign(lastMeshStates_.size(), nullptr);
  for (const BackdropMesh& m : key.meshes)
    if (m.index < now.size()) now[m.index] = &m;
  std::vector<char>& kept = meshKept_;
  kept.assign(lastMeshStates_.size(), 0);
  for (const BackdropMesh& m : held.meshes) {
    const bool same = m.index < now.size() && now[m.index] && *now[m.index] == m;
    if (same) {
      kept[m.index] = 1;
    } else if (!addBox(m.low, m.high)) {
      return false;
    }
  }
  for (const BackdropMesh& m : key.meshes)
    if (!kept[m.index] && !addBox(m.low, m.high)) return false;
  // Casters that moved, where they were and where they are: every point that
  // reads the map's texels under them (grown by the shadow filter's reach) may be
  // lit differently. Those points lie in the light's view within the scene.
  if (key.shadowMap != held.shadowMap) {
    const engine::Mat4& light = key.lightViewProjection;
    const engine::Mat4 fromLight = glm::inverse(light);
    float zNear = 1e30f, zFar = -1e30f;
    for (int i = 0; i < 8; ++i) {
      const engine::Vec3 corner((i & 1) ? sceneBounds_.max.x : sceneBounds_.min.x,
                                (i & 2) ? sceneBounds_.max.y : sceneBounds_.min.y,
                                (i & 4) ? sceneBounds_.max.z : sceneBounds_.min.z);
      const float z = (light * engine::Vec4(corner, 1.0f)).z;
      zNear = std::min(zNear, z);
      zFar = std::max(zFar, z);
    }
    // Four taps a texel and a half out, each blending 2x2 texels: four texels
    // of the map's clip space cover them with room to spare.
    const float reach = 8.0f / static_cast<float>(std::max(shadow_.Size(), 1));
    const auto addShadow = [&](const engine::Bounds& b) {
      float lx0 = 1e30f, ly0 = 1e30f, lx1 = -1e30f, ly1 = -1e30f;
      for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                  (i & 4) ? b.max.z : b.min.z);
        const engine::Vec4 seen = light * engine::Vec4(corner, 1.0f);
        lx0 = std::min(lx0, seen.x);
        ly0 = std::min(ly0, seen.y);
        lx1 = std::max(lx1, seen.x);
        ly1 = std::max(ly1, seen.y);
      }
      // The texels' column of world points, cut to the scene's slab along the
      // world axis the sun's rays cross fastest (the height, under a high sun):
      // its corners are where the column's edges meet the slab's two planes.
      for (int i = 0; i < 4; ++i) {
        const float lx = (i & 1) ? lx1 + reach : lx0 - reach;
        const float ly = (i & 2) ? ly1 + reach : ly0 - reach;
        const engine::Vec4 top = fromLight * engine::Vec4(lx, ly, zNear, 1.0f);
        const engine::Vec4 bottom = fromLight * engine::Vec4(lx, ly, zFar, 1.0f);
        const engine::Vec3 from = engine::Vec3(top) / top.w;
        const engine::Vec3 along = engine::Vec3(bottom) / bottom.w - from;
        int axis = -1;
        float shortest = 1e30f;
        for (int k = 0; k < 3; ++k)
          if (std::fabs(along[k]) > 1e-6f) {
            const float length = (sceneBounds_.max[k] - sceneBounds_.min[k]) / std::fabs(along[k]);
            if (length < shortest) {
              shortest = length;
              axis = k;
            }
          }
        if (axis < 0) return false;
        for (const float plane : {sceneBounds_.min[axis], sceneBounds_.max[axis]})
          if (!add(from + along * ((plane - from[axis]) / along[axis]))) return false;
      }
      return true;
    };
    for (std::size_t i = 0; i < drawnCasters_.size(); ++i) {
      const ShadowCaster& was = backdropCasters_[i];
      const ShadowCaster& is = drawnCasters_[i];
      if (was == is) continue;
      if (was.casts && !addShadow(backdropCasterBounds_[i])) return false;
      if (is.casts && !addShadow(casterBounds_[i])) return false;
    }
  }
  if (!any) {
    box = TargetBox{viewport.x, viewport.y, 0, 0};
    return true;
  }
  // A pixel more each side for rounding; a box of most of the view saves nothing.
  const int bx0 = std::max(viewport.x, static_cast<int>(std::floor(x0)) - 2);
  const int by0 = std::max(viewport.y, static_cast<int>(std::floor(y0)) - 2);
  const int bx1 = std::min(viewport.x + viewport.width, static_cast<int>(std::ceil(x1)) + 2);
  const int by1 = std::min(viewport.y + viewport.height, static_cast<int>(std::ceil(y1)) + 2);
  box = TargetBox{bx0, by0, std::max(bx1 - bx0, 0), std::max(by1 - by0, 0)};
  return static_cast<long long>(box.width) * box.height * 2 <=
         static_cast<long long>(viewport.width) * viewport.height;
}

void GlRenderer::SetCameraUniforms(GlProgram& program, const engine::CameraView& camera,
                                   const engine::Mat4& viewProjection) {
  program.Use();
  program.Set("uViewProjection", viewProjection);
  program.Set("uLightViewProjection", lightViewProjection_);
  program.Set("uTowardLight", lighting_.towardLight);
  program.Set("uSunColor", lighting_.sunColor);
  program.Set("uSkyColor", lighting_.skyColor);
  program.Set("uGroundColor", lighting_.groundColor);
  program.Set("uShadowFloor", lighting_.shadowFloor);
  program.Set("uCameraPosition", camera.position);
  program.Set("uTexture", 0);
  program.Set("uShadow", kShadowUnit);
  program.Set("uShadows", shadowsReady_ ? 1 : 0);
  program.Set("uShadowTexel", 1.0f / static_cast<float>(std::max(shadow_.Size(), 1)));
}

void GlRenderer::DrawCamera(const engine::RenderFrame& frame, const engine::CameraView& camera,
                            bool onBackdrop) {
  const engine::Mat4 viewProjection = camera.projection * camera.view;
  SetCameraUniforms(vertexLitProgram_, camera, viewProjection);
  SetCameraUniforms(meshProgram_, camera, viewProjection);
  currentProgram_ = &meshProgram_;
  shadow_.BindForSampling(kShadowUnit);

  // Opaque meshes nearest first, writing depth: the table under everything is
  // drawn last, and the driver skips its pixels hidden by the pieces on it.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  GatherMeshes(frame, camera, viewProjection, true);
  for (const auto& [depth, i] : opaque_)
    if (onBackdrop && inBackdrop_[i])
      ++stats_.meshes;  // shown by the backdrop
    else
      DrawMesh(frame.meshes[i]);

  // See-through meshes from back to front, higher sorting orders on top.
  const auto distance = [&](std::size_t i) {
    return glm::length(engine::Vec3(frame.meshes[i].localToWorld[3]) - camera.position);
  };
  std::sort(transparent_.begin(), transparent_.end(), [&](std::size_t a, std::size_t b) {
    const int oa = frame.meshes[a].sortingOrder, ob = frame.meshes[b].sortingOrder;
    if (oa != ob) return oa < ob;
    return distance(a) > distance(b);
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (std::size_t i : transparent_) DrawMesh(frame.meshes[i]);

  // Everything sprite-like: blended, depth-tested, seen from both sides.
  glDisable(GL_CULL_FACE);
  sprites_.Begin(viewProjection);
  DrawRibbons(frame, camera);
  DrawParticles(frame, camera);
  DrawTexts(frame, camera);
  sprites_.End();
  stats_.spriteDrawCalls += static_cast<int>(sprites_.DrawCalls());
  // World-space canvases (a phone's charge bar) stand among the scene's things.
  DrawCanvases(frame, viewProjection, [&](const engine::CanvasDraw& c) {
    return c.renderMode == engine::CanvasDrawMode::WorldSpace && Visible(camera, c.layer);
  });
  glDepthMask(GL_TRUE);
}

void GlRenderer::GatherMeshes(const engine::RenderFrame& frame, const engine::CameraView& camera,
                              const engine::Mat4& viewProjection, bool withinChange) {
  // The part of the target this camera's meshes can reach: its viewport, or
  // less when only a box of the frame is drawn anew.
  const engine::ViewRect& r = camera.pixelRect;
  const float vx = r.x * drawScale_, vy = r.y * drawScale_;
  const float vw = r.width * drawScale_, vh = r.height * drawScale_;
  float reachX0 = vx, reachY0 = vy, reachX1 = vx + vw, reachY1 = vy + vh;
  if (clipping_ && withinChange) {
    reachX0 = std::max(reachX0, static_cast<float>(clip_.x));
    reachY0 = std::max(reachY0, static_cast<float>(clip_.y));
    reachX1 = std::min(reachX1, static_cast<float>(clip_.x + clip_.width));
    reachY1 = std::min(reachY1, static_cast<float>(clip_.y + clip_.height));
  }
  // Whether a mesh's box, seen by this camera, lies wholly outside that part
  // (a corner behind the eye keeps it: its picture cannot be bounded so).
  const auto outside = [&](const engine::Bounds& world) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int c = 0; c < 8; ++c) {
      const engine::Vec4 clip =
          viewProjection * engine::Vec4((c & 1) ? world.max.x : world.min.x,
                                        (c & 2) ? world.max.y : world.min.y,
                                        (c & 4) ? world.max.z : world.min.z, 1.0f);
      if (clip.w <= 1e-4f) return false;
      const float px = vx + (clip.x / clip.w * 0.5f + 0.5f) * vw;
      const float py = vy + (clip.y / clip.w * 0.5f + 0.5f) * vh;
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
    return x1 < reachX0 - 1.0f || x0 > reachX1 + 1.0f || y1 < reachY0 - 1.0f || y0 > reachY1 + 1.0f;
  };

  // Opaque meshes nearest first, the see-through ones apart.
  transparent_.clear();
  opaque_.clear();
  for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
    const engine::MeshDraw& draw = frame.meshes[i];
    if (!Visible(camera, draw.layer)) continue;
    const GlMesh* mesh = meshes_.Get(draw.mesh);
    if (!mesh) continue;
    const engine::Bounds world = WorldBounds(mesh->bounds, draw.localToWorld);
    if (outside(world)) continue;
    if (Opacity(draw.material.get()) < 0.999f) {
      transparent_.push_back(i);
      continue;
    }
    const engine::Vec3 center = 0.5f * (world.min + world.max);
    opaque_.emplace_back(-(camera.view * engine::Vec4(center, 1.0f)).z, i);
  }
  std::stable_sort(opaque_.begin(), opaque_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

template <class Which>
void GlRenderer::DrawCanvases(const engine::RenderFrame& frame, const engine::Mat4& viewProjection,
                              Which&& which) {
  bool begun = false;
  for (std::size_t c = 0; c < frame.canvases.size(); ++c) {
    const engine::CanvasDraw& canvas = frame.canvases[c];
    const bool withParticles = canvas.renderMode == engine::CanvasDrawMode::ScreenSpaceOverlay &&
                               std::any_of(frame.particles.begin(), frame.particles.end(),
                                           [c](const engine::ParticleDraw& p) {
                                             return p.overlayCanvas == static_cast<int>(c);
                                           });
    if ((canvas.graphicCount == 0 && !withParticles) || !which(canvas)) continue;
    if (!begun) {
      const bool world = canvas.renderMode == engine::CanvasDrawMode::WorldSpace;
      if (world) {
        glEnable(GL_DEPTH_TEST);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      sprites_.Begin(viewProjection);
      begun = true;
    }
    for (std::size_t g = canvas.firstGraphic; g < canvas.firstGraphic + canvas.graphicCount; ++g)
      MeshGraphic(frame.graphics[g]);
    // A burst on the interface (the win's) flies over that canvas's pictures.
    if (withParticles)
      for (const engine::ParticleDraw& system : frame.particles)
        if (system.overlayCanvas == static_cast<int>(c))
          DrawParticleSystem(system, engine::Vec3(1, 0, 0), engine::Vec3(0, 1, 0), true);
  }
  if (!begun) return;
  sprites_.End();
  stats_.spriteDrawCalls += static_cast<int>(sprites_.DrawCalls());
  glEnable(GL_DEPTH_TEST);
}

void GlRenderer::MeshGraphic(const engine::UiGraphicDraw& draw) {
  // A clip rectangle without area would hide the whole graphic, so it is dropped before any quads
  // are made.
  if (draw.clipped && (draw.clipRect.width <= 0.0f || draw.clipRect.height <= 0.0f)) return;
  uiQuads_.clear();
  if (draw.kind == engine::UiGraphicKind::Image) {
    const std::string& textureName = draw.textureName;
    const unsigned int texture =
        textureName.empty() ? textures_.White() : textures_.Named(textureName);
    InterfaceMesher::Image(draw, texture, textures_.NamedSize(textureName), uiQuads_);
  } else {
    InterfaceMesher::Label(draw, uiFonts_, textures_.White(), uiQuads_);
  }
  for (const UiQuad& q : uiQuads_)
    sprites_.Quad(q.corners[0], q.corners[1], q.corners[2], q.corners[3], q.texture, q.texel,
                  SpriteBlend::Alpha);
  stats_.interfaceQuads += static_cast<int>(uiQuads_.size());
}

void GlRenderer::DrawScreenEffects(const engine::RenderFrame& frame, int width, int height) {
  if (frame.screenEffects.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Effects are placed in window pixels, as overlays are, so a reduced drawing size does not shift
  // them.
  sprites_.Begin(ScreenProjection(
      engine::ViewRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}));
  for (const engine::ScreenEffectDraw& effect : frame.screenEffects) {
    ScreenCoverMesher::Build(effect, width, height, cover_);
    for (const CoverQuad& q : cover_)
      sprites_.Quad(q.corners[0], q.corners[1], q.corners[2], q.corners[3], textures_.White(),
                    SpriteTexel::Color, SpriteBlend::Alpha);
    ++stats_.screenEffects;
  }
  sprites_.End();
  stats_.spriteDrawCalls += static_cast<int>(sprites_.DrawCalls());
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

UiFont GlRenderer::InterfaceFont(const std::string& font, bool bold, float pixels) {
  // Rasters come in steps; a label draws from the smallest one at least its size.
  static constexpr float kSteps[] = {16.0f, 24.0f, 32.0f, 48.0f, 64.0f, 96.0f, 128.0f};
  float size = kSteps[std::size(kSteps) - 1];
  for (float step : kSteps)
    if (step >= pixels) {
      size = step;
      break;
    }
  // Labels ask for the same few fonts glyph after glyph: a short list answers
  // them without building a name.
  for (const UiFontChoice& choice : uiFontChoices_)
    if (choice.size == size && choice.bold == bold && choice.font == font) return choice.result;
  std::string face = font;
  if (!face.empty() && bold && face.find("Bold") == std::string::npos) face += "-Bold";
  const std::string file = FontFile(face, bold || face.find("Bold") != std::string::npos);
  char key[16];
  std::snprintf(key, sizeof key, "@%d", static_cast<int>(size));
  const std::string name = file + key;
  auto it = fonts_.find(name);
  if (it == fonts_.end()) {
    it = fonts_.try_emplace(name).first;
    FontEntry& entry = it->second;
    std::string error;
    const bool boldFile = bold || face.find("Bold") != std::string::npos;
    entry.ok = entry.atlas.Load(file, size, error, extras_[boldFile ? 1 : 0]);
    if (entry.ok) {
      entry.texture = GlTextureCache::UploadCoverage(entry.atlas.Width(), entry.atlas.Height(),
                                                     entry.atlas.Bitmap().data());
      entry.atlas.ReleaseBitmap();
    } else
      engine::Log::Error("interface text in font '" + (face.empty() ? file : face) +
                         "' is not drawn: " + error);
  }
  const UiFont result = it->second.ok ? UiFont{&it->second.atlas, it->second.texture} : UiFont{};
  uiFontChoices_.push_back(UiFontChoice{font, bold, size, result});
  if (it->second.ok)
    NoteAtlasUsed({file, static_cast<int>(size), bold || face.find("Bold") != std::string::npos});
  return result;
}

// A texture rules the cheaper program out, because the vertex-lit shader passes on no texture
// coordinates and has no sampler for one.
bool GlRenderer::IsVertexLit(const engine::Material* material) {
  return material && material->shader == "VertexLit" && material->MainTexture().empty();
}

void GlRenderer::DrawMesh(const engine::MeshDraw& draw, bool counted) {
  const GlMesh* mesh = meshes_.Get(draw.mesh);
  if (!mesh) return;
  const engine::Material* material = draw.material.get();
  engine::Color color = material ? material->GetColor() : engine::Color(1.0f);
  color.a = Opacity(material);
  GlProgram& program = IsVertexLit(material) ? vertexLitProgram_ : meshProgram_;
  if (&program != currentProgram_) {
    program.Use();
    currentProgram_ = &program;
  }
  program.Set("uModel", draw.localToWorld);
  program.Set("uNormalMatrix", glm::transpose(glm::inverse(draw.localToWorld)));
  program.Set("uColor", color);
  program.Set("uEmission", EmissionColor(material));
  if (&program == &vertexLitProgram_)
    program.Set("uVignette", material ? material->GetFloat("_Vignette") : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D,
                material ? textures_.Named(material->MainTexture()) : textures_.White());
  // Meshes are clockwise seen from outside; a mirroring scale turns that around.
  const bool mirrored = glm::determinant(engine::Mat4(draw.localToWorld)) < 0.0f;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(mesh->vao);
  glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  if (counted) ++stats_.meshes;
}

void GlRenderer::DrawRibbons(const engine::RenderFrame& frame, const engine::CameraView& camera) {
  // The columns of the inverted view matrix are the camera's axes in world space; column 2 is the
  // one along its line of sight.
  const engine::Mat4 world = glm::inverse(camera.view);
  const RibbonView view{camera.position, glm::normalize(engine::Vec3(world[2])),
                        camera.orthographic};
  const auto emit = [&](SpriteBlend blend, unsigned int texture, float alpha, float whiten) {
    // ribbon_ is read as pairs, and each two neighbouring pairs make a quad: 6 vertices give i = 0
    // and i = 2, so 2 quads. Fewer than 4 vertices give none.
    for (std::size_t i = 0; i + 3 < ribbon_.size(); i += 2) {
      // The last two are taken in swapped order so that the corners go round the quad instead of
      // crossing.
      SpriteVertex a = ribbon_[i], b = ribbon_[i + 1], c = ribbon_[i + 3], d = ribbon_[i + 2];
      for (SpriteVertex* v : {&a, &b, &c, &d}) {
        v->color = engine::Color(glm::mix(engine::Vec3(v->color), engine::Vec3(1.0f), whiten),
                                 v->color.a * alpha);
      }
      sprites_.Quad(a, b, c, d, texture, SpriteTexel::Color, blend);
    }
  };
  for (const engine::LineDraw& line : frame.lines) {
    if (!Visible(camera, line.layer)) continue;
    const engine::Material* material = line.material.get();
    const float emission = Emission(material);
    const engine::Color tint = material ? material->GetColor() : engine::Color(1.0f);
    if (emission > 0.0f) {
      // A powered cable: a wide soft halo added to the light, then a brightened core.
      RibbonBuilder::Build(line, view, 3.5f, ribbon_);
      for (SpriteVertex& v : ribbon_) v.color *= tint;
      // Halo strength grows with emission up to a cap: 1 gives 0.35, while 3 would give 1.05 and
      // is held at 0.8. The whitening of the core works alike, 1 giving 0.3 and 2 or more 0.6.
      emit(SpriteBlend::Additive, textures_.GlowFalloff(), std::min(0.35f * emission, 0.8f), 0.0f);
      RibbonBuilder::Build(line, view, 1.0f, ribbon_);
      for (SpriteVertex& v : ribbon_) v.color *= tint;
      emit(SpriteBlend::Alpha, textures_.RibbonEdge(), 1.0f, std::min(0.3f * emission, 0.6f));
    } else {
      RibbonBuilder::Build(line, view, 1.0f, ribbon_);
      for (SpriteVertex& v : ribbon_) v.color *= tint;
      emit(SpriteBlend::Alpha, textures_.RibbonEdge(), 1.0f, 0.0f);
    }
    ++stats_.ribbons;
  }
}

void GlRenderer::DrawParticles(const engine::RenderFrame& frame, const engine::CameraView& camera) {
  const engine::Mat4 world = glm::inverse(camera.view);
  const engine::Vec3 right = glm::normalize(engine::Vec3(world[0]));
  const engine::Vec3 up = glm::normalize(engine::Vec3(world[1]));
  for (const engine::ParticleDraw& system : frame.particles)
    if (system.overlayCanvas < 0 && Visible(camera, system.layer))
      DrawParticleSystem(system, right, up, false);
}

void GlRenderer::DrawParticleSystem(const engine::ParticleDraw& system, const engine::Vec3& right,
                                    const engine::Vec3& up, bool flat) {
  const engine::Material* material = system.material.get();
  const std::string texture = material ? material->MainTexture() : std::string();
  const unsigned int id = texture.empty() ? textures_.SoftDot() : textures_.Named(texture);
  const engine::Color tint = material ? material->GetColor() : engine::Color(1.0f);
  const SpriteBlend blend = Emission(material) > 0.0f ? SpriteBlend::Additive : SpriteBlend::Alpha;
  for (const engine::ParticlePoint& point : system.particles) {
    // On the screen a burst is flat: how far a particle flew towards the viewer only decides
    // whether the screen's depth range would have cut it off.
    engine::ParticlePoint p = point;
    if (flat) p.position.z = 0.0f;
    const engine::Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const engine::Color c = p.color * tint;
    sprites_.Quad({p.position - r - u, {0, 0}, c}, {p.position + r - u, {1, 0}, c},
                  {p.position + r + u, {1, 1}, c}, {p.position - r + u, {0, 1}, c}, id,
                  SpriteTexel::Color, blend);
    ++stats_.particles;
  }
}

std::string GlRenderer::FontFile(const std::string& font, bool bold) {
  // A font the content names is used where it is installed; else the interface's own faces.
  if (!font.empty()) {
    auto known = namedFonts_.find(font);
    if (known == namedFonts_.end())
      known = namedFonts_.emplace(font, FontLocator::FindPostScript(font)).first;
    if (!known->second.empty()) return known->second;
  }
  return bold ? settings_.fonts.bold : settings_.fonts.regular;
}

const GlyphAtlas* GlRenderer::AtlasFor(const std::string& font, unsigned int& texture) {
  auto it = fonts_.find(font);
  if (it == fonts_.end()) {
    it = fonts_.try_emplace(font).first;
    FontEntry& entry = it->second;
    std::string error;
    const bool bold = font.find("Bold") != std::string::npos;
    entry.ok = entry.atlas.Load(FontFile(font, bold), 64.0f, error, extras_[bold ? 1 : 0]);
    if (entry.ok) {
      entry.texture = GlTextureCache::UploadCoverage(entry.atlas.Width(), entry.atlas.Height(),
                                                     entry.atlas.Bitmap().data());
      entry.atlas.ReleaseBitmap();
    } else
      engine::Log::Error("3D text in font '" + font + "' is not drawn: " + error);
  }
  texture = it->second.texture;
  return it->second.ok ? &it->second.atlas : nullptr;
}

// Lays out each text in its own plane, where z is 0, and carries the glyph corners into the world
// through the text's matrix. Unlike particles, texts are therefore not turned towards the camera.
void GlRenderer::DrawTexts(const engine::RenderFrame& frame, const engine::CameraView& camera) {
  for (const engine::TextDraw& text : frame.texts) {
    if (!Visible(camera, text.layer)) continue;
    unsigned int texture = 0;
    const GlyphAtlas* atlas = AtlasFor(text.font, texture);
    if (!atlas) continue;
    glyphs_.clear();
    TextLayout::Build(text.text,
                      TextStyle{text.characterSize, text.lineSpacing, text.anchor, text.alignment},
                      *atlas, glyphs_);
    const engine::Color color =
        text.color * (text.material ? text.material->GetColor() : engine::Color(1.0f));
    const auto at = [&](float x, float y) {
      return engine::Vec3(text.localToWorld * engine::Vec4(x, y, 0.0f, 1.0f));
    };
    for (const GlyphQuad& g : glyphs_) {
      sprites_.Quad({at(g.min.x, g.min.y), {g.uvMin.x, g.uvMin.y}, color},
                    {at(g.max.x, g.min.y), {g.uvMax.x, g.uvMin.y}, color},
                    {at(g.max.x, g.max.y), {g.uvMax.x, g.uvMax.y}, color},
                    {at(g.min.x, g.max.y), {g.uvMin.x, g.uvMax.y}, color}, texture,
                    SpriteTexel::Coverage, SpriteBlend::Alpha);
      ++stats_.glyphs;
    }
  }
}

engine::CaptureResult GlRenderer::Capture(const std::string& path) {
  engine::CaptureResult result;
  result.path = path;
  const PngImage image = ReadFrame();
  // A width of zero is how ReadFrame says that no targets exist. A failure to save is reported
  // through the same error field.
  if (image.width == 0) {
    result.error = "no frame has been drawn yet";
    return result;
  }
  result.written = image.Save(path, result.error);
  return result;
}

PngImage GlRenderer::ReadFrame() const {
  if (targets_.Width() == 0) return PngImage{};
  // The cast comes first so that the whole product is worked out in size_t and does not overflow
  // an int.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(targets_.Width()) * targets_.Height() *
                                 4);
  targets_.BindForReading();
  // Rows must follow each other without padding, as the buffer holds exactly width * height * 4
  // bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, targets_.Width(), targets_.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  PngImage image = PngImage::FromBottomUpRows(targets_.Width(), targets_.Height(), rgba.data());
  // A frame drawn smaller than the window is shown, and so captured, at the window's size.
  if (image.width != windowWidth_ || image.height != windowHeight_)
    image = image.Resized(windowWidth_, windowHeight_);
  // The frame is opaque whatever blending left in its alpha.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

// The warm-up. A software rasteriser compiles a pipeline for each program in
// each state it meets (blending, depth test, the formats and sampling of the
// bound textures, the target's formats) at the first draw there, which on
// llvmpipe costs most of the first frame. Each part below draws a few pixels
// with one program in every state the frame's own code uses, into the real
// targets, so the pipelines the first frame asks for are the ones made here.

void GlRenderer::WarmUp(int windowWidth, int windowHeight, const std::function<bool()>& enough) {
  DriverLeakGuard guard;
  const int width = std::max(windowWidth, 1), height = std::max(windowHeight, 1);
  const double pixels = static_cast<double>(width) * height;
  const double scale = settings_.maxDrawnPixels > 0 && pixels > settings_.maxDrawnPixels
                           ? std::sqrt(settings_.maxDrawnPixels / pixels)
                           : 1.0;
  const int drawnWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  const int drawnHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  if (!targets_.Ensure(drawnWidth, drawnHeight, samples_)) return;
  // The steps go most needed first, and the warm-up ends as soon as `enough` says so: the
  // first frame builds whatever is left as it always did, so stopping early loses nothing.
  const auto more = [&] { return !enough || !enough(); };
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  targets_.BindForDrawing();
  glViewport(0, 0, drawnWidth, drawnHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClearStencil(0);
  glStencilMask(0xFF);
  // A whole clear, as every frame starts with: the targets' memory is touched here. The
  // few pixels drawn after it stay in the corner, which the first frame clears again.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 4, 4);
  if (more()) WarmMeshes();
  glDisable(GL_SCISSOR_TEST);
  // The pass to the window: the window shows nothing before the first frame's swap, and
  // that frame covers every pixel of it. A window larger than the picture gets it scaled
  // up, which a one-pixel window warms as well, leaving the rasteriser's threads (and, on
  // two cores, the content's load) the two million pixels of the whole window.
  if (more()) {
    const bool scaled = drawnWidth != width || drawnHeight != height;
    targets_.Present(scaled ? 1 : width, scaled ? 1 : height);
  }
  if (shadowsReady_ && more()) WarmShadowPass();
  if (more()) {
    targets_.BindForDrawing();
    glViewport(0, 0, drawnWidth, drawnHeight);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 4);
    WarmSprites(more);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The rasteriser's threads draw the few pixels while the start goes on.
  glFlush();
}

namespace {

// A triangle in the lower-left corner of the target, seen through the identity.
std::shared_ptr<engine::Mesh> CornerTriangle() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{-1.0f, -1.0f, 0.0f}, {-0.99f, -1.0f, 0.0f}, {-1.0f, -0.99f, 0.0f}};
  mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  mesh->uvs = {{0, 0}, {1, 0}, {0, 1}};
  mesh->indices = {0, 1, 2};
  return mesh;
}

}  // namespace

void GlRenderer::WarmShadowPass() {
  const auto triangle = CornerTriangle();
  const GlMesh* mesh = meshes_.Get(triangle);
  if (!mesh) return;
  BeginShadowPass(engine::Mat4(1.0f));
  DrawShadowCaster(*mesh, engine::Mat4(1.0f));
  EndShadowPass();
  // The map as the first frame finds it when nothing casts: cleared.
  shadow_.BeginCasters();
}

void GlRenderer::WarmMeshes() {
  const auto triangle = CornerTriangle();
  const GlMesh* mesh = meshes_.Get(triangle);
  if (!mesh) return;
  shadow_.BindForSampling(kShadowUnit);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.White());
  glBindVertexArray(mesh->vao);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Opaque, as the table and the pieces are; see-through meshes are rare enough to
  // build theirs when one shows.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The corner triangle runs counter-clockwise: facing, so it is drawn, not culled.
  glFrontFace(GL_CCW);
  for (GlProgram* program : {&vertexLitProgram_, &meshProgram_}) {
    program->Use();
    program->Set("uViewProjection", engine::Mat4(1.0f));
    program->Set("uLightViewProjection", engine::Mat4(1.0f));
    program->Set("uModel", engine::Mat4(1.0f));
    program->Set("uNormalMatrix", engine::Mat4(1.0f));
    program->Set("uColor", engine::Color(1.0f));
    program->Set("uTexture", 0);
    program->Set("uShadow", kShadowUnit);
    program->Set("uShadows", shadowsReady_ ? 1 : 0);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void GlRenderer::WarmSprites(const std::function<bool()>& more) {
  // One quad of each texture kind the interface draws: white and its pictures of every
  // shape (the rasteriser tells sides of a power of two from others), and the glyph
  // atlases' coverage (as wide as a power of two, rows trimmed). The cables' strips, the
  // particles' dot and additive blending come with levels and effects well after the first
  // frame; warming them too would cost a cold start more (about 40 ms a pipeline) than it
  // saves there.
  const std::uint8_t coverage[4 * 3] = {};
  const unsigned int atlasLike = GlTextureCache::UploadCoverage(4, 3, coverage);
  struct Kind {
    unsigned int texture;
    SpriteTexel texel;
  };
  std::vector<Kind> kinds = {{textures_.White(), SpriteTexel::Color},
                             {atlasLike, SpriteTexel::Coverage}};
  for (const std::string& name : PictureShapes()) {
    const unsigned int texture = textures_.Named(name);
    if (texture != textures_.White()) kinds.push_back({texture, SpriteTexel::Color});
  }
  const engine::Color color(1.0f, 1.0f, 1.0f, 0.5f);
  const SpriteVertex a{{-1.0f, -1.0f, 0.0f}, {0, 0}, color};
  const SpriteVertex b{{-0.99f, -1.0f, 0.0f}, {1, 0}, color};
  const SpriteVertex c{{-0.99f, -0.99f, 0.0f}, {1, 1}, color};
  const SpriteVertex d{{-1.0f, -0.99f, 0.0f}, {0, 1}, color};
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // On the interface over the scene (no depth test), then in the scene (depth tested).
  for (const bool depthTested : {false, true}) {
    if (depthTested)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    for (const Kind& kind : kinds) {
      if (!more()) break;
      sprites_.Begin(engine::Mat4(1.0f));
      sprites_.Quad(a, b, c, d, kind.texture, kind.texel, SpriteBlend::Alpha);
      sprites_.End();
    }
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDeleteTextures(1, &atlasLike);
}

std::vector<std::string> GlRenderer::PictureShapes() const {
  // A PNG file says its size in its first 24 bytes: no picture is decoded to sort them.
  std::vector<std::string> names;
  bool seen[2][2] = {};
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(settings_.textureFolder, ec)) {
    if (entry.path().extension() != ".png") continue;
    unsigned char head[24] = {};
    std::FILE* file = std::fopen(entry.path().c_str(), "rb");
    if (!file) continue;
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    if (!read) continue;
    const auto side = [&](int at) {
      return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
             (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const auto powerOfTwo = [](std::uint32_t n) { return n > 0 && (n & (n - 1)) == 0; };
    bool& shape = seen[powerOfTwo(side(16)) ? 1 : 0][powerOfTwo(side(20)) ? 1 : 0];
    if (!shape) names.push_back(entry.path().stem().string());
    shape = true;
  }
  // In name order, so every start warms the same pictures.
  std::sort(names.begin(), names.end());
  return names;
}

void GlRenderer::NoteAtlasUsed(const AtlasOrder& order) {
  if (std::find(atlasesUsed_.begin(), atlasesUsed_.end(), order) == atlasesUsed_.end())
    atlasesUsed_.push_back(order);
}

bool GlRenderer::HasInterfaceAtlas(const AtlasOrder& order) const {
  const auto it = fonts_.find(order.file + "@" + std::to_string(order.size));
  return it != fonts_.end() && it->second.ok && it->second.texture != 0;
}

void GlRenderer::AdoptAtlases(std::vector<FetchedAtlas> atlases) {
  for (FetchedAtlas& fetched : atlases) {
    // Under the name the interface would look it up by; one made already stays.
    const std::string name = fetched.order.file + "@" + std::to_string(fetched.order.size);
    auto [it, added] = fonts_.try_emplace(name);
    if (!added) continue;
    FontEntry& entry = it->second;
    entry.atlas = std::move(fetched.atlas);
    entry.texture = GlTextureCache::UploadCoverage(entry.atlas.Width(), entry.atlas.Height(),
                                                   entry.atlas.Bitmap().data());
    entry.atlas.ReleaseBitmap();
    entry.ok = true;
  }
}

}  // namespace app
