/*
 * Ties the field names that files spell to the C++ members holding them, one builder chain per
 * component type. The renderer types go through a shared helper, which adds the fields common to
 * them and hands back the builder for their own; the camera is registered directly. The strings
 * are the file format: renaming a member is free, but renaming a string changes what existing
 * files must say.
 */
#include "engine/render/RenderComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/TransitionEffect.h"

namespace engine {

namespace {

// Every renderer names its material asset the same way in files.
template <class T>
ComponentTypeBuilder<T> RegisterRenderer(ComponentRegistry& registry) {
  ComponentTypeBuilder<T> builder = registry.Register<T>();
  // Both members belong to the Renderer base, so a type registered through this helper must derive
  // from it.
  builder.Field("material", &Renderer::sharedMaterial)
      .Field("sortingOrder", &Renderer::sortingOrder);
  return builder;
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Camera skips RegisterRenderer, so it offers neither material nor sortingOrder. Two of its
  // fields, orthographicSize and fieldOfView, also pass a Camera function along with the member.
  registry.Register<Camera>()
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize, &Camera::OrthographicSizeProblem)
      .Field("narrowestAspect", &Camera::narrowestAspect)
      .Field("fieldOfView", &Camera::fieldOfView, &Camera::FieldOfViewProblem)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect);

  RegisterRenderer<MeshRenderer>(registry).Field("mesh", &MeshRenderer::mesh);

  RegisterRenderer<TransitionEffect>(registry)
      .Field("factor", &TransitionEffect::factor)
      .Field("color", &TransitionEffect::color);

  RegisterRenderer<LineRenderer>(registry)
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("colorGradient", &LineRenderer::colorGradient)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);

  // Unlike the line above, a trail offers no list of points to files, only how it looks and when
  // it emits.
  RegisterRenderer<TrailRenderer>(registry)
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("colorGradient", &TrailRenderer::colorGradient)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting);

  // The first four fields are whole structs, each listing its own members in its Describe. A new
  // setting inside one of them is added there, not here; the running state (time, live particles)
  // is not registered.
  RegisterRenderer<ParticleSystem>(registry)
      .Field("main", &ParticleSystem::main)
      .Field("emission", &ParticleSystem::emission)
      .Field("shape", &ParticleSystem::shape)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("randomSeed", &ParticleSystem::randomSeed);

  RegisterRenderer<TextMesh>(registry)
      .Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color);
}

}  // namespace engine
