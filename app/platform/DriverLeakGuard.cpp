/*
 * Switches leak checking off in the constructor and on again in the destructor, so a guard covers
 * exactly its own scope.
 */
#include "app/platform/DriverLeakGuard.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define PLUGS_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
// Clang is asked through __has_feature instead of the macro above.
#define PLUGS_LEAK_CHECK 1
#endif
#endif

namespace app {

#if defined(PLUGS_LEAK_CHECK)
DriverLeakGuard::DriverLeakGuard() {
  __lsan_disable();
}
DriverLeakGuard::~DriverLeakGuard() {
  __lsan_enable();
}
#else
DriverLeakGuard::DriverLeakGuard() = default;
DriverLeakGuard::~DriverLeakGuard() = default;
#endif

}  // namespace app
