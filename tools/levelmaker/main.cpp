// Makes levels with the game's level maker, proved by the game's loader and solver.
//   plugs_levelmaker --content <folder> --code <code> [--out <folder>]
//   plugs_levelmaker --content <folder> --difficulty <easy|normal|hard> --seed <n> [--out <folder>]
//   plugs_levelmaker --content <folder> --sample <n> --out <folder>
//   plugs_levelmaker --content <folder> --survey <n> [--doc <docs/levels.md> [--check]]
//   plugs_levelmaker --content <folder> --prove <file.level>
// One level prints its code, moves and first moves, and with --out writes its template and
// solution script there. --sample writes n seeds per difficulty (codes.txt: one
// "code solution-file" a line) for the replay test. --survey makes n seeds per difficulty and
// prints the distribution of plugs, fewest moves and winning first moves, with the time each
// level took; --doc writes the distribution between the survey markers of the levels page.
// --prove solves a designer's source and names the shipped levels it is alike.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameContent.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/levelmaker/LevelShape.h"
#include "game/made/TemplateProver.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"
#include "tools/levelgen/LevelSourceReader.h"
#include "tools/levelgen/LevelTemplateBuilder.h"
#include "tools/levelgen/TemplateJsonWriter.h"
#include "tools/levelsolve/SolutionScript.h"

namespace {

namespace fs = std::filesystem;

// Parses the command line, loads the game's content into one engine and hands that engine to a
// single mode function. Survey, Sample and One get their levels from LevelMaker::Make, with a
// TemplateProver built on that engine, while Prove reads a source file, builds its template and
// solves it directly. Survey and One also turn levels into LevelShape values to compare them with
// the shipped sources. The exit code is 0 for success, 1 for a failed level, file or check, and 2
// for a command line that cannot be used.
constexpr const char* kSurveyBegin =
    "<!-- generated levels: written by plugs_levelmaker --survey -->";
// Survey both searches the page for these two markers and writes them back as the first and last
// text of its table, so a changed marker must be changed in the page too.
constexpr const char* kSurveyEnd = "<!-- end of generated levels -->";

// Binary mode keeps line endings as they are on disk, which the exact comparison under --check
// depends on. A file that cannot be opened comes back as empty text, not as an error; Survey then
// reports its markers as missing.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. A failed open leaves the stream in a failed state, so the single test
// on the insertion covers that case as well.
bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out << text) return true;
  std::cerr << path.string() << ": cannot be written; check that the folder is writable\n";
  return false;
}

// The solution script of a made level, from its final template (the one the game loads).
std::string SolutionOf(engine::Engine& engine, const game::MadeLevel& made) {
  // The template text is loaded afresh and solved here, so the script's node paths and moves come
  // from the same JSON that the made level carries.
  engine::SceneLoader loader(engine);
  const engine::PrefabLoadResult loaded =
      loader.LoadPrefabText(made.templateText, made.name, made.name + ".json");
  const engine::Node* prefab = loaded.prefab;
  if (!prefab) return {};
  const game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
  const game::SolverResult result = game::LevelSolver::Solve(model);
  std::string script = levelsolve::SolutionScript::Write(model, result);
  // Must match the phrase SolutionScript writes, letter for letter. When it is not found the
  // script goes out unchanged, still naming the other tool.
  const std::string from = "(the fewest; written by plugs_levelsolve)";
  const auto at = script.find(from);
  if (at != std::string::npos)
    script.replace(at, from.size(),
                   "(the fewest; written by plugs_levelmaker, code " + made.code + ")");
  return script;
}

// The shapes of every shipped level source, to tell how many made levels copy one.
std::vector<std::pair<std::string, game::LevelShape>> ShippedShapes(const fs::path& content) {
  std::vector<std::pair<std::string, game::LevelShape>> shapes;
  // With the error code passed in, a folder that cannot be opened yields an empty list instead of
  // an exception, and the callers then compare against nothing.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(content / "levels" / "src", ec)) {
    if (entry.path().extension() != ".level") continue;
    // Caught per file, so a source that cannot be read is reported and left out while the rest
    // still count.
    try {
      const levelgen::LevelSource level =
          levelgen::LevelSourceReader::ReadFile(entry.path().string());
      shapes.emplace_back(level.name, game::LevelShape::Of(level));
    } catch (const levelgen::LevelSourceError& e) {
      std::cerr << e.what() << "\n";
    }
  }
  return shapes;
}

// "min / median / max" and a small histogram of values.
std::string Spread(std::vector<int> values) {
  // The empty case must leave first: front() and back() below need at least one value. It happens
  // when no level of a difficulty could be made.
  if (values.empty()) return "–";
  std::sort(values.begin(), values.end());
  std::map<int, int> counts;
  for (int v : values) ++counts[v];
  std::ostringstream out;
  // For an even count the median is the upper of the two middle values. The values 3, 5, 3, 4 sort
  // to 3, 3, 4, 5 and print as "3 / 4 / 5 (3: 2, 4: 1, 5: 1)".
  out << values.front() << " / " << values[values.size() / 2] << " / " << values.back() << " (";
  bool first = true;
  for (const auto& [value, count] : counts) {
    out << (first ? "" : ", ") << value << ": " << count;
    first = false;
  }
  out << ")";
  return out.str();
}

// Makes seeds 1 to n for each difficulty, prints the table, then splices it into the page or
// compares it with the page. Failed levels are counted rather than stopping the run, and any
// failure makes the exit code 1 even when the page was written or matched.
int Survey(engine::Engine& engine, const fs::path& content, int seeds, const fs::path& doc,
           bool check) {
  game::TemplateProver prover(&engine, engine.Service<engine::AssetLibrary>());
  const auto shipped = ShippedShapes(content);
  std::ostringstream table;
  table << kSurveyBegin << "\n\n";
  table << "| difficulty | levels made | plugs (min / median / max) | fewest moves | "
           "winning first moves | layouts tried per level | alike a shipped level | alike "
           "another made level |\n";
  table << "|---|---|---|---|---|---|---|---|\n";
  int failures = 0;
  for (game::LevelDifficulty difficulty : game::LevelDifficulties::kAll) {
    std::vector<int> plugs, fewest, first, attempts;
    std::vector<double> millis;
    // Starts empty for each difficulty, so made levels are compared only with others of the same
    // difficulty.
    std::vector<game::LevelShape> made;
    int alikeShipped = 0, alikeMade = 0, kept = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      const game::MadeLevel level =
          game::LevelMaker::Make(static_cast<std::uint32_t>(seed), difficulty, prover);
      // Recorded before the test for failure, so the timings cover the failed seeds too. That also
      // keeps the list from being empty, since the command line demands at least one seed.
      millis.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      if (!level.made) {
        std::cerr << level.code << ": " << level.problem << "\n";
        ++failures;
        continue;
      }
      ++kept;
      plugs.push_back(static_cast<int>(level.source.plugs.size()));
      fewest.push_back(level.proof.fewestMoves);
      first.push_back(level.proof.winningFirstMoves);
      attempts.push_back(level.attempts);
      const game::LevelShape shape = game::LevelShape::Of(level.source);
      // any_of counts a level once, however many shipped levels it resembles.
      if (std::any_of(shipped.begin(), shipped.end(),
                      [&](const auto& s) { return shape.IsNearCopyOf(s.second); }))
        ++alikeShipped;
      // The shape joins the list only after this test, so a level is never compared with itself
      // and a pair of alike levels adds one, not two.
      if (std::any_of(made.begin(), made.end(),
                      [&](const game::LevelShape& s) { return shape.IsNearCopyOf(s); }))
        ++alikeMade;
      made.push_back(shape);
    }
    std::sort(millis.begin(), millis.end());
    // Timings go to the console and stay out of the table: they change from run to run, and a
    // table holding them could not match the page under --check. The 90th figure is the value at
    // index size * 9 / 10, which is index 90 for 100 seeds but already the maximum for 10.
    std::cout << game::LevelDifficulties::Name(difficulty) << ": " << kept << " of " << seeds
              << " made; ms per level: median " << millis[millis.size() / 2] << ", 90th "
              << millis[millis.size() * 9 / 10] << ", max " << millis.back() << "\n";
    table << "| " << game::LevelDifficulties::Name(difficulty) << " | " << kept << " of " << seeds
          << " | " << Spread(plugs) << " | " << Spread(fewest) << " | " << Spread(first) << " | "
          << Spread(attempts) << " | " << alikeShipped << " | " << alikeMade << " |\n";
  }
  // No newline after the end marker, because the page keeps its own text from there on. One added
  // here would grow the page by a line on each run.
  table << "\n" << kSurveyEnd;
  std::cout << table.str() << "\n";
  // Without a page the survey ends at the printed table, and check plays no part.
  if (doc.empty()) return failures ? 1 : 0;
  const std::string text = Read(doc);
  const auto begin = text.find(kSurveyBegin);
  const auto end = text.find(kSurveyEnd);
  // The order matters as well as the presence: with the end marker first, the splice below would
  // copy the text between the markers twice.
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    std::cerr << doc.string() << ": the marker lines \"" << kSurveyBegin << "\" and \""
              << kSurveyEnd << "\" are missing; put them where the survey belongs\n";
    return 1;
  }
  // The table carries both markers, so the cut runs from the start of the old begin marker to just
  // past the old end marker. The page keeps exactly one pair and the next run finds it again.
  const std::string updated =
      text.substr(0, begin) + table.str() + text.substr(end + std::string(kSurveyEnd).size());
  if (check) {
    if (updated != text) {
      std::cerr << doc.string() << ": the generated-levels table differs from what the maker "
                << "makes today; rerun plugs_levelmaker --survey with --doc and commit it\n";
      return 1;
    }
    return failures ? 1 : 0;
  }
  // Reads as (written and no failures) ? 0 : 1. The write comes first in the condition, so the
  // page is updated even when some seeds failed.
  return WriteFile(doc, updated) && !failures ? 0 : 1;
}

// Writes one solution script per made level and then codes.txt, which lists only levels that were
// made. A failed seed or file is counted and the loop goes on.
int Sample(engine::Engine& engine, int seeds, const fs::path& out) {
  game::TemplateProver prover(&engine, engine.Service<engine::AssetLibrary>());
  std::error_code ec;
  // An error here is not reported on its own; it shows when the first file cannot be written.
  fs::create_directories(out, ec);
  std::ostringstream list;
  int failures = 0;
  for (game::LevelDifficulty difficulty : game::LevelDifficulties::kAll) {
    for (int seed = 1; seed <= seeds; ++seed) {
      // Spread over the seed range, so the sample is not only small seeds.
      const std::uint32_t value = static_cast<std::uint32_t>(seed) * 2654435761u;
      const game::MadeLevel level = game::LevelMaker::Make(value, difficulty, prover);
      if (!level.made) {
        std::cerr << level.code << ": " << level.problem << "\n";
        ++failures;
        continue;
      }
      const fs::path script = out / (level.name + ".solution.txt");
      if (!WriteFile(script, SolutionOf(engine, level))) ++failures;
      // The move limit follows as a third field. The script path is written as built from --out,
      // so a relative folder gives relative paths in the list.
      list << level.code << " " << script.string() << " " << level.moveLimit << "\n";
    }
  }
  if (!WriteFile(out / "codes.txt", list.str())) ++failures;
  return failures ? 1 : 0;
}

// Makes one level, prints its figures and its closest shipped level, and writes files only when an
// output folder was given.
int One(engine::Engine& engine, const fs::path& content, const game::LevelCodeValue& value,
        const fs::path& out) {
  game::TemplateProver prover(&engine, engine.Service<engine::AssetLibrary>());
  const game::MadeLevel level = game::LevelMaker::Make(value.seed, value.difficulty, prover);
  if (!level.made) {
    std::cerr << level.code << ": " << level.problem << "\n";
    return 1;
  }
  std::cout << level.code << ": " << level.name << ", " << level.source.plugs.size()
            << " plugs, fewest moves " << level.proof.fewestMoves << ", limit " << level.moveLimit
            << ", winning first moves " << level.proof.winningFirstMoves << ", layouts tried "
            << level.attempts << "\n";
  double likest = 0.0;
  std::string likestName;
  const game::LevelShape shape = game::LevelShape::Of(level.source);
  for (const auto& [name, other] : ShippedShapes(content)) {
    // Strictly greater, so on a tie the first one found keeps its place, and the folder's listing
    // order decides which that is. If nothing scores above zero the name stays empty.
    if (shape.Likeness(other) > likest) {
      likest = shape.Likeness(other);
      likestName = name;
    }
  }
  std::cout << "most alike shipped level: " << likestName << " (" << likest << ")\n";
  if (out.empty()) return 0;
  std::error_code ec;
  fs::create_directories(out, ec);
  // The three files share the level's name and differ in their endings. && stops at the first
  // failed write, so later files are not attempted.
  const bool ok = WriteFile(out / (level.name + ".level"), level.sourceText) &&
                  WriteFile(out / (level.name + ".json"),
                            levelgen::TemplateJsonWriter::Write(
                                levelgen::LevelTemplateBuilder::Build(level.source))) &&
                  WriteFile(out / (level.name + ".solution.txt"), SolutionOf(engine, level));
  return ok ? 0 : 1;
}

// A designer's source proved as the maker proves its own: fewest moves, winning first moves
// within its limit, and the shipped levels it is most alike.
int Prove(engine::Engine& engine, const fs::path& content, const fs::path& file) {
  levelgen::LevelSource level;
  try {
    level = levelgen::LevelSourceReader::ReadFile(file.string());
  } catch (const levelgen::LevelSourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  // Under a name of its own: the shipped level it may replace is loaded already.
  const std::string shippedName = level.name;
  level.name = "Proving" + level.name;
  const std::string text =
      levelgen::TemplateJsonWriter::Write(levelgen::LevelTemplateBuilder::Build(level));
  level.name = shippedName;
  engine::SceneLoader loader(engine);
  const engine::PrefabLoadResult loaded =
      loader.LoadPrefabText(text, "Proving" + shippedName, file.string());
  if (!loaded) {
    std::cerr << loaded.error << "\n";
    return 1;
  }
  const game::LevelModel model = game::LevelModel::FromTemplate(*loaded.prefab);
  const game::SolverResult result = game::LevelSolver::Solve(model);
  if (!result.solvable) {
    std::cerr << level.name << ": no win found\n";
    return 1;
  }
  // First moves are counted against the level's own limit, or against the fewest moves when it has
  // none. A limit of 9 with a fewest of 7 counts within 9; without a limit it counts within 7. The
  // printout shows a missing limit as 0.
  const int budget = model.hasLimit ? model.movesLeft : result.fewestMoves;
  std::cout << level.name << ": " << level.plugs.size() << " plugs, fewest moves "
            << result.fewestMoves << ", limit " << (model.hasLimit ? model.movesLeft : 0)
            << ", winning first moves " << game::LevelSolver::CountWinningFirstMoves(model, budget)
            << "\n";
  const game::LevelShape shape = game::LevelShape::Of(level);
  // Skips the entry of the same name, otherwise a source that is already shipped would be listed
  // as alike itself.
  for (const auto& [name, other] : ShippedShapes(content))
    if (name != level.name && shape.Likeness(other) >= 0.6)
      std::cout << "  alike " << name << ": " << shape.Likeness(other) << "\n";
  return 0;
}

// Returns 2 so that callers can print the help and leave with the exit code in one statement.
int Usage(const char* self) {
  std::cerr << "usage: " << self << " --content <folder> (--code <code> | --difficulty "
            << "<easy|normal|hard> --seed <n>) [--out <folder>]\n"
            << "       " << self << " --content <folder> --sample <n> --out <folder>\n"
            << "       " << self << " --content <folder> --prove <file.level>\n"
            << "       " << self
            << " --content <folder> --survey <n> [--doc <levels.md> [--check]]\n";
  return 2;
}

// Accepts text only if the whole of it is a number within low to high, both included. "12x" fails
// because stoll stops after 2 of 3 characters; text without digits or too big for long long makes
// stoll throw. The value may have been overwritten even when the result is false, so use it only
// on true.
bool Number(const std::string& text, long long low, long long high, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size() && value >= low && value <= high;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content, out, doc, source;
  std::string code, difficultyName;
  // -1 means no seed was given, as 0 is a valid one; for sample and survey 0 means not asked for,
  // since their smallest accepted value is 1.
  long long seed = -1, sample = 0, survey = 0;
  bool check = false;
  // An option that needs a value but comes last matches no branch and ends in the usage text.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--content" && hasValue) {
      content = argv[++i];
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--doc" && hasValue) {
      doc = argv[++i];
    } else if (arg == "--prove" && hasValue) {
      source = argv[++i];
    } else if (arg == "--code" && hasValue) {
      code = argv[++i];
    } else if (arg == "--difficulty" && hasValue) {
      difficultyName = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      // The index moves on inside the call, so argv[i] in the message below is already the
      // rejected value. long long is needed to hold both the -1 marker and the full 32-bit range.
      if (!Number(argv[++i], 0, UINT32_MAX, seed)) {
        std::cerr << "--seed " << argv[i] << ": give a whole number from 0 to " << UINT32_MAX
                  << "\n";
        return 2;
      }
    } else if ((arg == "--sample" || arg == "--survey") && hasValue) {
      long long& n = arg == "--sample" ? sample : survey;
      if (!Number(argv[++i], 1, 100000, n)) {
        std::cerr << arg << " " << argv[i] << ": give a number of seeds from 1 to 100000\n";
        return 2;
      }
    } else if (arg == "--check") {
      check = true;
    } else {
      return Usage(argv[0]);
    }
  }
  if (content.empty()) return Usage(argv[0]);

  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  std::string error;
  // Runs before any mode is chosen, so even making a single level needs a content folder that
  // loads.
  if (!app::GameContent::Load(engine, content, content / "scenes" / "main.json", error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // If several modes are given, the first in this order wins: prove, survey, sample, then a code,
  // then difficulty with seed.
  if (!source.empty()) return Prove(engine, content, source);
  if (survey > 0) return Survey(engine, content, static_cast<int>(survey), doc, check);
  if (sample > 0) {
    if (out.empty()) return Usage(argv[0]);
    return Sample(engine, static_cast<int>(sample), out);
  }
  game::LevelCodeValue value;
  if (!code.empty()) {
    // The code is read against the maker's current version, and a code that yields no value ends
    // the run with the reader's own explanation.
    const game::LevelCodeReading reading = game::LevelCode::Read(code, game::LevelMaker::kVersion);
    if (!reading.value) {
      std::cerr << reading.problem << "\n";
      return 1;
    }
    value = *reading.value;
  } else {
    const auto difficulty = game::LevelDifficulties::FromName(difficultyName);
    if (!difficulty || seed < 0) return Usage(argv[0]);
    // The cast loses nothing: Number has already held the seed to the 32-bit range, and a missing
    // seed was turned away above.
    value = {game::LevelMaker::kVersion, *difficulty, static_cast<std::uint32_t>(seed)};
  }
  return One(engine, content, value, out);
}
