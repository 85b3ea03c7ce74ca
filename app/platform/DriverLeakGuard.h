#pragma once
// While one lives, allocations are not reported as leaks by the address
// sanitizer's leak check. Wraps the start of the GL driver (Mesa keeps a few
// allocations in JIT-compiled code for the life of the process, which the
// leak check cannot attribute or suppress by name). Does nothing in builds
// without the sanitizer.

namespace app {

class DriverLeakGuard {
 public:
  DriverLeakGuard();
  ~DriverLeakGuard();
  DriverLeakGuard(const DriverLeakGuard&) = delete;
  DriverLeakGuard& operator=(const DriverLeakGuard&) = delete;
};

}  // namespace app
