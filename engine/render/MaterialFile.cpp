/*
 * Turns material JSON into a Material. Load and Parse differ only in where the text and the name
 * come from; both end in FromJson, which fills a new material key by key. Problems found there are
 * thrown as FieldError with the path of the offending value, and a single catch turns them into
 * the error text. The caller therefore gets a complete material or null, never a half-filled one.
 */
#include "engine/render/MaterialFile.h"

#include "engine/fields/JsonFile.h"
#include "engine/fields/NoReferencesContext.h"

namespace engine {

namespace {

Color ReadColor(const Json& j, const std::string& pointer) {
  NoReferencesContext ctx;
  Color c{};
  try {
    FieldCodec<Color>::Read(j, c, ctx);
  } catch (const FieldError& e) {
    // The codec's path starts at the colour itself, so the colour's place in the file is put in
    // front: "/2" inside "/color" becomes "/color/2".
    throw FieldError(e.what(), pointer + e.Pointer());
  }
  return c;
}

void RequireObject(const Json& j, const std::string& pointer, const char* what) {
  if (!j.is_object()) throw FieldError(std::string("expected an object of ") + what, pointer);
}

}  // namespace

std::shared_ptr<Material> MaterialFile::Load(const std::string& path, std::string& error) {
  Json json;
  if (!ReadJsonFile(path, json, error)) return nullptr;
  // The asset's name comes from the path, while the full path is kept as the source shown in
  // errors.
  return FromJson(json, path, AssetNameFromPath(path), error);
}

std::shared_ptr<Material> MaterialFile::Parse(std::string_view text, const std::string& source,
                                              std::string name, std::string& error) {
  Json json;
  if (!ParseJsonText(text, source, json, error)) return nullptr;
  return FromJson(json, source, std::move(name), error);
}

std::shared_ptr<Material> MaterialFile::FromJson(const Json& json, const std::string& source,
                                                 std::string name, std::string& error) {
  // Starts from the class defaults, so a key absent from the file leaves its default, such as the
  // "Standard" shader.
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  try {
    if (!json.is_object())
      throw FieldError("expected a material object {\"shader\": ..., \"floats\": {...}}");
    // "color" and an entry "_BaseColor" under "colors" set the same value, so whichever is visited
    // later wins; "texture" and "_BaseMap" under "textures" behave alike.
    for (const auto& [key, value] : json.items()) {
      const std::string at = "/" + key;
      if (key == "shader") {
        // Types are checked before each get because a mismatch there would throw the JSON
        // library's own exception, which the catch below does not handle.
        if (!value.is_string()) throw FieldError("expected the shader's name as a text", at);
        material->shader = value.get<std::string>();
      } else if (key == "color") {
        material->SetColor(ReadColor(value, at));
      } else if (key == "texture") {
        if (!value.is_string()) throw FieldError("expected a texture name", at);
        material->SetMainTexture(value.get<std::string>());
      } else if (key == "floats") {
        RequireObject(value, at, "numbers by name");
        for (const auto& [property, number] : value.items()) {
          // Whole numbers pass this test too and are converted to float.
          if (!number.is_number()) throw FieldError("expected a number", at + "/" + property);
          material->SetFloat(property, number.get<float>());
        }
      } else if (key == "colors") {
        RequireObject(value, at, "colours by name");
        for (const auto& [property, colour] : value.items())
          material->SetColor(property, ReadColor(colour, at + "/" + property));
      } else if (key == "textures") {
        RequireObject(value, at, "texture names by name");
        for (const auto& [property, texture] : value.items()) {
          if (!texture.is_string())
            throw FieldError("expected a texture name", at + "/" + property);
          material->SetTexture(property, texture.get<std::string>());
        }
      } else {
        throw FieldError(
            "unknown key \"" + key + "\" (known: shader, color, texture, floats, colors, textures)",
            at);
      }
    }
  } catch (const FieldError& e) {
    // `error` is written here only on failure; success leaves the caller's text as it was.
    error = AssetFileError(source, e.Pointer(), e.what());
    return nullptr;
  }
  return material;
}

}  // namespace engine
