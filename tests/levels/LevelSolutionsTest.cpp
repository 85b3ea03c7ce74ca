#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelCatalogue.h"
#include "PendingComponentTypes.h"
#include "engine/storage/PrefsStore.h"

namespace levelstest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each level's solution, played through the real binary from that level: the level must end
// won, with every plug on and no failure panel, and the script must stay within the moves.
// A challenge or boss template is played as the only normal level of a copy of the main scene:
// the same loader, plugs and move count, without going through the challenge panel first.
class LevelSolutionsTest : public ::testing::TestWithParam<LevelFiles> {
 protected:
  void SetUp() override {
    const char* app = std::getenv("PLUGS_APP");
    ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
    app_ = app;
    dir_ = fs::temp_directory_path() /
           ("plugs-levels-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A copy of the main scene whose normal level list holds only `level`; empty when the main
  // scene has no level manager with a list to replace.
  fs::path SceneWithOnly(const LevelFiles& level) {
    Json scene = Json::parse(
        LevelCatalogue::Read(fs::path(PLUGS_CONTENT_DIR) / "scenes" / "main.json"), nullptr, false);
    bool replaced = false;
    std::function<void(Json&)> walk = [&](Json& value) {
      if (value.is_object() && value.value("type", "") == "LevelManager" &&
          value.contains("levels")) {
        value["levels"] = Json::array({Json{{"prefab", level.name}}});
        replaced = true;
      }
      if (value.is_structured())
        for (Json& child : value) walk(child);
    };
    walk(scene);
    if (!replaced) return {};
    const fs::path file = dir_ / "scene.json";
    std::ofstream(file) << scene.dump();
    return file;
  }

  // The last dump the run printed, or null.
  Json Replay(const LevelFiles& level, std::string& output) {
    const fs::path prefs = dir_ / "prefs.db";
    std::string scene;
    if (level.list == "Level") {
      engine::PrefsStore::OpenFile(prefs)->SetInt("LevelNum", level.number);
    } else {
      const fs::path file = SceneWithOnly(level);
      if (file.empty()) {
        output = "content/scenes/main.json has no LevelManager with a \"levels\" list";
        return nullptr;
      }
      scene = " --scene " + file.string();
    }
    const fs::path out = dir_ / "out.txt";
    const std::string command = app_ + " --headless --prefs " + prefs.string() + scene +
                                " --script " + level.solutionFile.string() + " >" + out.string() +
                                " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    output = LevelCatalogue::Read(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
    const auto at = output.rfind("dump {");
    if (at == std::string::npos) return nullptr;
    return Json::parse(output.substr(at + 5, output.find('\n', at) - at - 5), nullptr, false);
  }

  std::string app_;
  fs::path dir_;
};

TEST_P(LevelSolutionsTest, TheSolutionWinsTheLevelWithinItsMoves) {
  const LevelFiles& level = GetParam();
  if (!fs::exists(fs::path(PLUGS_CONTENT_DIR) / "scenes" / "main.json"))
    GTEST_SKIP() << "content/scenes/main.json is not there yet: nothing loads the levels";
  if (const std::string pending = PendingComponentTypes::List(); !pending.empty())
    GTEST_SKIP() << "the templates cannot load yet; the game does not register:" << pending;
  ASSERT_TRUE(fs::exists(level.solutionFile)) << level.solutionFile << " is missing";
  std::string output;
  const Json dump = Replay(level, output);
  ASSERT_TRUE(dump.is_object()) << "the run gave no dump:\n" << output;
  ASSERT_TRUE(dump.contains("level")) << output;
  EXPECT_EQ(dump["level"]["template"], level.name) << "the run played another level";
  const std::string state = dump.value("gameState", "");
  EXPECT_TRUE(state == "Completed" || state == "ShowEndPanel") << "game state " << state;
  EXPECT_TRUE(dump["panels"]["UILevelSuccess"]["active"].get<bool>()) << "no success panel";
  EXPECT_FALSE(dump["panels"]["UILevelFail"]["active"].get<bool>()) << "the failure panel shows";
  for (const Json& plug : dump["plugs"]) EXPECT_EQ(plug["plugState"], "On") << plug["path"];
  if (!dump["level"]["steps"].is_null()) {
    EXPECT_GE(dump["level"]["steps"].get<int>(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionsTest, ::testing::ValuesIn(LevelCatalogue::All()),
                         [](const ::testing::TestParamInfo<LevelFiles>& level) {
                           return level.param.name;
                         });

}  // namespace
}  // namespace levelstest
