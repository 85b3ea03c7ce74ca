#pragma once
// How a preferences file is opened. The defaults are what the game ships with;
// the benchmark and anyone who must survive power loss can ask for a sync to
// disk on every commit instead (see docs/storage.md for the measured cost).

namespace engine {

struct PrefsFileSettings {
  /// Flush the write-ahead log to disk on every commit (synchronous=FULL).
  /// Off: each commit reaches the operating system before the set returns
  /// (synchronous=NORMAL), which survives a killed or crashed process but not
  /// a power cut or a kernel crash.
  bool syncEveryCommit = false;
  /// How long a set waits for another process holding the write lock.
  int busyTimeoutMilliseconds = 5000;
};

}  // namespace engine
