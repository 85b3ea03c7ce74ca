/*
 * Turns mesh assets into vertex arrays and buffers on demand and keeps them in a map keyed by the
 * asset's address. An entry holds only a weak pointer to its asset, so the cache keeps no mesh
 * alive and can tell a dead asset from a live one. Get uploads or returns the copy, Sweep drops
 * the dead ones, and both need the GL context current, as does the destructor.
 */
#include "app/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

namespace app {

namespace {

struct MeshVertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Vec2 uv;
};

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, entry] : entries_) Free(entry.gl);
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
  if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
  auto [it, added] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A new asset at the address of one that died is a different mesh.
  const bool stale =
      !added && (entry.source.expired() || entry.source.lock() != mesh ||
                 entry.vertices != mesh->vertices.size() || entry.indices != mesh->indices.size());
  if (added || stale) {
    Free(entry.gl);
    entry.source = mesh;
    entry.vertices = mesh->vertices.size();
    entry.indices = mesh->indices.size();
    Upload(*mesh, entry.gl);
  }
  // The pointer stays good while other meshes are added, because rehashing an unordered_map does
  // not move its elements; it ends when Sweep erases the entry.
  return &entry.gl;
}

void GlMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Free(it->second.gl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Upload(const engine::Mesh& mesh, GlMesh& gl) {
  std::vector<MeshVertex> vertices(mesh.vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.vertices[i];
    // Short or absent normals and texture coordinates are filled in, so a mesh with 4 vertices and
    // 2 normals gets an upward normal for vertices 2 and 3.
    vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : engine::Vec3(0, 1, 0);
    vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vec2(0.0f);
  }
  glGenVertexArrays(1, &gl.vao);
  glGenBuffers(1, &gl.vertexBuffer);
  glGenBuffers(1, &gl.indexBuffer);
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  // The vertex array records the index buffer binding, so this must come while it is bound; a draw
  // then needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  gl.indexCount = static_cast<int>(mesh.indices.size());
  gl.bounds = mesh.GetBounds();
}

void GlMeshCache::Free(GlMesh& gl) {
  if (gl.indexBuffer) glDeleteBuffers(1, &gl.indexBuffer);
  if (gl.vertexBuffer) glDeleteBuffers(1, &gl.vertexBuffer);
  if (gl.vao) glDeleteVertexArrays(1, &gl.vao);
  gl = GlMesh{};
}

}  // namespace app
