#pragma once
// How a surface looks: a shader name plus named values the shader reads
// (floats such as "_Opacity" and "_Emission", colours such as "_BaseColor",
// textures by name). A material is a shared asset; renderers draw with their
// own copy of it (Renderer), so changing one plug's colour changes no other.
// The main colour is the colour value "_BaseColor": Color() and
// GetColor("_BaseColor") are the same value.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "material"; }
  /// Name of the main colour value.
  static constexpr std::string_view kBaseColor = "_BaseColor";
  /// Name of the main texture value.
  static constexpr std::string_view kBaseMap = "_BaseMap";

  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

  std::string name;
  std::string shader = "Standard";

  /// The main colour ("_BaseColor"); white when never set.
  Color GetColor() const { return GetColor(kBaseColor); }
  /// Sets the main colour ("_BaseColor").
  void SetColor(const Color& color) { SetColor(kBaseColor, color); }
  /// The main texture's name ("_BaseMap"), empty for none.
  std::string MainTexture() const { return GetTexture(kBaseMap); }
  /// Sets the main texture by name.
  void SetMainTexture(std::string texture) { SetTexture(kBaseMap, std::move(texture)); }

  /// A named float, or `fallback` when the material has none of that name.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  /// Sets (or adds) a named float.
  void SetFloat(std::string_view property, float value);
  /// Whether a named float is set.
  bool HasFloat(std::string_view property) const;
  /// A named colour, or white when the material has none of that name.
  Color GetColor(std::string_view property) const;
  /// Sets (or adds) a named colour.
  void SetColor(std::string_view property, const Color& color);
  /// Whether a named colour is set.
  bool HasColor(std::string_view property) const;
  /// A named texture's name, or empty.
  std::string GetTexture(std::string_view property) const;
  /// Sets (or adds) a named texture by its name.
  void SetTexture(std::string_view property, std::string texture);

  /// Every named value, for the front end to hand to its shader.
  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
  const std::map<std::string, std::string, std::less<>>& Textures() const { return textures_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace engine
