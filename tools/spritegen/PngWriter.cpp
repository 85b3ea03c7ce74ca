/*
 * Compresses pixels to PNG in memory through stb_image_write, then saves the bytes with a stream.
 * The implementation macro makes this source hold the library's code, so no other source in the
 * same program may define it; the no-stdio macro leaves out the library's own file functions. An
 * empty vector from Encode is the failure signal Write relies on.
 */
#include "tools/spritegen/PngWriter.h"

#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace spritegen {

namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<unsigned char> PngWriter::Encode(int width, int height,
                                             const std::vector<unsigned char>& rgba) {
  std::vector<unsigned char> out;
  // The encoder gets only a pointer, so a short buffer would be read past its end. A 2x2 picture
  // needs exactly 16 bytes.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return out;
  if (!stbi_write_png_to_func(&Append, &out, width, height, 4, rgba.data(), width * 4)) out.clear();
  return out;
}

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<unsigned char>& rgba, std::string& error) {
  const std::vector<unsigned char> bytes = Encode(width, height, rgba);
  // Checked before the file is opened, so a failed encoding does not truncate an existing picture.
  if (bytes.empty()) {
    error = path + ": the picture could not be encoded (" + std::to_string(width) + "x" +
            std::to_string(height) + ", " + std::to_string(rgba.size()) + " bytes of pixels)";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
    error = path + ": cannot be written; check that the folder exists and is writable";
    return false;
  }
  return true;
}

}  // namespace spritegen
