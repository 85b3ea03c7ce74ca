/*
 * The prefs store is polled every frame, and the line's node is touched only when the answer
 * differs from the last one shown.
 */
#include "game/ui/SaveWarning.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/storage/PrefsStore.h"

namespace game {

void SaveWarning::Start() {
  // Forces the node and shown_ to agree, whatever state the node started in.
  Show(false);
}

void SaveWarning::Update() {
  engine::Engine* running = GetNode().GetEngine();
  const engine::PrefsStore* prefs = running ? running->FindService<engine::PrefsStore>() : nullptr;
  const bool blocked = prefs && prefs->SavingBlocked();
  if (blocked != shown_) Show(blocked);
}

void SaveWarning::Show(bool blocked) {
  shown_ = blocked;
  if (engine::Node* line = warning.Get()) line->SetActive(blocked);
}

}  // namespace game
