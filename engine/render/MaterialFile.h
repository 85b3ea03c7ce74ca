#pragma once
// The material file: a JSON object that sets up one Material asset.
//
//   {
//     "shader": "Standard",            text, default "Standard"
//     "color": "#FFFFFFFF",            main colour ("_BaseColor"), [r,g,b,a] or "#RRGGBB[AA]"
//     "texture": "plug",               main texture ("_BaseMap") by name
//     "floats": {"_Opacity": 0.3},     named floats
//     "colors": {"_EmissionColor": [1, 1, 1, 1]},
//     "textures": {"_DetailMap": "noise"}
//   }
//
// Every key is optional; unknown keys are refused so that a typing mistake
// never passes silently. The material is named after the file.

#include <memory>
#include <string>
#include <string_view>

#include "engine/fields/FieldCodec.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialFile {
 public:
  /// Reads a material file; null with `error` set when the file is refused.
  static std::shared_ptr<Material> Load(const std::string& path, std::string& error);
  /// Parses material JSON text; `source` names it in errors.
  static std::shared_ptr<Material> Parse(std::string_view text, const std::string& source,
                                         std::string name, std::string& error);
  /// Builds a material from parsed JSON.
  static std::shared_ptr<Material> FromJson(const Json& json, const std::string& source,
                                            std::string name, std::string& error);
};

}  // namespace engine
