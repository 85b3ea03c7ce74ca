/*
 * Turns a level source into sorted lists of short texts, one for each socket, plug, blocker and
 * raised block, and rates how alike two levels are by the texts they share. Of builds three lists
 * through PiecesOf: with turns, without turns, and without turns for the mirrored board. The
 * comparisons use the two turnless lists, and the counting in Shared relies on the sort that ends
 * PiecesOf.
 */
#include "game/levelmaker/LevelShape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game {
namespace {

struct Point {
  double x = 0, z = 0;
};

// The same quarter turns the expander uses: +90 takes +z to +x.
Point Turned(int turn, Point p) {
  switch (((turn % 360) + 360) % 360) {
    case 90:
      return {p.z, -p.x};
    case 180:
      return {-p.x, -p.z};
    case 270:
      return {-p.z, p.x};
    default:
      return p;
  }
}

// Whole quarter turns from 0 to 3, also for negative or large angles: -90 gives -1 and then 3, 450
// gives 5 and then 1.
int Quarter(int degrees) {
  return ((degrees / 90) % 4 + 4) % 4;
}

// Half units: finer differences are nudges of the layout, not another puzzle.
std::string Place(Point p, Point origin) {
  const auto half = [](double v) { return static_cast<long>(std::lround(v * 2.0)); };
  return std::to_string(half(p.x - origin.x)) + "," + std::to_string(half(p.z - origin.z));
}

bool Covers(const levelgen::BoxSource& box, Point p) {
  return std::abs(p.x - box.at.x) <= box.width / 2 && std::abs(p.z - box.at.z) <= box.depth / 2;
}

}  // namespace

std::vector<std::string> LevelShape::PiecesOf(const levelgen::LevelSource& level, bool mirrored,
                                              bool withTurns) {
  const double flip = mirrored ? -1.0 : 1.0;
  const auto quarter = [&](int degrees) {
    const int q = Quarter(degrees);
    // A mirror reverses the sense of a turn, so q1 and q3 swap while q0 and q2 stay.
    const int seen = mirrored ? (4 - q) % 4 : q;
    return withTurns ? " q" + std::to_string(seen) : std::string();
  };
  std::map<std::string, Point> socketAt;
  std::vector<Point> sockets;
  for (const levelgen::StripSource& strip : level.strips) {
    const int count = static_cast<int>(strip.sockets.size());
    for (int k = 0; k < count; ++k) {
      // Sockets stand one unit apart, centred on the strip: four of them lie at -1.5, -0.5, 0.5
      // and 1.5 before the strip's turn.
      const double along = static_cast<double>(k) - (static_cast<double>(count) - 1.0) / 2.0;
      const Point offset = Turned(strip.turn, {along, 0.0});
      const Point at{flip * (strip.at.x + offset.x), strip.at.z + offset.z};
      socketAt[strip.name + "/" + std::to_string(k + 1)] = at;
      sockets.push_back(at);
    }
  }
  // Picked after the flip, so the mirrored board gets its own leftmost socket as origin. Without
  // sockets the places stay relative to 0,0.
  Point origin;
  if (!sockets.empty()) {
    origin = *std::min_element(sockets.begin(), sockets.end(),
                               [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  }
  std::vector<std::string> pieces;
  for (const levelgen::StripSource& strip : level.strips) {
    for (std::size_t k = 0; k < strip.sockets.size(); ++k) {
      const Point at = socketAt[strip.name + "/" + std::to_string(k + 1)];
      bool blocked = false;
      // The boxes are still where the source has them, so multiplying by flip once more takes the
      // socket back out of the mirror.
      for (const levelgen::BoxSource& box : level.blockers)
        blocked = blocked || Covers(box, {flip * at.x, at.z});
      pieces.push_back("socket " + strip.sockets[k].holeType +
                       quarter(strip.turn + strip.sockets[k].turn) + " at " + Place(at, origin) +
                       (blocked ? " blocked" : ""));
    }
  }
  for (const levelgen::PlugSource& plug : level.plugs) {
    std::string piece = "plug " + plug.holeType + quarter(plug.turn);
    if (plug.ownSockets)
      piece += " strip " + plug.ownSockets->holeType + "x" + std::to_string(plug.ownSockets->count);
    // A plug whose `in` matches no socket is listed as off, without its place.
    const auto in = socketAt.find(plug.in);
    piece += in != socketAt.end() ? " in " + Place(in->second, origin) : std::string(" off");
    pieces.push_back(piece);
  }
  for (const levelgen::BoxSource& box : level.blockers)
    pieces.push_back("blocker at " + Place({flip * box.at.x, box.at.z}, origin));
  // With a zero origin, Place gives the size in half units too: 2 by 1 reads "4,2".
  for (const levelgen::BoxSource& box : level.raised)
    pieces.push_back("raised at " + Place({flip * box.at.x, box.at.z}, origin) + " size " +
                     Place({box.width, box.depth}, {}));
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

LevelShape LevelShape::Of(const levelgen::LevelSource& level) {
  LevelShape shape;
  shape.pieces_ = PiecesOf(level, false, true);
  shape.outline_ = PiecesOf(level, false, false);
  shape.mirroredOutline_ = PiecesOf(level, true, false);
  return shape;
}

// Both lists must be sorted. Equal texts are used up in pairs, so A,A,B against A,B,B shares 2.
int LevelShape::Shared(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  int shared = 0;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) {
      ++shared;
      ++i;
      ++j;
    } else if (a[i] < b[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return shared;
}

int LevelShape::SharedPieces(const LevelShape& other) const {
  return std::max(Shared(outline_, other.outline_), Shared(mirroredOutline_, other.outline_));
}

double LevelShape::Likeness(const LevelShape& other) const {
  // Dropping turns changes a piece's text but not the number of pieces, so this size also fits the
  // turnless count.
  const std::size_t larger = std::max(pieces_.size(), other.pieces_.size());
  if (larger == 0) return 1.0;
  return static_cast<double>(SharedPieces(other)) / static_cast<double>(larger);
}

// The limit itself counts: 8 shared of 10 is a near-copy, 7 of 9 (about 0.78) is not.
bool LevelShape::IsNearCopyOf(const LevelShape& other) const {
  return Likeness(other) >= kNearCopyLikeness;
}

}  // namespace game
