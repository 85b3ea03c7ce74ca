// Writes every interface sprite: <content>/textures/<Name>.png and
// <content>/sprites/<Name>.json; and the game's icon at every desktop size,
// <content>/icons/plugpuzzle-<N>.png.
//   plugs_spritegen --out <content folder> [--preview <sheet.png>]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/spritegen/AppIconArt.h"
#include "tools/spritegen/PngWriter.h"
#include "tools/spritegen/PreviewSheet.h"
#include "tools/spritegen/SpriteCatalogue.h"
#include "tools/spritegen/SpriteFile.h"

namespace fs = std::filesystem;

// Returns 2 for bad usage, 1 at the first folder or file that fails, and 0 otherwise. Files
// written before a failure stay in place.
int main(int argc, char** argv) {
  std::string out, preview;
  // Arguments are read as flag and value pairs. An unknown flag clears `out` and ends the loop,
  // which leads to the usage text even if a folder was given earlier.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--out")
      out = argv[i + 1];
    else if (flag == "--preview")
      preview = argv[i + 1];
    else
      out.clear(), i = argc;
  }
  // The program name plus whole pairs makes argc odd, so an even count means a flag without its
  // value, as in `--out dir --preview`.
  if (out.empty() || argc % 2 == 0) {
    std::cerr << "usage: " << argv[0]
              << " --out <content folder> [--preview <sheet.png>]\n"
                 "  writes <content>/textures/*.png, <content>/sprites/*.json and\n"
                 "  <content>/icons/plugpuzzle-<size>.png\n";
    return 2;
  }
  const fs::path textures = fs::path(out) / "textures", sprites = fs::path(out) / "sprites",
                 icons = fs::path(out) / "icons";
  for (const fs::path& folder : {textures, sprites, icons}) {
    std::error_code ec;
    // Folders that already exist are not an error, so the tool can be run again over its own
    // output.
    fs::create_directories(folder, ec);
    if (ec) {
      std::cerr << folder.string() << ": cannot be created (" << ec.message() << ")\n";
      return 1;
    }
  }
  for (const spritegen::SpriteRecipe& def : spritegen::SpriteCatalogue::All()) {
    const spritegen::Canvas canvas = spritegen::SpriteCatalogue::Paint(def);
    std::string error;
    if (!spritegen::PngWriter::Write((textures / (def.name + ".png")).string(), canvas.Width(),
                                     canvas.Height(), canvas.ToRgba8(), error)) {
      std::cerr << error << "\n";
      return 1;
    }
    const fs::path file = sprites / (def.name + ".json");
    // Binary mode keeps line endings the same on every platform. If opening fails, the insertion
    // below fails too, so one test covers both.
    std::ofstream json(file, std::ios::binary | std::ios::trunc);
    if (!(json << spritegen::SpriteFile::ToText(def))) {
      std::cerr << file.string() << ": cannot be written; check that the folder is writable\n";
      return 1;
    }
  }
  for (const int size : spritegen::AppIconArt::Sizes()) {
    // Each size is painted afresh on its own canvas, not scaled from a larger picture. Icons get
    // no sprite JSON.
    spritegen::Canvas canvas(size, size);
    spritegen::AppIconArt::Plug(canvas);
    std::string error;
    const fs::path file = icons / ("plugpuzzle-" + std::to_string(size) + ".png");
    if (!spritegen::PngWriter::Write(file.string(), size, size, canvas.ToRgba8(), error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  if (!preview.empty()) {
    int width = 0, height = 0;
    // Compose works from the recipes, not from the files just written, and sets width and height,
    // so it must run before Write reads them.
    const auto pixels =
        spritegen::PreviewSheet::Compose(spritegen::SpriteCatalogue::All(), width, height);
    std::string error;
    if (!spritegen::PngWriter::Write(preview, width, height, pixels, error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  return 0;
}
