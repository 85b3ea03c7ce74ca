#pragma once
// Every mesh the game's props use, built in game units (a socket is 0.76
// across, sockets sit 1 apart along a strip). Origins: bodies stand on y = 0,
// pins hang down from y = 0 (the underside of a plug body), socket faces stand
// proud of y = 0 (the strip's top they sit on), so the pieces stack by
// their positions alone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace meshgen {

class MeshCatalogue {
 public:
  struct Entry {
    std::string name;
    std::function<std::shared_ptr<engine::Mesh>(const std::string& name)> build;
  };

  /// Height of a plug body and of a power strip body.
  static constexpr float kPlugHeight = 0.48f;
  static constexpr float kStripHeight = 0.36f;

  /// Every mesh, in a fixed order.
  static const std::vector<Entry>& All();
};

}  // namespace meshgen
