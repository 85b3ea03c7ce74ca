// No two shipped levels of one list are near-copies by the level maker's canonical
// form (pieces without turns, as they stand and mirrored): each level of a list is
// a puzzle of its own, not an earlier one with a plug turned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelCatalogue.h"
#include "game/levelmaker/LevelShape.h"
#include "tools/levelgen/LevelSourceReader.h"

namespace levelstest {
namespace {

TEST(ShippedLevelsDistinctTest, NoTwoLevelsOfAListAreNearCopies) {
  int compared = 0;
  for (const std::string& list : LevelCatalogue::Lists()) {
    std::vector<std::pair<std::string, game::LevelShape>> shapes;
    for (const LevelFiles& level : LevelCatalogue::Of(list)) {
      const auto source = LevelCatalogue::Folder() / "src" / (level.name + ".level");
      shapes.emplace_back(
          level.name, game::LevelShape::Of(levelgen::LevelSourceReader::ReadFile(source.string())));
    }
    for (std::size_t a = 0; a < shapes.size(); ++a)
      for (std::size_t b = a + 1; b < shapes.size(); ++b) {
        ++compared;
        EXPECT_FALSE(shapes[a].second.IsNearCopyOf(shapes[b].second))
            << shapes[b].first << " is a near-copy of " << shapes[a].first << " ("
            << shapes[a].second.SharedPieces(shapes[b].second) << " pieces shared, likeness "
            << shapes[a].second.Likeness(shapes[b].second) << ")";
      }
  }
  EXPECT_GT(compared, 800) << "the lists were not all found";
}

}  // namespace
}  // namespace levelstest
