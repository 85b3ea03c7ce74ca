/*
 * Delivers log lines to a list of sinks. The static calls pick the current log, and Write passes
 * the line to its sinks in the order they were added. LogCapture joins as one more sink and leaves
 * on destruction, so the log it watches must outlive it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

namespace {
void WriteToStderr(const LogLine& line) {
  std::fprintf(stderr, "%s %s\n", line.level == LogLevel::Error ? "[error]" : "[info]",
               line.text.c_str());
}

Log& FallbackLog() {
  static Log* fallback = [] {
    // Leaked on purpose: lines written during static destruction still land somewhere.
    return new Log();
  }();
  return *fallback;
}
}  // namespace

Log::Log() {
  // The default sink takes id 1, so the first AddSink call returns 2.
  sinks_.push_back({nextId_++, WriteToStderr});
}

Log::~Log() = default;

Log& Log::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->log : FallbackLog();
}

void Log::Info(std::string_view text) {
  Current().Write(LogLevel::Info, text);
}

void Log::Error(std::string_view text) {
  Current().Write(LogLevel::Error, text);
}

int Log::AddSink(Sink sink) {
  sinks_.push_back({nextId_, std::move(sink)});
  return nextId_++;
}

void Log::RemoveSink(int id) {
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Log::ClearSinks() {
  sinks_.clear();
}

void Log::Write(LogLevel level, std::string_view text) {
  if (!enabled_) return;
  const LogLine line{level, std::string(text)};
  // A copy, so a sink may add or remove sinks while it runs.
  const auto sinks = sinks_;
  // A sink removed during this loop still receives this line, and one added waits for the next.
  for (const auto& entry : sinks) entry.sink(line);
}

LogCapture::LogCapture(Log& log)
    : log_(log), sinkId_(log.AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() {
  // The sink holds a pointer to this capture, so it must go before lines_ is destroyed.
  log_.RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
