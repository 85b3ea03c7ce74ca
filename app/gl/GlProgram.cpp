/*
 * Compiles a vertex and a fragment shader, links them and sets uniforms by name. Build must
 * succeed first, and Use must make the program current before a Set, because the glUniform calls
 * act on whichever program is in use. A failed Build hands the driver's log back in the error
 * text.
 */
#include "app/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

// GLSL wants the version line before anything else, so this text goes in front of the source. ES
// also has no default precision for floats in fragment shaders or for shadow samplers.
std::string Header(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
              : "#version 330 core\n";
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one character is kept, so the buffer is not empty when the driver reports no log.
  log.assign(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource,
                      std::string_view fragmentSource, bool gles, std::string& error) {
  std::string log;
  const GLuint vs = Compile(GL_VERTEX_SHADER, Header(gles) + std::string(vertexSource), log);
  if (!vs) {
    error = "the " + std::string(name) + " vertex shader did not compile: " + log;
    return false;
  }
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, Header(gles) + std::string(fragmentSource), log);
  if (!fs) {
    glDeleteShader(vs);
    error = "the " + std::string(name) + " fragment shader did not compile: " + log;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Once the program is linked the shader objects are no longer needed; being still attached, they
  // are only marked here and go when the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  GLint length = 0;
  glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
  log.assign(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program_, length, nullptr, log.data());
  error = "the " + std::string(name) + " shaders did not link: " + log;
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

void GlProgram::Use() const {
  glUseProgram(program_);
}

// A name the program lacks is stored as -1, which glUniform ignores, so it too is looked up just
// once. Because the map compares pointers, the text behind a pointer must not change.
int GlProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it == locations_.end())
    it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
  return it->second;
}

void GlProgram::Set(const char* uniform, int value) {
  glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
  glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const engine::Vec2& value) {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const engine::Vec3& value) {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const engine::Vec4& value) {
  glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const engine::Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace app
