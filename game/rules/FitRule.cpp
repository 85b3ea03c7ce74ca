/*
 * Decides a fit by comparing direction vectors; the overload for quarter turns converts both
 * quarters to unit vectors and calls the vector one, so both kinds of caller share a single
 * decision.
 */
#include "game/rules/FitRule.h"

#include <cmath>

namespace game {

bool FitRule::Fits(HoleType plug, const RulePoint& pinForward, HoleType socket,
                   const RulePoint& holeForward) {
  const bool same = (pinForward - holeForward).SquaredLength() < kSameSquared;
  // Opposite unit vectors sum to zero, so a half turn passes this test.
  const bool opposite = (pinForward + holeForward).SquaredLength() < kSameSquared;
  switch (plug) {
    case HoleType::Two:
      // Two flat pins fit either way round, also into a three-hole socket.
      return (socket == HoleType::Two || socket == HoleType::Three) && (same || opposite);
    case HoleType::Three:
      return socket == HoleType::Three && same;
    case HoleType::Four:
      return socket == HoleType::Four;
  }
  return false;
}

bool FitRule::Fits(HoleType plug, int pinQuarter, HoleType socket, int holeQuarter) {
  return Fits(plug, DirectionOf(pinQuarter), socket, DirectionOf(holeQuarter));
}

RulePoint FitRule::TurnedBy(int quarters, const RulePoint& v) {
  // The remainder of a negative number can be negative, so 4 is added: -1 becomes 3, and -4
  // becomes 0.
  switch (((quarters % 4) + 4) % 4) {
    case 1:
      return {v.z, v.y, -v.x};
    case 2:
      return {-v.x, v.y, -v.z};
    case 3:
      return {-v.z, v.y, v.x};
    default:
      return v;
  }
}

RulePoint FitRule::DirectionOf(int quarter) {
  return TurnedBy(quarter, RulePoint{0.0f, 0.0f, 1.0f});
}

int FitRule::QuarterOf(const RulePoint& direction) {
  // Ties go to the z axis, and a zero vector gives 0.
  if (std::abs(direction.z) >= std::abs(direction.x)) return direction.z >= 0.0f ? 0 : 2;
  return direction.x > 0.0f ? 1 : 3;
}

}  // namespace game
