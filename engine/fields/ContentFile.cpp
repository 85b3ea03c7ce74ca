/*
 * Vets a content file by type and size, then reads it whole into memory. Reading starts with the
 * same check, and every refusal is a ContentError with an empty pointer, since it concerns the
 * whole file.
 */
#include "engine/fields/ContentFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/fields/ContentError.h"
#include "engine/fields/ContentLimits.h"

namespace engine {

namespace {

std::string TooLarge(std::uintmax_t bytes) {
  return "the file holds " + std::to_string(bytes) + " bytes, more than the " +
         std::to_string(kMaxContentFileBytes / (1024 * 1024)) +
         " MiB a content file may hold; check that this is the file meant";
}

}  // namespace

std::size_t CheckContentFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Links are followed, so a link to a regular file passes.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      break;
    case std::filesystem::file_type::directory:
      throw ContentError("", "this is a folder, not a file; name a file inside it");
    case std::filesystem::file_type::none:
    // A missing file may leave ec clear, hence the fallback to the ENOENT text.
    case std::filesystem::file_type::not_found:
      throw ContentError(
          "", "cannot open the file: " + (ec ? ec.message() : std::string(std::strerror(ENOENT))));
    default:
      throw ContentError("",
                         "this is not a regular file (a device, a pipe or a socket); name a "
                         "content file");
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentError("", "cannot read the file's size: " + ec.message());
  // Exactly 64 MiB (67108864 bytes) still passes.
  if (size > kMaxContentFileBytes) throw ContentError("", TooLarge(size));
  return static_cast<std::size_t>(size);
}

std::string ReadContentFile(const std::filesystem::path& file) {
  const std::size_t expected = CheckContentFile(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("", std::string("cannot open the file: ") + std::strerror(errno));
  std::string bytes;
  bytes.reserve(expected);
  // Read in pieces with the cap checked as it goes: the file may grow after its size was taken.
  std::array<char, 64 * 1024> chunk{};
  // The last, short read fails the stream, yet gcount() still counts its bytes, so they are
  // appended before the loop tests again: 100 KiB arrives as 65536 and then 36864 bytes.
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxContentFileBytes) throw ContentError("", TooLarge(bytes.size()));
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error apart.
  if (in.bad()) throw ContentError("", "cannot read the file");
  return bytes;
}

}  // namespace engine
