/*
 * Maps points between world, viewport and screen space, and lists the camera with the render
 * service while it is enabled. World points pass through the view and projection matrices to
 * viewport coordinates, then through the pixel rectangle to the screen. The way back inverts no
 * matrix: it rebuilds the offset from half height and aspect, so both directions must keep to the
 * same projection. The z carried along is distance on the forward axis, not clip depth. Matrices
 * are worked out anew in each call, so a changed field or pose counts at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"

namespace engine {

// NaN fails both comparisons, so it is reported too.
std::string Camera::FieldOfViewProblem(const float& degrees) {
  if (degrees > 0.0f && degrees < 180.0f) return {};
  return "expected a field of view above 0 and below 180 degrees";
}

std::string Camera::OrthographicSizeProblem(const float& size) {
  if (size > 0.0f) return {};
  return "expected an orthographic size (half the view's height) above 0";
}

Camera* Camera::Main() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return nullptr;
  // The render service holds the cameras that draw, in hierarchy order, so the
  // usual ask (several times a frame) walks no scene and builds no list.
  if (RenderService* service = engine->FindService<RenderService>())
    for (Camera* camera : service->Cameras())
      if (camera->GetNode().Tag() == "MainCamera") return camera;
  // A camera whose node wakes later in the same load is enabled but not yet drawing.
  for (Camera* camera : engine->GetScene().FindComponents<Camera>()) {
    if (camera->Enabled() && camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() {
  if (Engine* engine = GetEngine())
    if (RenderService* service = engine->FindService<RenderService>()) service->AddCamera(*this);
}

void Camera::OnDisable() {
  if (Engine* engine = GetEngine())
    if (RenderService* service = engine->FindService<RenderService>()) service->RemoveCamera(*this);
}

ViewRect Camera::PixelRect() const {
  // A camera no engine runs (a prefab's) measures against the default screen.
  const Engine* engine = GetEngine();
  const float w = engine ? static_cast<float>(engine->screen.width) : 1080.0f;
  const float h = engine ? static_cast<float>(engine->screen.height) : 1920.0f;
  return ViewRect{rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  const ViewRect r = PixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::OrthographicHalfHeight() const {
  const float aspect = Aspect();
  if (narrowestAspect <= 0.0f || aspect <= 0.0f || aspect >= narrowestAspect)
    return orthographicSize;
  // Keeps the width: size 5 with narrowestAspect 0.5 on an aspect of 0.4 gives half height 6.25,
  // and 6.25 * 0.4 is the same half width of 2.5 as 5 * 0.5.
  return orthographicSize * narrowestAspect / aspect;
}

Mat4 Camera::ViewMatrix() const {
  // The camera's own scale never distorts the view.
  Mat4 world = glm::mat4_cast(GetNode().Rotation());
  world[3] = Vec4(GetNode().Position(), 1.0f);
  return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const float h = OrthographicHalfHeight();
    const float w = h * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
}

namespace {

Vec3 ViewportPointOf(const Mat4& viewMatrix, const Mat4& projection, bool orthographic,
                     const Vec3& world) {
  const Vec4 view = viewMatrix * Vec4(world, 1.0f);
  const Vec4 clip = projection * view;
  // In perspective, w is the distance in front of the camera, so it is zero on the camera's own
  // plane and must not divide. Behind the camera it is negative and mirrors x and y; callers can
  // tell by the negative z returned.
  const float w = orthographic ? 1.0f : (clip.w != 0.0f ? clip.w : 1e-6f);
  const Vec3 ndc = Vec3(clip) / w;
  return Vec3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z);
}

}  // namespace

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  return ViewportPointOf(ViewMatrix(), ProjectionMatrix(), orthographic, world);
}

// `screen` needs room for `count` points. It may be the same array as `world`, as each point is
// read before its slot is written.
void Camera::WorldToScreenPoints(const Vec3* world, Vec3* screen, std::size_t count) const {
  // The interface asks for every picture's corners each frame; the view and
  // projection are the same for all of them.
  const Mat4 view = ViewMatrix();
  const Mat4 projection = ProjectionMatrix();
  for (std::size_t i = 0; i < count; ++i)
    screen[i] = ViewportToScreen(ViewportPointOf(view, projection, orthographic, world[i]));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  Vec3 local;
  if (orthographic) {
    const float halfH = OrthographicHalfHeight();
    local = Vec3(ndcX * halfH * Aspect(), ndcY * halfH, viewport.z);
  } else {
    // The view widens with distance: at 60 degrees and z 10 the half height is about 5.77. At z 0
    // every viewport point falls on the camera's position.
    const float halfH = std::tan(fieldOfView * kDegToRad * 0.5f) * viewport.z;
    local = Vec3(ndcX * halfH * Aspect(), ndcY * halfH, viewport.z);
  }
  // Node scale is left out here, as in ViewMatrix, so the two stay inverse.
  return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::ViewportToScreen(const Vec3& viewport) const {
  const ViewRect r = PixelRect();
  return Vec3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vec3 Camera::ScreenToViewport(const Vec3& screen) const {
  const ViewRect r = PixelRect();
  const float w = r.width != 0.0f ? r.width : 1.0f;
  const float h = r.height != 0.0f ? r.height : 1.0f;
  return Vec3((screen.x - r.x) / w, (screen.y - r.y) / h, screen.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreen(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  // The ray starts on the near plane, so hit distances count from there and not from the camera's
  // position.
  const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
  if (orthographic) return Ray{nearPoint, glm::normalize(GetNode().Forward())};
  const Vec3 farPoint = ScreenToWorldPoint(Vec3(screen, farClipPlane));
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
