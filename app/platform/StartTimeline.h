#pragma once
// Where the time to the first picture goes: with PLUGS_START_TIMES set in the
// environment, each mark of the start-up (the window open, the renderer
// built, the content loaded, the first frame shown ...) is written to
// standard error as it is reached, with the milliseconds since the program
// was launched, the process's CPU milliseconds so far (all its
// threads), its largest resident set so far and whether the main thread or
// another reached it. Without the variable a mark costs
// one test of a flag. The variable may hold the launch time in nanoseconds
// (`PLUGS_START_TIMES=$(date +%s%N) plugpuzzle ...`), so the count includes
// the dynamic linker's work; any other value counts from the program's static
// initialisers. The marks are for a person timing the start (see
// docs/start-up.md); nothing reads them back.

namespace app {

class StartTimeline {
 public:
  /// Notes that the start-up reached `what` (a short phrase), when marks are asked for.
  static void Mark(const char* what);
  /// Whether marks are asked for (PLUGS_START_TIMES is set).
  static bool On();
};

}  // namespace app
