#pragma once
// Which pairs of layers meet in the physics world: a symmetric 32 x 32 table of
// yes/no, every pair meeting by default. Scenes carry their own table as data
// (the scene file's "collisionMatrix" key); the shape FromJson reads is
//
//   {"ignore": [[3, 7], [8, 9]]}
//
// a list of layer pairs that do not meet; [a, a] keeps a layer from meeting
// itself; every other pair meets. docs/physics.md describes the format.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/fields/FieldCodec.h"

namespace engine {

class CollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  /// A table in which every layer meets every layer.
  CollisionMatrix();

  /// Reads {"ignore": [[a, b], ...]}; throws FieldError (with the JSON pointer
  /// below the value) when the value has any other shape or a layer is not 0..31.
  static CollisionMatrix FromJson(const Json& json);
  /// The same table in the shape FromJson reads, pairs in ascending order.
  Json ToJson() const;

  /// Whether colliders on these layers meet; layers outside 0..31 never do.
  bool LayersMeet(int a, int b) const;
  /// Lets two layers meet or not (both directions); logs and ignores layers outside 0..31.
  void SetLayersMeet(int a, int b, bool meet);
  /// The pairs (a <= b) that do not meet, in ascending order.
  std::vector<std::pair<int, int>> IgnoredPairs() const;

  bool operator==(const CollisionMatrix& other) const = default;

 private:
  static bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  std::array<std::uint32_t, kLayerCount> meets_;  // bit b of meets_[a]: a meets b
};

}  // namespace engine
