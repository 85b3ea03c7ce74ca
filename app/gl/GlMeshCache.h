#pragma once
// The GPU copies of meshes: each mesh asset is uploaded the first time a
// frame draws it and kept while the asset lives; a copy whose asset has gone
// is freed at the next frame's sweep. Meshes are taken as immutable once
// drawn; a mesh whose vertex or index count changes is uploaded again.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace app {

/// What a draw call needs of an uploaded mesh.
struct GlMesh {
  unsigned int vao = 0;
  unsigned int vertexBuffer = 0;
  unsigned int indexBuffer = 0;
  int indexCount = 0;
  /// The mesh's own box, kept so frames need not walk the vertices.
  engine::Bounds bounds;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// The uploaded copy of `mesh`, uploading it when needed; null for an empty mesh.
  const GlMesh* Get(const std::shared_ptr<const engine::Mesh>& mesh);
  /// Frees copies whose mesh asset no longer exists.
  void Sweep();
  /// Meshes on the GPU.
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const engine::Mesh> source;
    std::size_t vertices = 0;
    std::size_t indices = 0;
    GlMesh gl;
  };
  static void Upload(const engine::Mesh& mesh, GlMesh& gl);
  static void Free(GlMesh& gl);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace app
