// Runner scripts: every line of the input through the parser, as the runner
// checks a whole script before it runs one command. A line it refuses comes
// back with its reason; only a crash, a sanitizer report or an exception is a
// finding.

#include <string_view>

#include "FuzzInput.h"
#include "app/headless/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const app::ScriptParser parser(1.0 / 60.0);
  const std::string text = fuzz::Text(data, size);
  std::string_view rest = text;
  long long number = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    parser.Parse(rest.substr(0, end), ++number);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return 0;
}
