/*
 * Drives the windowed game on SDL's offscreen video and dummy audio drivers, checking how it
 * answers window events and what it keeps between starts. The fixture gives a test its own folder
 * and preferences file; the test then constructs a game, calls Start once, and advances it by hand
 * with Step, pushing SDL events in place of a player. Tests of stored state shut one game down
 * first, then read the preferences file or start a second game on it. One test runs the real
 * binary through the shell instead.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/gl/GlRenderer.h"
#include "app/platform/GlWindow.h"
#include "app/window/WindowedGame.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "engine/text/TextCatalog.h"
#include "game/audio/AudioManager.h"
#include "game/core/FuncManager.h"
#include "game/ui/PlayerSettings.h"

namespace {

namespace fs = std::filesystem;

class WindowedGameTest : public ::testing::Test {
 protected:
  // The drivers go into the environment before a test constructs its game, because SDL reads these
  // variables when it initialises its subsystems. They replace whatever the caller had set.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Process id plus test name keeps tests running in parallel out of each other's preferences.
    // Clearing the folder first drops leftovers of an earlier process that had the same id.
    dir_ = fs::temp_directory_path() /
           ("plugs-windowed-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    options_.runner.prefsPath = (dir_ / "prefs.db").string();
    options_.fixedFrameTime = 1.0 / 60.0;
    options_.pace = false;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // SDL hands out events pushed during a poll at the next one, so allow a few turns.
  static void StepUntil(app::WindowedGame& game, bool paused) {
    // The state is tested before each turn, so nothing is stepped if it already holds. After four
    // turns the loop gives up silently, and a failed assertion leaves only this helper, so callers
    // check Paused() themselves.
    for (int i = 0; i < 4 && game.Paused() != paused; ++i) ASSERT_TRUE(game.Step());
  }
  // The second argument matters only for SDL_WINDOWEVENT; SDL_QUIT leaves it at 0. SDL copies the
  // event into its queue, so a local one is enough.
  static void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }

  fs::path dir_;
  // Shared by every game a test starts, so a size set here applies to the second start too. Tests
  // of the remembered size leave sizeGiven alone.
  app::WindowOptions options_;
  std::ostringstream err_;
};

TEST_F(WindowedGameTest, OutOfFocusThePauseHoldsTheFrames) {
  options_.sizeGiven = true;
  options_.runner.width = 180;
  options_.runner.height = 320;
  app::WindowedGame game(options_, err_);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  ASSERT_TRUE(game.Step());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  StepUntil(game, true);
  ASSERT_TRUE(game.Paused());
  // Two counters are held: the engine's frames and the pictures shown. Steps taken while paused
  // must still return true, since a pause is not a quit, yet move neither.
  const auto framesWhenPaused = game.GetEngine().time.FrameCount();
  const auto shownWhenPaused = game.FramesShown();
  EXPECT_GT(shownWhenPaused, 0) << "frames in focus reach the window";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
  EXPECT_EQ(game.GetEngine().time.FrameCount(), framesWhenPaused) << "no frame runs while away";
  EXPECT_EQ(game.FramesShown(), shownWhenPaused) << "nothing is drawn while away";
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  StepUntil(game, false);
  EXPECT_FALSE(game.Paused());
  ASSERT_TRUE(game.Step());
  EXPECT_GT(game.GetEngine().time.FrameCount(), framesWhenPaused);
}

TEST_F(WindowedGameTest, TheWindowSpeaksThePlayersLanguageUnlessToldAnother) {
  options_.sizeGiven = true;
  options_.runner.width = 180;
  options_.runner.height = 320;
  // A region and encoding are dropped (de_DE.UTF-8 gives de), a language without a translation
  // falls back to en, and a language in the options wins over the environment.
  const struct {
    const char* lang;
    const char* flag;
    const char* expected;
  } cases[] = {{"de_DE.UTF-8", "", "de"},
               {"ja_JP.UTF-8", "", "ja"},
               {"nl_NL.UTF-8", "", "en"},
               {"de_DE.UTF-8", "zh_CN", "zh_CN"}};
  // LANGUAGE, LC_ALL and LC_MESSAGES conventionally outrank LANG, so they are cleared first;
  // otherwise the host's own setting could decide a case.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.flag);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", c.lang, 1);
    app::WindowOptions options = options_;
    options.runner.language = c.flag;
    app::WindowedGame game(options, err_);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    const auto& catalog = game.GetEngine().Service<engine::TextCatalog>();
    EXPECT_EQ(catalog.Language(), c.expected);
    // Wrapped in a string because == on two character pointers would compare addresses.
    if (std::string(c.expected) == "de") {
      EXPECT_EQ(catalog.Translate("Settings"), "Einstellungen");
    }
    ASSERT_TRUE(game.Step());
  }
  ::unsetenv("LANG");
}

TEST_F(WindowedGameTest, ClosingTheWindowQuitsAndKeepsItsSize) {
  {
    app::WindowedGame game(options_, err_);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    ASSERT_TRUE(game.Step());
    Push(SDL_QUIT);
    bool running = true;
    // The quit event may also take a few turns to arrive; the loop ends at the first Step that
    // returns false.
    for (int i = 0; i < 4 && running; ++i) running = game.Step();
    EXPECT_FALSE(running);
    game.Shutdown();
    EXPECT_TRUE(game.GetEngine().application.quitRequested) << "the quit notice went out";
  }
  engine::Engine engine;
  auto prefs = engine::PrefsStore::OpenFile(dir_ / "prefs.db");
  // No size was given, so the test only bounds what the game chose: at least 270 wide, and taller
  // than wide.
  EXPECT_GE(prefs->GetInt(app::WindowedGame::kWidthKey), 270);
  EXPECT_GT(prefs->GetInt(app::WindowedGame::kHeightKey),
            prefs->GetInt(app::WindowedGame::kWidthKey))
      << "a portrait window";
}

// The text's atlases the first frame drew from are kept, and the next start at that size
// has them made before its first frame.
TEST_F(WindowedGameTest, TheNextStartFindsTheFirstFramesAtlasesMade) {
  options_.sizeGiven = true;
  options_.runner.width = 180;
  options_.runner.height = 320;
  std::vector<app::AtlasOrder> used;
  {
    app::WindowedGame game(options_, err_);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    ASSERT_TRUE(game.Step());
    used = game.Renderer().AtlasesUsed();
    game.Shutdown();
  }
  ASSERT_FALSE(used.empty()) << "the main scene shows text";
  {
    engine::Engine engine;
    auto prefs = engine::PrefsStore::OpenFile(dir_ / "prefs.db");
    // The stored list is read for a particular window size, so the numbers must match the 180x320
    // the first game ran at.
    EXPECT_EQ(app::AtlasPrefetch::Read(prefs->GetString(app::WindowedGame::kAtlasesKey), 180, 320),
              used);
  }
  app::WindowedGame again(options_, err_);
  std::string error;
  ASSERT_TRUE(again.Start(error)) << error;
  // Checked before the first Step: afterwards, an atlas made on demand while drawing would pass as
  // well.
  for (const app::AtlasOrder& order : used)
    EXPECT_TRUE(again.Renderer().HasInterfaceAtlas(order)) << order.file << " at " << order.size;
  ASSERT_TRUE(again.Step());
  EXPECT_EQ(again.Renderer().AtlasesUsed(), used) << "the same first frame";
}

// The player's window size survives full screen at the end and comes back at the next start.
TEST_F(WindowedGameTest, AResizedWindowOpensAtItsSizeAgainEvenIfClosedInFullScreen) {
  {
    app::WindowedGame game(options_, err_);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    ASSERT_TRUE(game.Step());
    game.Window().SetSize(300, 560);
    // These turns let the new size be noticed while the window is still windowed, before full
    // screen changes its dimensions.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
    game.Window().SetFullscreen(true);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
    if (!game.Window().IsFullscreen()) GTEST_SKIP() << "this video driver has no full screen";
    game.Shutdown();
  }
  {
    engine::Engine engine;
    auto prefs = engine::PrefsStore::OpenFile(dir_ / "prefs.db");
    EXPECT_EQ(prefs->GetInt(app::WindowedGame::kWidthKey), 300);
    EXPECT_EQ(prefs->GetInt(app::WindowedGame::kHeightKey), 560);
  }
  app::WindowedGame again(options_, err_);
  std::string error;
  ASSERT_TRUE(again.Start(error)) << error;
  int width = 0, height = 0;
  again.Window().WindowSize(width, height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 560);
}

// The real binary, with no way to open a window.
TEST_F(WindowedGameTest, WithoutADisplayItSaysWhyAndSuggestsHeadless) {
  const char* app = std::getenv("PLUGS_APP");
  ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
  const fs::path err = dir_ / "err.txt";
  // The variable set in front of the command reaches only the child process and overrides the
  // offscreen driver from SetUp. Only the error stream is kept, for the text checks below.
  const std::string command = "SDL_VIDEODRIVER=no-such-driver " + std::string(app) + " --prefs " +
                              (dir_ / "prefs.db").string() + " 2>" + err.string() +
                              " >/dev/null </dev/null";
  const int status = std::system(command.c_str());
  // The exit code is meaningful only if the process ended normally, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::stringstream text;
  text << std::ifstream(err).rdbuf();
  EXPECT_NE(text.str().find("no display could be opened"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("--headless"), std::string::npos) << text.str();
}

}  // namespace

// The effects volume setting reaches the mixer: an effect played after it is set sounds on
// its channel at that share of the mixer's full volume.
TEST_F(WindowedGameTest, TheEffectsVolumeSettingReachesTheMixerChannel) {
  options_.sizeGiven = true;
  options_.runner.width = 180;
  options_.runner.height = 320;
  app::WindowedGame game(options_, err_);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  ASSERT_TRUE(game.Step());
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) GTEST_SKIP() << "no audio device";
  // The local variable does not hide the namespace of the same name: a name before :: is looked up
  // without regard to objects. The volume 0.25 of SDL_mixer's full 128 is the 32 searched for
  // below.
  game::PlayerSettings::SetEffectsVolume(game.GetEngine(), 0.25f);
  auto* audio = game::FuncManager::GetManager<game::AudioManager>();
  ASSERT_NE(audio, nullptr);
  audio->PlayAudioEffect(game::AudioClipType::OnClickBtn, 1.0f, false);
  ASSERT_TRUE(game.Step());
  std::vector<int> volumes;
  // Passing -1 only asks: the channel count and the volumes stay as they are.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
  ASSERT_FALSE(volumes.empty()) << "the click plays on no channel";
  // The music plays too, at its own group's volume (1 × its 0.5).
  EXPECT_NE(std::find(volumes.begin(), volumes.end(), 32), volumes.end())
      << "no channel at a quarter of 128";
  game.Shutdown();

  // The setting is stored: the next start applies it before any sound.
  app::WindowedGame again(options_, err_);
  ASSERT_TRUE(again.Start(error)) << error;
  ASSERT_TRUE(again.Step());
  EXPECT_FLOAT_EQ(
      again.GetEngine().Service<engine::AudioService>().GroupVolume(engine::AudioGroup::Effects),
      0.25f);
}

// The full-screen setting is the F11 state: stored, a start opens the window in full screen.
TEST_F(WindowedGameTest, AStoredFullScreenSettingOpensTheWindowInFullScreen) {
  {
    engine::Engine engine;
    auto prefs = engine::PrefsStore::OpenFile(dir_ / "prefs.db");
    // Written before the game exists, so Start is the first to read it.
    prefs->SetInt("fullScreen", 1);
  }
  app::WindowedGame game(options_, err_);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
  // Checked ahead of the skip, so the setting itself is tested even where the driver has no full
  // screen.
  EXPECT_TRUE(game.GetEngine().application.fullscreen);
  if (!game.Window().IsFullscreen()) GTEST_SKIP() << "this video driver has no full screen";
  game.Shutdown();
}
