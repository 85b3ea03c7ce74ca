/*
 * Adds up frame time and writes it as whole seconds into a label found once at start.
 */
#include "game/common/CurrentTime.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace game {

void CurrentTime::Start() {
  CurrrentTimeText = GetNode().GetComponent<engine::Text>();
  if (!CurrrentTimeText)
    engine::Log::Error("CurrentTime on \"" + GetNode().Path() +
                       "\": no Text on this node to show the time in; add one to the node");
}

void CurrentTime::Update() {
  // Counting comes before the label check, so time advances without a label. At 59.9 the text is
  // 59; at 60.0 it becomes 60.
  time += engine::Engine::Current().time.DeltaTime();
  // The cast truncates towards zero.
  if (engine::Text* label = CurrrentTimeText.Get())
    label->text = std::to_string(static_cast<long long>(time));
}

}  // namespace game
