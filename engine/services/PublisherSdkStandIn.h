#pragma once
// The local stand-in for the publisher's SDK. Initialize reports ready in the
// routine phase of a later frame; notices are kept in order (for tests and the
// runner's dump) and their actions run the same way. Remote configuration is
// read from a JSON file of plain values ({"interAdTime": 45, "skin": "blue"});
// a value of another type than the one asked for reads as the fallback.
//
// A listener or action that throws is logged as an error with the notice it
// belonged to and the rest still run: a fault in one callback does not stop
// the frame.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/PublisherSdk.h"

namespace engine {

class PublisherSdkStandIn : public PublisherSdk {
 public:
  /// One notice as the stand-in received it.
  struct SentNotice {
    PublisherNotice notice;
    std::int64_t level;
  };

  explicit PublisherSdkStandIn(Engine& engine);

  void SetReadyListener(Action listener) override;
  void Initialize() override;
  bool IsReady() const override { return ready_; }
  void Notify(PublisherNotice notice, std::int64_t level, Action action) override;

  int GetConfigInt(const std::string& key, int fallback) const override;
  float GetConfigFloat(const std::string& key, float fallback) const override;
  std::string GetConfigString(const std::string& key, const std::string& fallback) const override;
  bool GetConfigBool(const std::string& key, bool fallback) const override;

  /// Replaces the remote configuration with a JSON file's object. A missing file
  /// leaves an empty configuration and is no error; a damaged one is refused
  /// with `error` naming the file and what was wrong, and the old values stay.
  bool LoadRemoteConfig(const std::filesystem::path& path, std::string& error);
  /// Sets one remote value (tests).
  void SetConfigValue(const std::string& key,
                      std::variant<std::int64_t, double, std::string, bool> value);

  /// Every notice received, oldest first.
  const std::vector<SentNotice>& Notices() const { return notices_; }
  /// How often Initialize was called.
  int InitializeCount() const { return initializeCount_; }

  /// Runs the callbacks queued in earlier frames.
  void RoutinePhase() override;

 private:
  using ConfigValue = std::variant<std::int64_t, double, std::string, bool>;
  struct Pending {
    std::int64_t queuedFrame;
    std::string what;
    Action action;
  };

  void Queue(std::string what, Action action);

  Engine& engine_;
  Action readyListener_;
  bool ready_ = false;
  int initializeCount_ = 0;
  std::vector<SentNotice> notices_;
  std::vector<Pending> pending_;
  std::map<std::string, ConfigValue, std::less<>> config_;
};

}  // namespace engine
