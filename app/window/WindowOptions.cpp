/*
 * Filters the window-only --frames option and its value out of the command line, copying
 * everything else in order and replacing args only once all of it has parsed.
 */
#include "app/window/WindowOptions.h"

#include <charconv>

namespace app {

bool WindowOptions::Extract(std::vector<std::string>& args, WindowOptions& out,
                            std::string& error) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The flag is only noted here; --size itself stays in args for the shared parser.
    if (args[i] == "--size") out.sizeGiven = true;
    if (args[i] != "--frames") {
      rest.push_back(args[i]);
      continue;
    }
    const std::string value = i + 1 < args.size() ? args[++i] : std::string();
    long long frames = 0;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), frames);
    // from_chars may stop early, so the end check rejects values such as 10x.
    if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() ||
        frames < 1) {
      error = "--frames needs a whole number of frames above 0, got '" + value + "'";
      return false;
    }
    out.frameLimit = frames;
  }
  args = std::move(rest);
  return true;
}

}  // namespace app
