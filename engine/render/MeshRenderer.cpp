/*
 * Packs the mesh, material, world matrix, layer and sorting order into one draw record and appends
 * it to the frame's list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void MeshRenderer::Gather(RenderFrame& frame) const {
  if (!mesh) return;
  MeshDraw draw;
  draw.mesh = mesh;
  draw.material = DrawMaterial();
  draw.localToWorld = GetNode().LocalToWorldMatrix();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
  frame.meshes.push_back(std::move(draw));
}

}  // namespace engine
