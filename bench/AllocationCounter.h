#pragma once
// Counts the program's heap allocations (every plain operator new), so that a
// benchmark can report how many a piece of work makes: read the count before
// and after.

#include <cstddef>

namespace bench {

/// Number of operator new calls since the program started.
std::size_t AllocationCount();

}  // namespace bench
