// A seeded monkey for the real game: it writes runner scripts of random input
// (presses, drags and taps on the level's plugs and sockets, clicks on the
// interface's buttons, keys the debug keys included, pauses, waits), runs the
// game binary on them chunk after chunk on one prefs file, and checks every
// dump and log line against what must always hold:
//   - the coin balance is a finite number, never negative;
//   - as many plugs are on as sockets hold one;
//   - the game state moves only along the game's own table (never Pause or End,
//     never back to Ready);
//   - no error line in the log; every chunk ends in time.
// A broken rule prints the seed, the chunk and its script cut after the dump
// that broke it, so the finding replays with the runner alone.
//   random_play --app BIN --work DIR [--frames N] [--seed S] [--scene main|template]

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Options {
  std::string app, work, scene = "main";
  long long frames = 20'000;
  unsigned seed = 1;
};

constexpr double kFrameSeconds = 1.0 / 120.0;

const std::vector<std::string> kMainButtons = {
    "UI/UILevelSuccess/Window/NextLevelBtn",  "UI/UILevelFail/Window/ContinueBtn",
    "UI/UILevelPanel/PropPanel/NextLevelBtn", "UI/UILevelPanel/PropPanel/UndoBtn",
    "UI/UILevelPanel/PropPanel/HintBtn",      "UI/UILevelPanel/SettingBtn",
    "UI/UILevelPanel/ChallengeBtn",           "UI/UISetting/Window/Box/CloseBtn",
    "UI/UISetting/Window/Box/AssistsBtn",     "UI/ChallengePanel/Top/BackBtn",
    "UI/ChallengePanel/Top/HardBtn",          "UI/ChallengePanel/Top/NormalBtn",
    "UI/UIBossPanel/Window/PlayBtn",          "UI/UIBossPanel/Window/NothanksBtn",
    "UI/UIChallengeFail/Window/ContinueBtn",  "UI/UIChallengeSuccess/Window/NextLevelBtn"};
const std::vector<std::string> kTemplateButtons = {
    "ScreenUIManager/DemoButtons/BreakLineBtn",
    "ScreenUIManager/DemoButtons/ResetLineBtn",
    "ScreenUIManager/DemoButtons/ShakeBtn",
    "ScreenUIManager/DemoButtons/SlowMotionBtn",
    "ScreenUIManager/DemoButtons/TimerBtn",
    "ScreenUIManager/UpgradeBtn",
    "ScreenUIManager/UpgradePanel/Window/SpeedUpgrade/Btn",
    "ScreenUIManager/UpgradePanel/Window/UpgradePanelCloseBtn"};
const std::vector<std::string> kKeys = {"J", "K", "H", "Q", "U", "I", "L", "D", "Escape", "R"};

// Whether the game state may go from `a` to `b` between two dumps; a load of a
// level (Playing) may stand between them when the chunk switched levels.
bool StateMayMove(const std::string& a, const std::string& b, bool loaded) {
  static const std::set<std::pair<std::string, std::string>> direct = {
      {"Ready", "Playing"},        {"Playing", "Fail"},           {"Playing", "Completed"},
      {"Playing", "ShowEndPanel"}, {"Fail", "Completed"},         {"Fail", "ShowEndPanel"},
      {"Fail", "Playing"},         {"Completed", "ShowEndPanel"}, {"Completed", "Playing"},
      {"ShowEndPanel", "Playing"}};
  if (a == b || direct.contains({a, b})) return true;
  return loaded && b != "Ready" && direct.contains({"Playing", b});
}

struct Chunk {
  std::vector<std::string> lines;
  long long frames = 0;
  std::vector<bool> loadBefore;  // per dump: whether a level may have loaded since the last
};

class Monkey {
 public:
  explicit Monkey(Options options) : o_(std::move(options)), random_(o_.seed) {}

  int Run() {
    std::filesystem::create_directories(o_.work);
    prefs_ = o_.work + "/random-play.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs_ + suffix);
    long long played = 0;
    int chunk = 0;
    while (played < o_.frames) {
      const Chunk script = Write();
      played += script.frames;
      if (!RunChunk(++chunk, script)) return 1;
    }
    std::cout << "random play (" << o_.scene << "): " << played << " frames in " << chunk
              << " runs, " << dumps_ << " dumps checked, 0 failures (seed " << o_.seed << ")\n";
    return 0;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double Seconds(double max) { return std::uniform_real_distribution<double>(0.02, max)(random_); }

  Chunk Write() {
    Chunk c;
    const auto add = [&c](const std::string& line, double seconds) {
      c.lines.push_back(line);
      c.frames += std::max<long long>(1, std::llround(seconds / kFrameSeconds));
    };
    bool mayLoad = true;  // the process loads its level first
    const auto dump = [&] {
      add("dump", 0);
      c.loadBefore.push_back(mayLoad);
      mayLoad = false;
    };
    add("wait 0.5", 0.5);
    dump();
    bool pathsValid = true;  // the last dump's plugs are still the level's
    const int commands = 40 + Pick(40);
    for (int i = 0; i < commands; ++i) {
      std::ostringstream line;
      const int what = Pick(10);
      if (what <= 2 && pathsValid && !plugs_.empty()) {
        const std::string& plug = plugs_[Pick(static_cast<int>(plugs_.size()))];
        if (Pick(3) == 0) {
          add("tap " + plug, kFrameSeconds);
        } else {
          const std::string& to =
              sockets_.empty() ? plug : sockets_[Pick(static_cast<int>(sockets_.size()))];
          const double drag = Seconds(0.6);
          add("press " + plug, 0);
          line << "drag " << to << " " << drag;
          add(line.str(), drag);
          if (Pick(4) != 0) add("release", 0);
        }
      } else if (what <= 5) {
        const auto& buttons = o_.scene == "main" ? kMainButtons : kTemplateButtons;
        add("click " + buttons[Pick(static_cast<int>(buttons.size()))], 2 * kFrameSeconds);
        pathsValid = false;  // a button may have loaded another level
        mayLoad = true;
      } else if (what == 6) {
        const std::string& key = kKeys[Pick(static_cast<int>(kKeys.size()))];
        add("key " + key, kFrameSeconds);
        if (key == "J" || key == "K" || key == "H" || key == "D") {
          pathsValid = false;
          mayLoad = true;
        }
      } else if (what == 7) {
        add("pause", 0);
        add("wait 0.2", 0.2);
        add("resume", 0);
      } else {
        const double wait = Seconds(what == 8 ? 0.5 : 3.0);
        line << "wait " << wait;
        add(line.str(), wait);
      }
      if (Pick(3) == 0) dump();
    }
    add("release", 0);
    dump();
    if (Pick(3) == 0) add("quit", 0);
    return c;
  }

  bool RunChunk(int number, const Chunk& chunk) {
    const std::string script = o_.work + "/chunk.txt", output = o_.work + "/chunk.out";
    {
      std::ofstream out(script);
      for (const auto& line : chunk.lines) out << line << "\n";
    }
    std::ostringstream command;
    command << "timeout 300 " << o_.app << " --headless --seed " << (o_.seed * 1000 + number)
            << " --prefs " << prefs_ << " --script " << script;
    if (o_.scene == "template")
      command << " --scene " << PLUGS_CONTENT_DIR << "/scenes/template.json";
    command << " > " << output << " 2>&1";
    const int status = std::system(command.str().c_str());
    const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::ifstream in(output);
    std::string line;
    bool staleTarget = false;
    int dumpIndex = 0;
    std::string previousState = "Ready";  // every process starts there
    while (std::getline(in, line)) {
      if (line.rfind("log error ", 0) == 0)
        return Fail(number, chunk, dumpIndex, "an error line: " + line);
      if (line.find("unknown path") != std::string::npos) staleTarget = true;
      if (line.rfind("dump ", 0) != 0) continue;
      ++dumpIndex;
      ++dumps_;
      Json dump;
      try {
        dump = Json::parse(line.substr(5));
      } catch (const Json::exception& e) {
        return Fail(number, chunk, dumpIndex, std::string("a dump that is not JSON: ") + e.what());
      }
      const bool loaded = dumpIndex <= static_cast<int>(chunk.loadBefore.size()) &&
                          chunk.loadBefore[static_cast<std::size_t>(dumpIndex - 1)];
      if (const std::string broken = Check(dump, previousState, loaded); !broken.empty())
        return Fail(number, chunk, dumpIndex, broken);
      previousState = dump.value("gameState", previousState);
      Remember(dump);
    }
    // A plug path of a level that changed under the chunk ends it early; not a finding.
    if (rc != 0 && !(rc == 2 && staleTarget))
      return Fail(number, chunk, dumpIndex,
                  "the run exited with " + std::to_string(rc) + (rc == 124 ? " (it hung)" : ""));
    return true;
  }

  std::string Check(const Json& dump, const std::string& previous, bool loaded) const {
    if (dump.contains("coins")) {
      if (!dump["coins"].is_number()) return "the coins are not a number: " + dump["coins"].dump();
      const double coins = dump["coins"].get<double>();
      if (!std::isfinite(coins) || coins < 0) return "the coins are " + dump["coins"].dump();
    }
    if (dump.contains("plugs") && dump.contains("sockets")) {
      int plugsOn = 0, socketsOn = 0;
      for (const auto& p : dump["plugs"]) plugsOn += p.value("plugState", "") == "On";
      for (const auto& s : dump["sockets"]) socketsOn += s.value("plugState", "") == "On";
      if (plugsOn != socketsOn)
        return std::to_string(plugsOn) + " plugs are on but " + std::to_string(socketsOn) +
               " sockets hold one";
    }
    if (dump.contains("gameState")) {
      const std::string state = dump["gameState"].get<std::string>();
      if (state == "Pause" || state == "End") return "the game state is " + state;
      if (!StateMayMove(previous, state, loaded))
        return "the game state went from " + previous + " to " + state;
    }
    return {};
  }

  void Remember(const Json& dump) {
    plugs_.clear();
    sockets_.clear();
    if (dump.contains("plugs"))
      for (const auto& p : dump["plugs"]) plugs_.push_back(p["path"].get<std::string>());
    if (dump.contains("sockets"))
      for (const auto& s : dump["sockets"]) sockets_.push_back(s["path"].get<std::string>());
  }

  bool Fail(int number, const Chunk& chunk, int dumpIndex, const std::string& why) {
    const std::string kept = o_.work + "/finding-seed" + std::to_string(o_.seed) + "-run" +
                             std::to_string(number) + ".txt";
    std::ofstream out(kept);
    out << "# random play seed " << o_.seed << ", run " << number << ": " << why << "\n";
    int dumps = 0;
    for (const auto& line : chunk.lines) {
      out << line << "\n";
      if (line == "dump" && ++dumps >= dumpIndex) break;
    }
    std::cerr << "random play: seed " << o_.seed << ", run " << number << ": " << why
              << "\nreplay: " << o_.app << " --headless --seed " << (o_.seed * 1000 + number)
              << " --script " << kept << " (on a copy of " << prefs_ << ")\n";
    return false;
  }

  Options o_;
  std::mt19937 random_;
  std::string prefs_;
  std::vector<std::string> plugs_, sockets_;
  long long dumps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--app")
      o.app = value;
    else if (flag == "--work")
      o.work = value;
    else if (flag == "--frames")
      o.frames = std::atoll(value.c_str());
    else if (flag == "--seed")
      o.seed = static_cast<unsigned>(std::atoll(value.c_str()));
    else if (flag == "--scene")
      o.scene = value;
    else {
      std::cerr << "random_play: unknown option " << flag << "\n";
      return 2;
    }
  }
  if (o.app.empty() || o.work.empty() || (o.scene != "main" && o.scene != "template")) {
    std::cerr << "usage: random_play --app BIN --work DIR [--frames N] [--seed S] "
                 "[--scene main|template]\n";
    return 2;
  }
  return Monkey(o).Run();
}
