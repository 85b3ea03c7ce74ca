#pragma once
// Where the application's data lives and what the product is called, for
// developer tools that write files beside the data (screenshots). The front
// end adds it to the engine with the real values; an engine without it gets
// the defaults below from Of.

#include <string>

#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class ApplicationInfo : public EngineService {
 public:
  /// The folder the game's data lives in.
  std::string dataPath = ".";
  /// The product's name, as tools name their output folders.
  std::string productName = "PlugPuzzle";

  /// The engine's application info, added with the defaults on first use.
  static ApplicationInfo& Of(Engine& engine);
};

}  // namespace engine
