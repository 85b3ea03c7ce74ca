#pragma once
// The engine log: two levels (information and error), one switch that turns it
// off as a whole, UTF-8 text throughout. Each engine holds its log; the static
// Info and Error write to the current engine's log, and with no engine running
// to a fallback log that writes to standard error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

/// A log line as sinks receive it.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  /// Writes an information line to the current log.
  static void Info(std::string_view text);
  /// Writes an error line to the current log.
  static void Error(std::string_view text);

  /// The current engine's log, or the standard-error fallback when none runs.
  static Log& Current();

  /// Switches all output of this log on or off.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  /// Whether this log writes anything at all.
  bool Enabled() const { return enabled_; }

  /// Adds a sink; returns its id for RemoveSink.
  int AddSink(Sink sink);
  /// Removes a sink added before.
  void RemoveSink(int id);
  /// Drops every sink, including the default standard-error one.
  void ClearSinks();

  /// Writes a line at the given level to this log's sinks.
  void Write(LogLevel level, std::string_view text);

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  bool enabled_ = true;
  int nextId_ = 1;
  std::vector<Entry> sinks_;
};

/// Collects every line written while it lives, for tests.
class LogCapture {
 public:
  explicit LogCapture(Log& log = Log::Current());
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every captured line in order.
  const std::vector<LogLine>& Lines() const { return lines_; }
  /// Whether a line with exactly this text and level was written.
  bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;
  /// Whether any captured line contains the fragment.
  bool ContainsFragment(std::string_view fragment) const;
  /// Forgets what was captured so far.
  void Clear() { lines_.clear(); }

 private:
  Log& log_;
  int sinkId_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
