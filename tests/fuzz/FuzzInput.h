#pragma once
// What every fuzz target shares: the entry point libFuzzer calls, and the
// bytes seen as text. Each target feeds one reader of outside input and
// accepts any refusal the reader is meant to give; anything else (a crash, a
// sanitizer report, an exception of another kind, a hang) is a finding.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
