/*
 * Plays the SDK locally: it records notices, answers configuration lookups from a map and delivers
 * callbacks late. Initialize and Notify hand callbacks to Queue, which stamps them with the
 * current frame, and RoutinePhase runs those stamped in an earlier one. The typed getters read
 * what SetConfigValue or LoadRemoteConfig stored and return the fallback for a missing key or an
 * unsuitable value.
 */
#include "engine/services/PublisherSdkStandIn.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/JsonObjectFile.h"

namespace engine {

PublisherSdkStandIn::PublisherSdkStandIn(Engine& engine) : engine_(engine) {}

void PublisherSdkStandIn::SetReadyListener(Action listener) {
  readyListener_ = std::move(listener);
}

void PublisherSdkStandIn::Initialize() {
  ++initializeCount_;
  if (initializeCount_ > 1) return;  // ready is reported once per run
  // The listener is looked up when this runs, so one set after Initialize but before then is still
  // called. ready_ is already true inside it.
  Queue("ready listener", [this] {
    ready_ = true;
    if (readyListener_) readyListener_();
  });
}

void PublisherSdkStandIn::Notify(PublisherNotice notice, std::int64_t level, Action action) {
  // Recorded at once, even when there is no action to queue.
  notices_.push_back(SentNotice{notice, level});
  if (action)
    Queue(std::string("action of ") + PublisherNoticeName(notice) + " " + std::to_string(level),
          std::move(action));
}

void PublisherSdkStandIn::Queue(std::string what, Action action) {
  pending_.push_back(Pending{engine_.time.FrameCount(), std::move(what), std::move(action)});
}

void PublisherSdkStandIn::RoutinePhase() {
  if (pending_.empty()) return;
  const std::int64_t frame = engine_.time.FrameCount();
  // Take out what is due first: a callback may queue more, which waits for a
  // later frame in turn.
  std::vector<Pending> due;
  std::vector<Pending> later;
  // The strict comparison holds an action queued in frame 10 until frame 11 at the earliest. Both
  // lists keep the queueing order.
  for (auto& p : pending_) (p.queuedFrame < frame ? due : later).push_back(std::move(p));
  pending_ = std::move(later);
  for (auto& p : due) {
    // Caught per callback, because the rest of `due` has already left pending_ and would be lost
    // if the exception ended the loop.
    try {
      p.action();
    } catch (const std::exception& e) {
      Log::Error("PublisherSdk stand-in: the " + p.what + " threw: " + e.what() +
                 " (the other callbacks still ran)");
    }
  }
}

namespace {

// Null for a missing key and for a value of another type alike: get_if matches the stored type
// exactly and converts nothing. The pointer refers into the map.
template <class T>
const T* As(const std::map<std::string, std::variant<std::int64_t, double, std::string, bool>,
                           std::less<>>& config,
            const std::string& key) {
  const auto it = config.find(key);
  return it == config.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int PublisherSdkStandIn::GetConfigInt(const std::string& key, int fallback) const {
  const std::int64_t* v = As<std::int64_t>(config_, key);
  // A stored 3000000000 yields the fallback instead of a truncated number, and so does 2.0, which
  // is held as a double.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return fallback;
  return static_cast<int>(*v);
}

float PublisherSdkStandIn::GetConfigFloat(const std::string& key, float fallback) const {
  if (const double* v = As<double>(config_, key)) return static_cast<float>(*v);
  // A value written as 2 in the file is stored as an integer, so it needs this second lookup to
  // serve as a float.
  if (const std::int64_t* i = As<std::int64_t>(config_, key)) return static_cast<float>(*i);
  return fallback;
}

std::string PublisherSdkStandIn::GetConfigString(const std::string& key,
                                                 const std::string& fallback) const {
  const std::string* v = As<std::string>(config_, key);
  return v ? *v : fallback;
}

bool PublisherSdkStandIn::GetConfigBool(const std::string& key, bool fallback) const {
  const bool* v = As<bool>(config_, key);
  return v ? *v : fallback;
}

void PublisherSdkStandIn::SetConfigValue(const std::string& key, ConfigValue value) {
  config_[key] = std::move(value);
}

bool PublisherSdkStandIn::LoadRemoteConfig(const std::filesystem::path& path, std::string& error) {
  nlohmann::json j;
  switch (ReadJsonObjectFile(path, "the remote configuration", j, error)) {
    case JsonObjectFileRead::Absent:
      // A missing file means no remote values, so earlier ones go, including those from
      // SetConfigValue; a refused file keeps them.
      config_.clear();
      return true;
    case JsonObjectFileRead::Refused:
      error += "; the previous values stay";
      return false;
    case JsonObjectFileRead::Read:
      break;
  }
  std::map<std::string, ConfigValue, std::less<>> read;
  for (const auto& [key, value] : j.items()) {
    // The integer test must precede is_number(), which is true for integers too; otherwise 5 would
    // be stored as a double and GetConfigInt would return its fallback.
    if (value.is_boolean()) {
      read[key] = value.get<bool>();
    } else if (value.is_number_integer()) {
      read[key] = value.get<std::int64_t>();
    } else if (value.is_number()) {
      read[key] = value.get<double>();
    } else if (value.is_string()) {
      read[key] = value.get<std::string>();
    } else {
      error = "the remote configuration " + path.string() + ": /" + key +
              ": expected a number, a text or true/false, found " + value.type_name();
      return false;
    }
  }
  // Replaces the map instead of merging, so keys the new file lacks disappear.
  config_ = std::move(read);
  return true;
}

}  // namespace engine
