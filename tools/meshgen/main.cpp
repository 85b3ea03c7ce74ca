// Writes every prop mesh into <content>/meshes/<Name>.json.
//   plugs_meshgen --out <content folder> [--preview <folder for PNG views>]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/meshgen/MeshCatalogue.h"
#include "tools/meshgen/MeshPreview.h"
#include "tools/meshgen/MeshText.h"
#include "tools/spritegen/PngWriter.h"

// Returns 2 for wrong arguments and 1 at the first failure, leaving the files written before it in
// place.
int main(int argc, char** argv) {
  // The count is tested first, so argv[3] here and argv[1] below are read only when present.
  const bool withPreview = argc == 5 && std::string(argv[3]) == "--preview";
  if ((argc != 3 && !withPreview) || std::string(argv[1]) != "--out") {
    std::cerr << "usage: " << argv[0]
              << " --out <content folder> [--preview <folder>]  (writes <content>/meshes/*.json)\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[2]) / "meshes";
  std::error_code ec;
  // A folder that already exists is no error; a failure is reported through `ec` instead of an
  // exception.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << folder.string() << ": cannot be created (" << ec.message() << ")\n";
    return 1;
  }
  for (const meshgen::MeshCatalogue::Entry& entry : meshgen::MeshCatalogue::All()) {
    const auto mesh = entry.build(entry.name);
    // Checked before the file is opened, because opening truncates it: a mesh that fails leaves
    // the earlier file untouched.
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
      std::cerr << entry.name << ": the generated mesh " << problem << "\n";
      return 1;
    }
    const std::filesystem::path file = folder / (entry.name + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Catches a failed open too, since writing to such a stream also fails.
    if (!(out << meshgen::MeshText::Write(*mesh))) {
      std::cerr << file.string() << ": cannot be written; check that the folder is writable\n";
      return 1;
    }
    if (withPreview) {
      std::filesystem::create_directories(argv[4], ec);
      std::string error;
      // Shared by the renderer and the writer so they agree on the layout: 320 * 320 * 4 = 409600
      // bytes.
      const int size = 320;
      if (!spritegen::PngWriter::Write(
              (std::filesystem::path(argv[4]) / (entry.name + ".png")).string(), size, size,
              meshgen::MeshPreview::Render(*mesh, size), error)) {
        std::cerr << error << "\n";
        return 1;
      }
    }
  }
  return 0;
}
