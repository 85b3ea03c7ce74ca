#pragma once
// A point or direction of the table in world units, as the rules see it: the
// rules layer knows no engine, so the live level and the level model hand their
// positions over in this plain form. x right, y up, z away from the player.

namespace game {

struct RulePoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend RulePoint operator+(const RulePoint& a, const RulePoint& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend RulePoint operator-(const RulePoint& a, const RulePoint& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  float SquaredLength() const { return x * x + y * y + z * z; }
};

/// An axis-aligned box: its centre and its full size along each axis.
struct RuleBox {
  RulePoint center;
  RulePoint size;
};

}  // namespace game
