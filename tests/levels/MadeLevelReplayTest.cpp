// A sample of made levels, each played through the real binary from its code
// (--level-code) by the solution the solver wrote for it: the run must end won,
// every plug on, the success panel up and no failure panel, the level's code
// in play, within the level's limit. The sample is spread over the seed
// range; the survey of docs/levels.md and the benchmark make the other seeds.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelCatalogue.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "game/GameComponents.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/made/TemplateProver.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"
#include "support/StandardTestEngine.h"
#include "tools/levelsolve/SolutionScript.h"

namespace levelstest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The two inputs that LevelMaker::Make gets for one level, besides the prover.
struct Sample {
  game::LevelDifficulty difficulty;
  std::uint32_t seed;
};

// Seventeen seeds per difficulty, fifty-one levels.
std::vector<Sample> Samples() {
  // The product wraps at 32 bits: i = 1 gives 2654435761 and i = 2 gives 1013904226. As the
  // multiplier is odd, different i never give the same seed. Each difficulty gets the same
  // seventeen seeds.
  std::vector<Sample> samples;
  for (game::LevelDifficulty difficulty : game::LevelDifficulties::kAll)
    for (std::uint32_t i = 1; i <= 17; ++i) samples.push_back({difficulty, i * 2654435761u});
  return samples;
}

class MadeLevelReplayTest : public ::testing::TestWithParam<Sample> {};

// The level is made and solved in this process first, which yields the expected name, code and
// step count. The game binary then receives only the code and the script, so it has to arrive at
// the same level by itself.
TEST_P(MadeLevelReplayTest, ItsSolutionWinsItThroughTheGameFromItsCode) {
  const char* app = std::getenv("PLUGS_APP");
  ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
  testsupport::StandardTestEngine engine;
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  const engine::ContentLoadReport report = library.LoadContent(PLUGS_CONTENT_DIR);
  ASSERT_TRUE(report.Ok()) << report.errors.front();

  game::TemplateProver prover(nullptr, library);
  const game::MadeLevel made =
      game::LevelMaker::Make(GetParam().seed, GetParam().difficulty, prover);
  ASSERT_TRUE(made.made) << made.problem;
  SCOPED_TRACE(made.code);
  engine::SceneLoader loader(nullptr, library);
  const engine::PrefabLoadResult loaded =
      loader.LoadPrefabText(made.templateText, made.name, made.name + ".json");
  ASSERT_TRUE(loaded) << loaded.error;
  const engine::Node* prefab = loaded.prefab;
  const game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
  const game::SolverResult result = game::LevelSolver::Solve(model);
  ASSERT_TRUE(result.solvable);

  // The process id keeps test processes running side by side out of each other's files. Clearing
  // the folder first removes leftovers, so the game starts without earlier preferences.
  const fs::path dir = fs::temp_directory_path() / ("plugs-made-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = dir / "solution.txt";
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before the game starts.
  std::ofstream(script) << levelsolve::SolutionScript::Write(model, result);
  const fs::path out = dir / "out.txt";
  // The output redirection must come before 2>&1, otherwise error messages would miss the file.
  // Input from /dev/null means a read from standard input ends at once.
  const std::string command =
      std::string(app) + " --headless --prefs " + (dir / "prefs.db").string() + " --level-code " +
      made.code + " --script " + script.string() + " >" + out.string() + " 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  // The output is read before the folder goes, and the folder goes before the assertions, so a
  // failed run leaves no files behind.
  const std::string output = LevelCatalogue::Read(out);
  fs::remove_all(dir);
  // The exit code means something only after a normal exit, hence WIFEXITED first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  const auto at = output.rfind("dump {");
  ASSERT_NE(at, std::string::npos) << output;
  // Skips the five characters of "dump " and stops before the line end: with the match at 100 and
  // the line end at 400, 295 characters from 105 are parsed. Exceptions are off, so broken JSON
  // gives a value that is not an object and fails below.
  const Json dump =
      Json::parse(output.substr(at + 5, output.find('\n', at) - at - 5), nullptr, false);
  ASSERT_TRUE(dump.is_object()) << output;
  EXPECT_EQ(dump["level"]["template"], made.name) << "the run played another level";
  EXPECT_EQ(dump["level"]["code"], made.code);
  EXPECT_EQ(dump["level"]["title"], made.code);
  const std::string state = dump.value("gameState", "");
  EXPECT_TRUE(state == "Completed" || state == "ShowEndPanel") << "game state " << state;
  EXPECT_TRUE(dump["panels"]["UILevelSuccess"]["active"].get<bool>()) << "no success panel";
  EXPECT_FALSE(dump["panels"]["UILevelFail"]["active"].get<bool>()) << "the failure panel shows";
  for (const Json& plug : dump["plugs"]) EXPECT_EQ(plug["plugState"], "On") << plug["path"];
  // The dumped steps are those left over: a limit of 12 and a fewest of 9 must leave 3. One wasted
  // move would leave 2.
  EXPECT_EQ(dump["level"]["steps"].get<int>(), made.moveLimit - result.fewestMoves)
      << "the solution did not use the fewest moves within the limit";
}

INSTANTIATE_TEST_SUITE_P(Made, MadeLevelReplayTest, ::testing::ValuesIn(Samples()),
                         [](const ::testing::TestParamInfo<Sample>& sample) {
                           // The index runs on over the whole sample, from 0 to 50, instead of
                           // restarting for each difficulty, which keeps the test names unique.
                           return game::LevelDifficulties::Name(sample.param.difficulty) +
                                  std::to_string(sample.index);
                         });

}  // namespace
}  // namespace levelstest
