/*
 * Turns the JSON layer-pair list into 32 bit rows and back, and answers whether two layers meet.
 * Loading starts from the all-meet table and clears one pair per entry through SetLayersMeet,
 * which writes both directions. IgnoredPairs recovers the cleared pairs through LayersMeet, and
 * ToJson wraps them.
 */
#include "engine/physics/CollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kShape = "{\"ignore\": [[layerA, layerB], ...]}";

// The two indices serve only the error path: the second layer of the first pair is reported at
// /ignore/0/1.
int ReadLayer(const Json& value, std::size_t pairIndex, std::size_t side) {
  const std::string where = "/ignore/" + std::to_string(pairIndex) + "/" + std::to_string(side);
  if (!value.is_number_integer())
    throw FieldError("expected a layer number 0..31, found " + value.dump(), where);
  // Read as 64 bits so that the range check comes before narrowing; 4294967296 could otherwise
  // turn into layer 0.
  const auto layer = value.get<std::int64_t>();
  if (layer < 0 || layer >= CollisionMatrix::kLayerCount)
    throw FieldError("expected a layer number 0..31, found " + std::to_string(layer), where);
  return static_cast<int>(layer);
}
}  // namespace

CollisionMatrix::CollisionMatrix() {
  meets_.fill(0xFFFFFFFFu);
}

CollisionMatrix CollisionMatrix::FromJson(const Json& json) {
  if (!json.is_object()) throw FieldError(std::string("expected an object ") + kShape);
  for (const auto& [key, value] : json.items()) {
    if (key != "ignore") throw FieldError("unknown key \"" + key + "\" (known: ignore)", "/" + key);
  }
  CollisionMatrix matrix;
  // Must precede the lookup below, since a const Json cannot insert a missing key.
  if (!json.contains("ignore")) return matrix;
  const Json& pairs = json["ignore"];
  if (!pairs.is_array())
    throw FieldError("expected an array of layer pairs [[layerA, layerB], ...]", "/ignore");
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Json& pair = pairs[i];
    if (!pair.is_array() || pair.size() != 2)
      throw FieldError("expected a pair of layer numbers [layerA, layerB], found " + pair.dump(),
                       "/ignore/" + std::to_string(i));
    matrix.SetLayersMeet(ReadLayer(pair[0], i, 0), ReadLayer(pair[1], i, 1), false);
  }
  return matrix;
}

Json CollisionMatrix::ToJson() const {
  Json pairs = Json::array();
  for (const auto& [a, b] : IgnoredPairs()) pairs.push_back(Json::array({a, b}));
  return Json{{"ignore", pairs}};
}

bool CollisionMatrix::LayersMeet(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (meets_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::SetLayersMeet(int a, int b, bool meet) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("collision matrix: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " are not both within 0..31; the table is unchanged");
    return;
  }
  // For layers 3 and 7, bit 7 of row 3 and bit 3 of row 7 change together; LayersMeet reads just
  // one row, so it relies on this symmetry.
  const auto set = [meet](std::uint32_t& row, int bit) {
    const std::uint32_t mask = 1u << bit;
    row = meet ? (row | mask) : (row & ~mask);
  };
  set(meets_[static_cast<std::size_t>(a)], b);
  set(meets_[static_cast<std::size_t>(b)], a);
}

std::vector<std::pair<int, int>> CollisionMatrix::IgnoredPairs() const {
  std::vector<std::pair<int, int>> out;
  // Starting b at a lists each pair once, self-pairs included: a file's [7, 3] comes back as (3,
  // 7).
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a; b < kLayerCount; ++b)
      if (!LayersMeet(a, b)) out.emplace_back(a, b);
  return out;
}

}  // namespace engine
