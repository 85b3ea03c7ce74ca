#pragma once
// The storage services every engine starts with: an in-memory PrefsStore
// (the app swaps in the file-backed one) and the model container registry.

namespace engine {

class Engine;

/// Adds the storage services to `engine`.
void InstallStorageServices(Engine& engine);

}  // namespace engine
