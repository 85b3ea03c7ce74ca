#pragma once
// Draws a mesh asset at its node's transform with the renderer's material
// (plug bodies, socket holes, devices, props).

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  COMPONENT_TYPE(MeshRenderer)
 public:
  std::shared_ptr<Mesh> mesh;

  /// One mesh draw at the node's world matrix (nothing without a mesh).
  void Gather(RenderFrame& frame) const override;
};

}  // namespace engine
