#pragma once
// The heap allocations this test binary has made so far: AllocationCounter.cpp
// replaces the global operator new with one that counts.

namespace alloctest {

/// Number of operator new calls since the program started.
long AllocationCount();

}  // namespace alloctest
