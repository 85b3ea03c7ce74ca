#pragma once
// The committed level templates and their solution scripts, as the tests see
// them: content/levels/LevelNN.json beside LevelNN.solution.txt.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace levelstest {

struct LevelFiles {
  std::string name;  // "Level07"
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
  /// Every template in content/levels, in name order.
  static std::vector<LevelFiles> All();
  /// The moves a solution script makes: each release and each tap is one.
  static int MovesIn(const std::string& script);
  /// Every node path a solution script presses, drags to or taps.
  static std::vector<std::string> PathsIn(const std::string& script);
  /// A file's text, or empty when it cannot be read.
  static std::string Read(const std::filesystem::path& path);
};

}  // namespace levelstest
