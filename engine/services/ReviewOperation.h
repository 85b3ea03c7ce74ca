#pragma once
// One step of the store's review flow (the request, or the launch) as the game
// waits for it: done once the store answered, then either an error text or,
// for a request, the review information the launch needs. Shared between the
// service that completes it and the routine that waits on it.

#include <optional>
#include <string>

namespace engine {

struct ReviewOperation {
  /// Whether the store has answered.
  bool done = false;
  /// What went wrong, when the step failed.
  std::optional<std::string> error;
  /// The review information a successful request yields (opaque to the game).
  std::string reviewInfo;

  /// Whether the step ended without an error (false while not done).
  bool Succeeded() const { return done && !error; }
};

}  // namespace engine
