/*
 * Stores a material's values in three separate maps, so one name can hold a float, a colour and a
 * texture at once. Getters never insert, which keeps the Has methods truthful after a read.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view property, float fallback) const {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  const auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

bool Material::HasFloat(std::string_view property) const {
  return floats_.count(property) > 0;
}

Color Material::GetColor(std::string_view property) const {
  const auto it = colors_.find(property);
  // White may be a stored value or the default; HasColor tells them apart.
  return it == colors_.end() ? Color(1.0f) : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
  colors_.insert_or_assign(std::string(property), color);
}

bool Material::HasColor(std::string_view property) const {
  return colors_.count(property) > 0;
}

std::string Material::GetTexture(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? std::string() : it->second;
}

void Material::SetTexture(std::string_view property, std::string texture) {
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

}  // namespace engine
