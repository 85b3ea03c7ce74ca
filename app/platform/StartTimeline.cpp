#include "app/platform/StartTimeline.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

double Milliseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The launch time a starter handed over (`date +%s%N`), so the marks count
// the dynamic linker's work too; else the moment the program's static objects
// are made, the closest a program gets to its own start without help.
double Origin(const char* value) {
  const double now = Milliseconds(CLOCK_REALTIME);
  if (value) {
    char* end = nullptr;
    const double launched = std::strtod(value, &end) / 1e6;
    // A launch time is a moment of the last minute; anything else (a plain 1) is not one.
    if (end != value && launched <= now && launched > now - 60e3) return launched;
  }
  return now;
}

// The largest resident set the process has had so far (its own, from the kernel's count for
// this program's memory, not counting whatever a launcher had before it started it).
double PeakMegabytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0.0;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
  std::fclose(status);
  return static_cast<double>(kilobytes) / 1024.0;
}

const char* const kValue = std::getenv("PLUGS_START_TIMES");
const double kOrigin = Origin(kValue);

}  // namespace

bool StartTimeline::On() {
  return kValue != nullptr;
}

void StartTimeline::Mark(const char* what) {
  if (!kValue) return;
  const double wall = Milliseconds(CLOCK_REALTIME) - kOrigin;
  const bool main = static_cast<long>(::syscall(SYS_gettid)) == static_cast<long>(::getpid());
  std::fprintf(stderr, "start %8.1f ms  cpu %7.1f ms  peak %6.1f MB  [%s] %s\n", wall,
               Milliseconds(CLOCK_PROCESS_CPUTIME_ID), PeakMegabytes(), main ? "main" : "other",
               what);
}

}  // namespace app
