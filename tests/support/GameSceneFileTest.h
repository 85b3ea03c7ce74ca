#pragma once
// A test that loads scene text into a standard engine with every engine and
// game component type known, into a registry and asset library of its own (so
// the global ones stay untouched). Fixtures add their own assets in their
// constructors.

#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/standard/EngineComponents.h"
#include "game/GameComponents.h"
#include "support/StandardTestEngine.h"

namespace testsupport {

class GameSceneFileTest : public ::testing::Test {
 protected:
  GameSceneFileTest() {
    engine::RegisterEngineComponents(registry);
    game::RegisterGameComponents(registry);
  }

  engine::ComponentRegistry registry;
  StandardTestEngine engine;
  engine::AssetLibrary library{registry};
  engine::SceneLoader loader{&engine, library};
};

}  // namespace testsupport
