// Writes every game sound as a WAV file into <content>/audio/.
//   plugs_soundgen --out <content folder>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/soundgen/ClipCatalogue.h"
#include "tools/soundgen/WavWriter.h"

// Exit codes tell a calling script what happened: 2 for wrong arguments, 1 for a folder or file
// that could not be written, 0 when all clips are saved.
int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::cerr << "usage: " << argv[0]
              << " --out <content folder>  (writes <content>/audio/*.wav)\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[2]) / "audio";
  std::error_code ec;
  // A folder that already exists sets no error, so the tool can be run again over its earlier
  // output.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << folder.string() << ": cannot be created (" << ec.message() << ")\n";
    return 1;
  }
  for (const soundgen::ClipRecipe& recipe : soundgen::ClipCatalogue::All()) {
    const soundgen::SampleBuffer clip = soundgen::ClipCatalogue::Render(recipe);
    std::string error;
    // The first failure ends the run; clips written before it stay on disk.
    if (!soundgen::WavWriter::Write((folder / (recipe.name + ".wav")).string(), clip.ToPcm16(),
                                    clip.Rate(), error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  return 0;
}
