#include "game/common/SearchUtils.h"

void SearchUtils::ChangeLayer(engine::Node& node, int layer) {
  for (const auto& child : node.Children()) ChangeLayer(*child, layer);
  node.SetLayer(layer);
}
