// Expands every level source into the template the game loads.
//   plugs_levelgen --sources <folder of *.level files> --out <folder for Name.json templates>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/LevelSourceReader.h"
#include "tools/levelgen/LevelTemplateBuilder.h"
#include "tools/levelgen/TemplateJsonWriter.h"

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[1]) != "--sources" || std::string(argv[3]) != "--out") {
    std::cerr << "usage: " << argv[0]
              << " --sources <folder of *.level files> --out <folder for the templates>\n";
    return 2;
  }
  const std::filesystem::path sources = argv[2];
  const std::filesystem::path out = argv[4];
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With ec given, a folder that cannot be opened yields no entries instead of an exception, and
  // the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(sources, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".level")
      files.push_back(entry.path());
  if (ec || files.empty()) {
    std::cerr << sources.string() << ": no *.level files found there; give the folder that "
              << "holds the level sources (content/levels/src)\n";
    return 1;
  }
  // The order of a directory listing is not fixed, so sorting keeps the order of work and messages
  // the same from run to run.
  std::sort(files.begin(), files.end());
  std::filesystem::create_directories(out, ec);
  int failures = 0;
  for (const auto& file : files) {
    // A source that raises a LevelSourceError counts as one failure and the loop goes on, so a
    // single run reports the trouble in several files.
    try {
      const levelgen::LevelSource level = levelgen::LevelSourceReader::ReadFile(file.string());
      const std::filesystem::path target = out / (level.name + ".json");
      // Binary mode keeps the line ends as written, so the templates match byte for byte on every
      // platform.
      std::ofstream stream(target, std::ios::binary | std::ios::trunc);
      if (!(stream << levelgen::TemplateJsonWriter::Write(
                levelgen::LevelTemplateBuilder::Build(level)))) {
        std::cerr << target.string() << ": cannot be written; check that the folder is writable\n";
        ++failures;
      }
    } catch (const levelgen::LevelSourceError& e) {
      std::cerr << e.what() << "\n";
      ++failures;
    }
  }
  // Wrong arguments gave 2 above; 1 here means at least one template was not written.
  return failures ? 1 : 0;
}
