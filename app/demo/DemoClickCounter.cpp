/*
 * The stored count is loaded once at start; after that a click raises the copy in memory, writes
 * it to the preferences and refreshes the label.
 */
#include "app/demo/DemoClickCounter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/PrefsStore.h"

namespace app {

void DemoClickCounter::Start() {
  clicks_ = engine::PrefsStore::Current().GetInt("DemoClicks", 0);
  // Shown before the button test, so the stored count appears even without a button.
  Show();
  if (!button) {
    engine::Log::Error("demo: the click counter on " + GetNode().Path() + " has no button");
    return;
  }
  button->onClick.AddListener(*this, [this] {
    ++clicks_;
    engine::PrefsStore::Current().SetInt("DemoClicks", clicks_);
    engine::Log::Info("demo: clicked " + std::to_string(clicks_));
    Show();
  });
}

void DemoClickCounter::Show() {
  if (label) label->text = "Clicks: " + std::to_string(clicks_);
}

}  // namespace app
