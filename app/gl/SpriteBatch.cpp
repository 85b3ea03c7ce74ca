/*
 * Collects quads as triangles in a CPU-side vector and sends them to GL in one draw when the
 * texture, texel mode or blending changes, or when flushed. Init must succeed first; after that a
 * run goes Begin, Quad as often as needed, then End. The vertex array, buffer and program are
 * reused from run to run. Blending factors are set here, but enabling blending and choosing depth
 * state are left to the caller.
 */
#include "app/gl/SpriteBatch.h"

#include <epoxy/gl.h>

namespace app {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Coverage mode turns the red channel into alpha over white, so the tint alone gives the colour.
// Nearly transparent fragments are discarded, so they leave no mark in the depth buffer either.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 outColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uCoverage == 1) texel = vec4(1.0, 1.0, 1.0, texel.r);
  outColor = texel * vColor;
  if (outColor.a <= 0.002) discard;
}
)";

}  // namespace

// Names still zero, as when Init failed or never ran, are skipped; deleting the others needs the
// GL context to be current.
SpriteBatch::~SpriteBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SpriteBatch::Init(bool gles, std::string& error) {
  if (!program_.Build("sprite", kVertex, kFragment, gles, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // The buffer must be bound before the attribute pointers are set, since each pointer records the
  // buffer bound at that moment. Locations 0, 1 and 2 match the layout in the vertex shader.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);
  vertices_.reserve(6 * 1024);
  return true;
}

void SpriteBatch::Begin(const engine::Mat4& viewProjection) {
  // Quads left over from an unflushed run are dropped, not drawn.
  vertices_.clear();
  drawCalls_ = 0;
  program_.Use();
  program_.Set("uViewProjection", viewProjection);
  program_.Set("uTexture", 0);
}

void SpriteBatch::Quad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
                       const SpriteVertex& d, unsigned int texture, SpriteTexel texel,
                       SpriteBlend blend) {
  // Pending quads must go out before the state below is overwritten, or they would be drawn with
  // the new quad's texture and blending.
  if (!vertices_.empty() && (texture != texture_ || texel != texel_ || blend != blend_)) Flush();
  texture_ = texture;
  texel_ = texel;
  blend_ = blend;
  // Two triangles share the diagonal from a to c, which is why the corners must come in order
  // around the quad.
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void SpriteBatch::Flush() {
  if (vertices_.empty()) return;
  // Another program may have been made current since Begin, and the uniform below needs this one.
  program_.Use();
  program_.Set("uCoverage", texel_ == SpriteTexel::Coverage ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Additive sprites add their colour and leave the target's alpha as it was; ordinary ones also
  // build up alpha as source plus what still shows through.
  if (blend_ == SpriteBlend::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = vertices_.size() * sizeof(SpriteVertex);
  if (bytes > capacity_) {
    // Grows to twice the need, so slightly larger batches later reuse the storage: 6000 bytes
    // allocate 12000.
    capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace app
