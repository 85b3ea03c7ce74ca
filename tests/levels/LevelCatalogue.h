#pragma once
// The committed level templates and their solution scripts, as the tests see
// them: content/levels/<List>NN.json beside <List>NN.solution.txt, where the
// list is one of the level manager's four (Level, ChallengeEasy, ChallengeHard,
// Boss).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace levelstest {

struct LevelFiles {
  std::string name;  // "ChallengeHard07"
  std::string list;  // "ChallengeHard": the name without its number
  int number = 0;    // 7
  std::filesystem::path templateFile;
  std::filesystem::path solutionFile;
};

/// Test output names a level by its name.
inline void PrintTo(const LevelFiles& level, std::ostream* out) {
  *out << level.name;
}

class LevelCatalogue {
 public:
  /// The folder of the committed templates.
  static std::filesystem::path Folder();
  /// The name prefixes of the four lists, the normal levels first.
  static const std::vector<std::string>& Lists();
  /// Every template in content/levels, in name order.
  static std::vector<LevelFiles> All();
  /// The templates of one list (a prefix from Lists()), by number.
  static std::vector<LevelFiles> Of(const std::string& list);
  /// The moves a solution script makes: each release and each tap is one.
  static int MovesIn(const std::string& script);
  /// Every node path a solution script presses, drags to or taps.
  static std::vector<std::string> PathsIn(const std::string& script);
  /// A file's text, or empty when it cannot be read.
  static std::string Read(const std::filesystem::path& path);
};

}  // namespace levelstest
