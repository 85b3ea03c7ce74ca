/*
 * Binds the cursor's two frame references to the field names "frame" and "heldFrame" in the
 * component registry.
 */
#include "game/cursor/RegisterCursorComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/cursor/BoardCursor.h"

namespace game {

void RegisterCursorComponents(engine::ComponentRegistry& registry) {
  registry.Register<BoardCursor>()
      .Field("frame", &BoardCursor::frame)
      .Field("heldFrame", &BoardCursor::heldFrame);
}

}  // namespace game
