#pragma once
// The shipped main scene driven as the window drives it: SDL events pushed on
// SDL's queue, drained by the window's event pump, then one engine frame. The
// play tests of the keyboard's text input and of the controller start from it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "app/platform/EventPump.h"
#include "game/flow/GameManager.h"
#include "support/StandardTestEngine.h"

namespace testsupport {

class PumpedMainSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 120.0;

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    game::GameManager::gameState = game::GameState::Ready;
    const std::filesystem::path content = app::GameContent::ContentFolder("");
    std::string error;
    ASSERT_TRUE(
        app::GameContent::Load(engine_, content, app::GameContent::ScenePath(content, ""), error))
        << error;
    Run(0.5);
  }
  void TearDown() override {
    game::GameManager::gameState = game::GameState::Ready;
    SDL_Quit();
  }

  /// Frames as the window runs them: SDL's queue drained, then one frame.
  void Run(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      pump_.Pump(kSpace);
      engine_.Frame(kFrame);
    }
  }
  /// Puts an event on SDL's queue for the next frame's pump.
  static void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }

  static constexpr app::PointerSpace kSpace{1080, 1920, 1080, 1920};
  StandardTestEngine engine_;
  app::EventPump pump_{engine_.input};
};

}  // namespace testsupport
