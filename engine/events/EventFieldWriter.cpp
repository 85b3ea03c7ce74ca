/*
 * Resolves the handle once, then writes the path, which needs Node's full definition.
 */
#include "engine/events/EventFieldWriter.h"

#include "engine/core/Node.h"

namespace engine {

void EventFieldWriter::Write(std::string_view name, const Ref<Node>& value) {
  if (const Node* node = value.Get()) {
    WriteText(name, node->Path());
  } else {
    WriteNull(name);
  }
}

}  // namespace engine
