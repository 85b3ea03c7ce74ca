// Solves every level the level manager lists and writes what the solver found:
// each level's solution script beside its template, and the table of docs/levels.md
// between its two marker lines. With --check it writes nothing and fails when a
// committed file differs from what it would write.
//   plugs_levelsolve --content <content folder> --doc <docs/levels.md> [--check]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/standard/StandardEngine.h"
#include "game/levels/LevelManager.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelModelError.h"
#include "game/solver/LevelSolver.h"
#include "tools/levelsolve/SolutionScript.h"

namespace {

// Loads the game's content, takes the four level lists from the scene's LevelManager and solves
// each template in them through LevelModel and LevelSolver. Every solved level adds a table row
// and passes its script to Outputs::Put, which either writes it or, when checking, compares it
// with the file on disk. The finished table is spliced into the page the same way. Levels that
// cannot be solved are counted apart from file differences, and either count makes the exit code
// 1.
constexpr const char* kTableBegin = "<!-- level table: written by plugs_levelsolve -->";
constexpr const char* kTableEnd = "<!-- end of level table -->";

// Gives empty text for a file that cannot be opened, so under --check a missing script counts as a
// difference. Binary mode makes the comparison cover line endings too.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The one place where output leaves the tool, so the choice between writing and checking is made
// here and the solving loop is the same for both.
struct Outputs {
  bool check = false;
  // Counts files that differ under --check and files that could not be written otherwise; main
  // only asks whether it is zero.
  int differences = 0;

  void Put(const std::filesystem::path& path, const std::string& text) {
    if (check) {
      if (Read(path) != text) {
        std::cerr << path.string() << ": differs from what the solver writes; run "
                  << "`cmake --build --preset test --target regen-solutions` and commit it\n";
        ++differences;
      }
      return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << text)) {
      std::cerr << path.string() << ": cannot be written; check that the folder is writable\n";
      ++differences;
    }
  }
};

// Borrows a list from the level manager along with the words its table rows use: title forms the
// level column, as in "Easy 3", and kind fills its own column and the error messages.
struct ListEntry {
  const char* kind;
  const char* title;
  const std::vector<engine::Ref<engine::Node>>* list;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content;
  std::filesystem::path doc;
  Outputs outputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--doc" && i + 1 < argc) {
      doc = argv[++i];
    } else if (arg == "--check") {
      outputs.check = true;
    } else {
      std::cerr << "usage: " << argv[0] << " --content <content folder> --doc <docs/levels.md>"
                << " [--check]\n";
      return 2;
    }
  }
  if (content.empty() || doc.empty()) {
    std::cerr << "usage: " << argv[0] << " --content <content folder> --doc <docs/levels.md>"
              << " [--check]\n";
    return 2;
  }

  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  std::string error;
  if (!app::GameContent::Load(engine, content, content / "scenes" / "main.json", error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Asked for only after the content has loaded, because the manager comes from the scene.
  game::LevelManager* manager = game::LevelManager::Instance();
  if (!manager) {
    std::cerr << (content / "scenes" / "main.json").string()
              << ": no LevelManager in the scene; the tool solves the levels it lists\n";
    return 1;
  }

  // This order is the order of the rows in the table, so moving an entry changes the committed
  // page.
  const ListEntry lists[] = {{"normal", "Level", &manager->levels},
                             {"easy", "Easy", &manager->challengeEasyLevelRes},
                             {"hard", "Hard", &manager->challengeHardLevelRes},
                             {"boss", "Boss", &manager->bossLevelRes}};
  std::ostringstream table;
  table << kTableBegin << "\n\n";
  table << "| level | template | kind | limit | fewest moves | winning first moves |\n";
  table << "|---|---|---|---|---|---|\n";
  int failures = 0;
  for (const ListEntry& entry : lists) {
    // Numbering starts again at 1 for each list and goes up before any check. If the second level
    // fails, the rows run Level 1, Level 3, and the others keep their numbers.
    int number = 0;
    for (const engine::Ref<engine::Node>& level : *entry.list) {
      ++number;
      const engine::Node* prefab = level.Get();
      if (!prefab) {
        std::cerr << entry.kind << " level " << number << ": the list names no template\n";
        ++failures;
        continue;
      }
      // Caught per level, so a template that cannot be modelled costs only its own row and the
      // remaining levels are still solved.
      try {
        const game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
        const game::SolverResult result = game::LevelSolver::Solve(model);
        if (!result.solvable) {
          // The solver's own refusal comes first. Otherwise complete tells a search that covered
          // everything and found no win from one that stopped early.
          std::cerr << model.name << ": "
                    << (!result.refusal.empty() ? result.refusal
                        : result.complete       ? "no sequence of moves wins it"
                                                : "the search gave up before finding a win")
                    << "; fix its source in content/levels/src\n";
          ++failures;
          continue;
        }
        // A level without a limit is judged by its fewest moves, so only first moves that still
        // allow a shortest win count.
        const int budget = model.hasLimit ? model.movesLeft : result.fewestMoves;
        const int winningFirst = game::LevelSolver::CountWinningFirstMoves(model, budget);
        // The file is named after the model, not the list position, so reordering a list leaves
        // the scripts' names alone.
        outputs.Put(content / "levels" / (model.name + ".solution.txt"),
                    levelsolve::SolutionScript::Write(model, result));
        table << "| " << entry.title << " " << number << " | " << model.name << " | " << entry.kind
              << " | " << (model.hasLimit ? std::to_string(model.movesLeft) : std::string("–"))
              << " | " << result.fewestMoves << " | " << winningFirst << " |\n";
      } catch (const game::LevelModelError& e) {
        std::cerr << e.what() << "\n";
        ++failures;
      }
    }
  }
  table << "\n" << kTableEnd;

  // By now the scripts have been written or compared, so missing markers in the page end the run
  // with 1 but do not undo them.
  const std::string text = Read(doc);
  const auto begin = text.find(kTableBegin);
  const auto end = text.find(kTableEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    std::cerr << doc.string() << ": the marker lines \"" << kTableBegin << "\" and \"" << kTableEnd
              << "\" are missing; put them where the level table belongs\n";
    return 1;
  }
  // Both old markers are cut out and the table brings its own pair, so a second run over unchanged
  // levels gives the same text. Rows of failed levels are simply absent from it.
  outputs.Put(
      doc, text.substr(0, begin) + table.str() + text.substr(end + std::string(kTableEnd).size()));
  return failures || outputs.differences ? 1 : 0;
}
