#pragma once
// Which pin fits which hole: the one statement of the fit rule, used by the
// pin of a plug in play (with the directions its nodes point in) and by the
// puzzle's discrete model (with whole quarter turns). A two-pin plug fits a two-
// or three-hole socket either way round, a three-pin plug only a three-hole
// socket the same way round, a four-pin plug a four-hole socket any way round.
// Directions count as equal within 1e-5, so a plug still turning fits nothing.

#include "game/rules/HoleType.h"
#include "game/rules/RulePoint.h"

namespace game {

class FitRule {
 public:
  /// Squared distance below which two directions (or two points) are the same.
  static constexpr float kSameSquared = 9.99999944e-11f;

  /// Whether a plug of layout `plug` whose pin points along `pinForward` fits a
  /// socket of layout `socket` whose hole points along `holeForward`.
  static bool Fits(HoleType plug, const RulePoint& pinForward, HoleType socket,
                   const RulePoint& holeForward);
  /// The same for directions given in quarter turns about the vertical axis.
  static bool Fits(HoleType plug, int pinQuarter, HoleType socket, int holeQuarter);

  /// A point (x, z) turned by whole quarters (+1 takes +z to +x).
  static RulePoint TurnedBy(int quarters, const RulePoint& v);
  /// The unit direction of a quarter (0 looks along +z).
  static RulePoint DirectionOf(int quarter);
  /// The quarter a horizontal direction points at most nearly.
  static int QuarterOf(const RulePoint& direction);
};

}  // namespace game
