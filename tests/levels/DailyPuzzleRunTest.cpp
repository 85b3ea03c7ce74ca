// The daily puzzle through the real binary: with the challenge button shown, a
// press of the daily button plays today's made level; its solution wins it, the
// first win pays the day's reward and stores the moves used and the streak, and
// a second run on the same preferences (a restart) finds them and pays nothing
// more. The continue button goes back to the player's own level, not the next.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "LevelCatalogue.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/storage/PrefsStore.h"
#include "game/GameComponents.h"
#include "game/levelmaker/DailyPuzzle.h"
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

std::vector<Json> Dumps(const std::string& output) {
  std::vector<Json> dumps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("dump {", 0) == 0) dumps.push_back(Json::parse(line.substr(5), nullptr, false));
  return dumps;
}

TEST(DailyPuzzleRunTest, TodaysLevelIsWonOncePaidOnceAndKeptOverARestart) {
  const char* app = std::getenv("PLUGS_APP");
  ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
  const game::CalendarDay today = game::DailyPuzzle::Today();
  const game::LevelCodeValue value = game::DailyPuzzle::LevelOf(today);

  testsupport::StandardTestEngine engine;
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  const engine::ContentLoadReport report = library.LoadContent(PLUGS_CONTENT_DIR);
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  game::TemplateProver prover(nullptr, library);
  const game::MadeLevel made = game::LevelMaker::Make(value.seed, value.difficulty, prover);
  ASSERT_TRUE(made.made) << made.problem;
  engine::SceneLoader loader(nullptr, library);
  const auto loaded = loader.LoadPrefabText(made.templateText, made.name, made.name + ".json");
  ASSERT_TRUE(loaded) << loaded.error;
  const game::LevelModel model = game::LevelModel::FromTemplate(*loaded.prefab);
  const game::SolverResult result = game::LevelSolver::Solve(model);
  ASSERT_TRUE(result.solvable);

  const fs::path dir = fs::temp_directory_path() / ("plugs-daily-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path prefs = dir / "prefs.db";
  // The challenge button (and the daily one beside it) shows once the first challenge is open.
  engine::PrefsStore::OpenFile(prefs)->SetInt("Chan_Normal_Unlock1Str", 1);
  const std::string solution = levelsolve::SolutionScript::Write(model, result);
  const fs::path script = dir / "daily.txt";
  std::ofstream(script) << "wait 0.5\nclick UI/UILevelPanel/Daily/DailyBtn\n"
                        << solution
                        << "click UI/UILevelSuccess/Window/NextLevelBtn\nwait 3\ndump\n";

  const auto run = [&] {
    const fs::path out = dir / "out.txt";
    const std::string command = std::string(app) + " --headless --prefs " + prefs.string() +
                                " --script " + script.string() + " >" + out.string() +
                                " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return LevelCatalogue::Read(out);
  };
  const std::string key = game::DailyPuzzle::Key(today);
  const int day = game::DailyPuzzle::DayNumber(today);

  const std::string first = run();
  std::vector<Json> dumps = Dumps(first);
  ASSERT_EQ(dumps.size(), 2u) << first;
  EXPECT_EQ(dumps[0]["level"]["code"], made.code);
  EXPECT_TRUE(dumps[0]["panels"]["UILevelSuccess"]["active"].get<bool>()) << first;
  EXPECT_EQ(dumps[1]["level"]["template"], "Level01") << "continue goes back to the own level";
  const double paidFirst = dumps[1]["coins"].get<double>();
  EXPECT_GE(paidFirst, game::DailyPuzzle::kReward) << "the day's reward beside the panel's coins";
  {
    const auto store = engine::PrefsStore::OpenFile(prefs);
    EXPECT_EQ(store->GetInt("DailyMoves" + key, 0), result.fewestMoves);
    EXPECT_EQ(store->GetInt("DailyLastWonDay", 0), day);
    EXPECT_EQ(store->GetInt("DailyStreak", 0), 1);
    EXPECT_EQ(store->GetInt("LevelNum", 1), 1) << "the player's level did not move";
  }

  const std::string second = run();
  dumps = Dumps(second);
  ASSERT_EQ(dumps.size(), 2u) << second;
  EXPECT_TRUE(dumps[0]["panels"]["UILevelSuccess"]["active"].get<bool>()) << second;
  EXPECT_NE(second.find("its reward was paid already"), std::string::npos) << second;
  // The second run pays the panel's few coins only, not the day's reward again.
  EXPECT_LT(dumps[1]["coins"].get<double>() - paidFirst, game::DailyPuzzle::kReward);
  {
    const auto store = engine::PrefsStore::OpenFile(prefs);
    EXPECT_EQ(store->GetInt("DailyStreak", 0), 1);
    EXPECT_EQ(store->GetInt("DailyMoves" + key, 0), result.fewestMoves);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace levelstest
