#include "game/levelmaker/LevelMaker.h"

#include <algorithm>
#include <utility>

#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMakerRandom.h"
#include "game/levelmaker/LevelSourceWriter.h"
#include "tools/levelgen/LevelSourceReader.h"
#include "tools/levelgen/LevelTemplateBuilder.h"

namespace game {
namespace {

using levelgen::BoxSource;
using levelgen::LevelSource;
using levelgen::PlugSource;
using levelgen::SocketSource;
using levelgen::StripSource;

constexpr const char* kLayouts[] = {"Two", "Three", "Four"};
constexpr const char* kDevices[] = {"Phone", "Lamp", "Fan", "Radio", "Kettle"};
// Sockets on one strip at most (the strip meshes go up to six).
constexpr int kMostPerStrip = 6;
// Plugs sit this far apart on the table and their devices beyond the strips.
constexpr double kPlugSpacing = 2.2;
constexpr double kTableFront = -3.5;
constexpr double kBackStripZ = 1.8;

// A pin layout: two-pin plugs come most often, as in the hand-made levels.
std::string DrawLayout(LevelMakerRandom& random) {
  const int roll = random.Below(10);
  return kLayouts[roll < 4 ? 0 : roll < 7 ? 1 : 2];
}

// A socket layout the pins fit: two pins also fit the three-hole layout.
std::string SocketFor(const std::string& pins, LevelMakerRandom& random) {
  if (pins == "Two" && random.Chance(30)) return "Three";
  return pins;
}

int DrawTurn(LevelMakerRandom& random) {
  return 90 * random.Below(4);
}

template <typename T>
void Shuffle(std::vector<T>& items, LevelMakerRandom& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[static_cast<std::size_t>(i)],
              items[static_cast<std::size_t>(random.Below(i + 1))]);
}

struct PlannedSocket {
  SocketSource socket;
  bool blocked = false;
};

// The proof of a layout, and whether the maker keeps it.
struct Verdict {
  LevelProof proof;
  std::string problem;
};

// The template of a source, expanded from the source's text as a designer's file would be, so
// the written source always gives the same template back. The text is compact: the loader reads
// it the same, and laying it out for reading took most of a level's time.
std::string Write(const LevelSource& level) {
  const LevelSource read = levelgen::LevelSourceReader::Read(LevelSourceWriter::Write(level),
                                                             level.name, level.name + ".level");
  return levelgen::LevelTemplateBuilder::Build(read).dump();
}

}  // namespace

std::string LevelMaker::NameOf(const std::string& code) {
  std::string name = "Made";
  for (char c : code)
    if (c != '-') name += c;
  return name;
}

LevelSource LevelMaker::Layout(std::uint32_t seed, LevelDifficulty difficulty, int attempt) {
  LevelMakerRandom random((static_cast<std::uint64_t>(seed) << 8) ^
                          static_cast<std::uint64_t>(static_cast<int>(difficulty)) ^
                          (static_cast<std::uint64_t>(attempt) << 48));
  const LevelRecipe recipe = LevelDifficulties::Recipe(difficulty);
  LevelSource level;

  const int plugCount = random.Between(recipe.fewestPlugs, recipe.mostPlugs);
  std::vector<PlugSource> plugs(static_cast<std::size_t>(plugCount));
  for (PlugSource& plug : plugs) {
    plug.holeType = DrawLayout(random);
    plug.turn = DrawTurn(random);
  }

  // A power-strip plug carries two sockets that one or two of the others need.
  std::vector<bool> takesOwnSocket(plugs.size(), false);
  int stripPlug = -1;
  if (plugCount >= 4 && random.Chance(recipe.stripPlugChance)) {
    stripPlug = random.Below(plugCount);
    const std::string holes = kLayouts[random.Below(3)];
    plugs[static_cast<std::size_t>(stripPlug)].ownSockets = levelgen::OwnSocketsSource{holes, 2};
    const int riders = random.Between(1, 2);
    for (int r = 0, tries = 0; r < riders && tries < 8; ++tries) {
      const int p = random.Below(plugCount);
      if (p == stripPlug || takesOwnSocket[static_cast<std::size_t>(p)]) continue;
      plugs[static_cast<std::size_t>(p)].holeType = holes;
      takesOwnSocket[static_cast<std::size_t>(p)] = true;
      ++r;
    }
  }

  // One socket for each plug that needs a fixed one, then decoys and a blocked socket.
  std::vector<PlannedSocket> sockets;
  for (std::size_t p = 0; p < plugs.size(); ++p)
    if (!takesOwnSocket[p])
      sockets.push_back({{SocketFor(plugs[p].holeType, random), DrawTurn(random)}, false});
  const int spare = random.Between(recipe.fewestSpare, recipe.mostSpare);
  for (int s = 0; s < spare; ++s) {
    const PlugSource& like = plugs[static_cast<std::size_t>(random.Below(plugCount))];
    sockets.push_back({{SocketFor(like.holeType, random), DrawTurn(random)}, false});
  }
  if (random.Chance(recipe.blockerChance)) {
    const PlugSource& like = plugs[static_cast<std::size_t>(random.Below(plugCount))];
    sockets.push_back({{SocketFor(like.holeType, random), DrawTurn(random)}, true});
  }
  Shuffle(sockets, random);

  // The sockets over one or two strips, the back one shifted by up to a socket.
  const int total = static_cast<int>(sockets.size());
  int strips = random.Between(recipe.fewestStrips, recipe.mostStrips);
  if (total > kMostPerStrip) strips = 2;
  if (total < 3) strips = 1;
  const int front = strips == 1 ? total : std::max(total - kMostPerStrip, (total * 3 + 4) / 5);
  std::vector<std::string> socketNames;
  std::vector<std::pair<double, double>> socketPlaces;
  for (int s = 0; s < strips; ++s) {
    StripSource strip;
    strip.name = s == 0 ? "Front" : "Back";
    const int first = s == 0 ? 0 : front;
    const int last = s == 0 ? front : total;
    const int count = last - first;
    strip.at = {s == 0 ? 0.0 : 0.5 * static_cast<double>(random.Between(-2, 2)),
                s == 0 ? 0.0 : kBackStripZ};
    for (int k = first; k < last; ++k) {
      strip.sockets.push_back(sockets[static_cast<std::size_t>(k)].socket);
      const double along =
          static_cast<double>(k - first) - (static_cast<double>(count) - 1.0) / 2.0;
      socketNames.push_back(strip.name + "/" + std::to_string(k - first + 1));
      socketPlaces.emplace_back(strip.at.x + along, strip.at.z);
      if (sockets[static_cast<std::size_t>(k)].blocked)
        level.blockers.push_back({{strip.at.x + along, strip.at.z}, 0.9, 0.9, 0.7});
    }
    level.strips.push_back(std::move(strip));
  }

  // Some plugs start resting in an open socket, turned as they were drawn.
  std::vector<int> open;
  for (int k = 0; k < total; ++k)
    if (!sockets[static_cast<std::size_t>(k)].blocked) open.push_back(k);
  Shuffle(open, random);
  const int resting = std::min(random.Between(recipe.fewestResting, recipe.mostResting),
                               std::min(plugCount - 1, static_cast<int>(open.size())));
  std::vector<int> order(plugs.size());
  for (std::size_t p = 0; p < order.size(); ++p) order[p] = static_cast<int>(p);
  Shuffle(order, random);
  for (int r = 0, used = 0; r < plugCount && used < resting; ++r) {
    const int p = order[static_cast<std::size_t>(r)];
    if (p == stripPlug) continue;
    plugs[static_cast<std::size_t>(p)].in =
        socketNames[static_cast<std::size_t>(open[static_cast<std::size_t>(used)])];
    ++used;
  }

  // The rest lie in a row in front, each device straight beyond its plug.
  const bool raised = random.Chance(recipe.raisedChance);
  const double width = kPlugSpacing * static_cast<double>(plugCount - 1);
  const double deviceZ = (strips == 2 ? kBackStripZ : 0.0) + 4.5;
  for (int p = 0; p < plugCount; ++p) {
    PlugSource& plug = plugs[static_cast<std::size_t>(p)];
    plug.name = "Plug" + std::to_string(p + 1);
    const double x = -width / 2 + kPlugSpacing * static_cast<double>(p);
    plug.at = {x, kTableFront + (p % 2 ? 0.5 : 0.0)};
    plug.device.kind = kDevices[random.Below(5)];
    plug.device.at = {x, deviceZ};
    if (plug.device.kind == "Phone") plug.device.charge = 0.1 * random.Between(3, 8);
  }
  if (raised) level.raised.push_back({{0.0, -1.2}, width + 1.0, 0.9, 0.4});
  level.plugs = std::move(plugs);
  return level;
}

MadeLevel LevelMaker::Make(std::uint32_t seed, LevelDifficulty difficulty, LevelProver& prover,
                           const std::vector<LevelShape>& avoid) {
  const LevelRecipe recipe = LevelDifficulties::Recipe(difficulty);
  MadeLevel made;
  made.code = LevelCode::Write({kVersion, difficulty, seed});
  made.name = NameOf(made.code);
  std::string lastProblem;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    made.attempts = attempt + 1;
    LevelSource level = Layout(seed, difficulty, attempt);
    level.name = made.name;
    const LevelShape shape = LevelShape::Of(level);
    if (std::any_of(avoid.begin(), avoid.end(),
                    [&](const LevelShape& other) { return shape.IsNearCopyOf(other); })) {
      lastProblem = "a near-copy of a level to avoid";
      continue;
    }
    std::string text;
    try {
      text = Write(level);
    } catch (const levelgen::LevelSourceError& e) {
      lastProblem = e.what();
      continue;
    }
    const LevelProof proof =
        prover.Prove(level.name, text, recipe.margin, recipe.fewestMovesAtLeast);
    if (!proof.won) {
      lastProblem = proof.problem;
      continue;
    }
    if (proof.fewestMoves < recipe.fewestMovesAtLeast) {
      lastProblem = "won in " + std::to_string(proof.fewestMoves) + " moves, too few";
      continue;
    }
    if (proof.winningFirstMoves > recipe.winningFirstMovesAtMost) {
      lastProblem = std::to_string(proof.winningFirstMoves) + " winning first moves, too many";
      continue;
    }
    made.moveLimit = proof.fewestMoves + recipe.margin;
    level.moveLimit = made.moveLimit;
    made.templateText = Write(level);
    made.sourceText = LevelSourceWriter::Write(level);
    made.source = std::move(level);
    made.proof = proof;
    made.made = true;
    return made;
  }
  made.problem = "no layout of seed " + std::to_string(seed) + " at " +
                 LevelDifficulties::Name(difficulty) + " was kept in " +
                 std::to_string(kMostAttempts) + " tries (the last: " + lastProblem + ")";
  return made;
}

}  // namespace game
