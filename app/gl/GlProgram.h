#pragma once
// One linked shader program. Sources are written once in the GLSL both
// desktop GL 3.3 core and GLES 3.0 accept; the program adds the version line
// and precision the running context needs, so the same text serves both.
// Uniform locations are looked up once per name and kept, keyed by the
// name's address: callers pass string literals, so a steady frame allocates nothing.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links; false with `error` naming the stage and the driver's log.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
             bool gles, std::string& error);
  /// Makes this the program in use.
  void Use() const;

  /// Uniform setters by name; names the program does not use are ignored.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const engine::Vec2& value);
  void Set(const char* uniform, const engine::Vec3& value);
  void Set(const char* uniform, const engine::Vec4& value);
  void Set(const char* uniform, const engine::Mat4& value);

 private:
  int Location(const char* uniform);

  unsigned int program_ = 0;
  std::unordered_map<const char*, int> locations_;
};

}  // namespace app
