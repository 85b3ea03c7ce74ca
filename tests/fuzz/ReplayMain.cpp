// A main for the fuzz targets where libFuzzer is not linked (the test build):
// every file named, or every file in a folder named, is fed to the target as it
// stands and then in a fixed number of seeded mutations (bytes flipped, cut,
// repeated, spliced with another input), so `make test` runs each target for a
// few seconds, deterministically. `--mutations N` sets how many per input.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzInput.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Feed(const std::vector<std::uint8_t>& bytes) {
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes,
                                 const std::vector<std::uint8_t>& other, std::mt19937& random) {
  const auto pick = [&random](std::size_t n) {
    return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits; ++e) {
    switch (pick(6)) {
      case 0:  // flip a bit
        if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
      case 1:  // cut the tail
        bytes.resize(pick(bytes.size() + 1));
        break;
      case 2: {  // repeat a stretch
        if (bytes.empty()) break;
        const std::size_t from = pick(bytes.size());
        const std::size_t length = std::min<std::size_t>(1 + pick(64), bytes.size() - from);
        std::vector<std::uint8_t> stretch(
            bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)),
                     stretch.begin(), stretch.end());
        break;
      }
      case 3:  // a byte that often means something to a parser
        if (!bytes.empty()) {
          static constexpr char kSpecial[] = "{}[]\",:0123456789-e.\\ \n#";
          bytes[pick(bytes.size())] =
              static_cast<std::uint8_t>(kSpecial[pick(sizeof kSpecial - 1)]);
        }
        break;
      case 4: {  // splice in a piece of another input
        if (other.empty()) break;
        const std::size_t from = pick(other.size());
        const std::size_t length = std::min<std::size_t>(1 + pick(256), other.size() - from);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)),
                     other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + length));
        break;
      }
      default:  // drop a stretch
        if (!bytes.empty()) {
          const std::size_t from = pick(bytes.size());
          const std::size_t length = std::min<std::size_t>(1 + pick(32), bytes.size() - from);
          bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                      bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
        }
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  int mutations = 20;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) {
      mutations = std::atoi(argv[++i]);
      continue;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else {
      std::cerr << "fuzz replay: " << arg << " is neither a file nor a folder\n";
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "fuzz replay: no inputs; name seed files or folders\n";
    return 2;
  }
  std::vector<std::vector<std::uint8_t>> inputs;
  for (const auto& file : files) inputs.push_back(ReadAll(file));
  std::mt19937 random(12345);
  long long runs = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    Feed(inputs[i]);
    ++runs;
    for (int m = 0; m < mutations; ++m) {
      Feed(Mutate(inputs[i], inputs[(i + 1 + m) % inputs.size()], random));
      ++runs;
    }
  }
  std::cout << "fuzz replay: " << files.size() << " inputs, " << runs << " runs, no finding\n";
  return 0;
}
