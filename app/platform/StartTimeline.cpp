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
  if (value) {
    char* end = nullptr;
    const double nanoseconds = std::strtod(value, &end);
    if (end != value && nanoseconds > 0.0) return nanoseconds / 1e6;
  }
  return Milliseconds(CLOCK_REALTIME);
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
  std::fprintf(stderr, "start %8.1f ms  cpu %7.1f ms  [%s] %s\n", wall,
               Milliseconds(CLOCK_PROCESS_CPUTIME_ID), main ? "main" : "other", what);
}

}  // namespace app
