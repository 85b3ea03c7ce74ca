/*
 * Lists the level files in the content folder and picks facts out of their solution scripts. All
 * scans the folder anew on each call and derives list, number and solution path from the file name
 * alone; Of filters and re-sorts that result. MovesIn and PathsIn both go through Commands, which
 * reduces a script to the words of each line, so comments and blank lines are dropped in one
 * place.
 */
#include "LevelCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace levelstest {

std::filesystem::path LevelCatalogue::Folder() {
  return std::filesystem::path(PLUGS_CONTENT_DIR) / "levels";
}

const std::vector<std::string>& LevelCatalogue::Lists() {
  static const std::vector<std::string> lists = {"Level", "ChallengeEasy", "ChallengeHard", "Boss"};
  return lists;
}

std::vector<LevelFiles> LevelCatalogue::All() {
  std::vector<LevelFiles> out;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    if (entry.path().extension() != ".json") continue;
    LevelFiles level;
    level.name = entry.path().stem().string();
    // "ChallengeHard07" splits at position 13 into the list "ChallengeHard" and the number 7; a
    // name without a digit is skipped.
    const std::size_t digits = level.name.find_first_of("0123456789");
    if (digits == std::string::npos) continue;
    level.list = level.name.substr(0, digits);
    level.number = std::atoi(level.name.c_str() + digits);
    level.templateFile = entry.path();
    level.solutionFile = Folder() / (level.name + ".solution.txt");
    out.push_back(level);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return out;
}

std::vector<LevelFiles> LevelCatalogue::Of(const std::string& list) {
  std::vector<LevelFiles> out;
  for (LevelFiles& level : All())
    if (level.list == list) out.push_back(std::move(level));
  // Name order would put a "Level10" before a "Level9", so the list is sorted again by number.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.number < b.number; });
  return out;
}

namespace {
std::vector<std::vector<std::string>> Commands(const std::string& script) {
  std::vector<std::vector<std::string>> out;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> command;
    for (std::string word; words >> word;) command.push_back(word);
    // The callers read command[0] unchecked, so an empty command must not get in.
    if (!command.empty()) out.push_back(command);
  }
  return out;
}
}  // namespace

int LevelCatalogue::MovesIn(const std::string& script) {
  int moves = 0;
  for (const auto& command : Commands(script))
    if (command[0] == "release" || command[0] == "tap") ++moves;
  return moves;
}

std::vector<std::string> LevelCatalogue::PathsIn(const std::string& script) {
  std::vector<std::string> out;
  for (const auto& command : Commands(script))
    if ((command[0] == "press" || command[0] == "drag" || command[0] == "tap") &&
        command.size() > 1)
      out.push_back(command[1]);
  return out;
}

std::string LevelCatalogue::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace levelstest
