/*
 * Answers geometry and fit questions over plain level data without changing it; a plug's place and
 * turn come in as arguments, and an own socket is placed by turning its offset with the plug that
 * carries it.
 */
#include "game/rules/PuzzleLevel.h"

#include <cmath>
#include <cstddef>

#include "game/rules/FitRule.h"

namespace game {

bool PuzzleLevel::Fits(int plug, int plugTurn, int socket, int holeQuarter) const {
  const PuzzlePlug& p = plugs[static_cast<std::size_t>(plug)];
  return FitRule::Fits(p.holeType, plugTurn + p.pinQuarter,
                       sockets[static_cast<std::size_t>(socket)].holeType, holeQuarter);
}

RulePoint PuzzleLevel::OwnSocketWorld(int socket, const RulePoint& hostWorld, int ownerTurn) const {
  const RulePoint origin = hostWorld + RulePoint{0.0f, snapHeight, 0.0f};
  return origin + FitRule::TurnedBy(ownerTurn, sockets[static_cast<std::size_t>(socket)].position);
}

bool PuzzleLevel::BlockedAt(const RulePoint& socketWorld) const {
  const RuleBox at = Moved(probe, socketWorld + RulePoint{0.0f, snapHeight, 0.0f});
  for (const RuleBox& blocker : blockers)
    if (Overlap(at, blocker)) return true;
  return false;
}

bool PuzzleLevel::AimReaches(int socket, int ownerTurn) const {
  const PuzzleSocket& s = sockets[static_cast<std::size_t>(socket)];
  if (!s.hasAim) return false;
  if (s.owner < 0) return true;
  // The aim offset turns with the strip but the hold offset stays on world z: an aim of (0, 0, -3)
  // and a hold of 3 cancel at turn 0, while at turn 2 they add up to 6.
  const RulePoint lead =
      FitRule::TurnedBy(ownerTurn, s.aimOffset) + RulePoint{0.0f, 0.0f, holdOffsetZ};
  // The held plug lands where its pin still meets the socket.
  const float reach = (pinBox.size.x + socketBox.size.x) * 0.5f;
  return std::abs(lead.x) < reach && std::abs(lead.z) < reach;
}

bool PuzzleLevel::Overlap(const RuleBox& a, const RuleBox& b) {
  const auto apart = [](float ca, float cb, float sa, float sb) {
    // Doubling the centre distance saves halving both sizes: sizes 2 and 4 with centres 3 apart
    // compare 6 with 6, so touching boxes count as apart.
    return std::abs(ca - cb) * 2.0f >= sa + sb;
  };
  return !apart(a.center.x, b.center.x, a.size.x, b.size.x) &&
         !apart(a.center.y, b.center.y, a.size.y, b.size.y) &&
         !apart(a.center.z, b.center.z, a.size.z, b.size.z);
}

RuleBox PuzzleLevel::Moved(const RuleBox& box, const RulePoint& by) {
  return {box.center + by, box.size};
}

}  // namespace game
