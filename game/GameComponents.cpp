/*
 * Fills a component registry with the game's types, so that scene and prefab files can name them
 * and set their listed fields. A few types are registered here directly, and the rest come from
 * one function per subsystem, each handed the same registry.
 */
#include "game/GameComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/audio/RegisterAudioComponents.h"
#include "game/camera/RegisterCameraComponents.h"
#include "game/challenge/RegisterChallengeComponents.h"
#include "game/coins/RegisterCoinsComponents.h"
#include "game/common/AssetBundleLoader.h"
#include "game/common/CurrentTime.h"
#include "game/common/DebugManager.h"
#include "game/common/DicManager.h"
#include "game/common/LPoolManager.h"
#include "game/core/FuncManager.h"
#include "game/cursor/RegisterCursorComponents.h"
#include "game/demo/RegisterDemoComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/guide/RegisterGuideComponents.h"
#include "game/levels/RegisterLevelsComponents.h"
#include "game/made/DailyPuzzleButton.h"
#include "game/made/LevelCodeBox.h"
#include "game/made/LevelCodeLine.h"
#include "game/plug/RegisterPlugComponents.h"
#include "game/progression/RegisterProgressionComponents.h"
#include "game/props/RegisterPropsComponents.h"
#include "game/sdk/RegisterSdkComponents.h"
#include "game/ui/RegisterUiComponents.h"
#include "game/visual/RegisterVisualComponents.h"

namespace game {

// Each Field call ties the name used in files to a member pointer. The string is independent of
// the member's C++ name: renaming the member needs only the pointer changed, while changing the
// string cuts off files that still use the old one.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // game/core
  registry.Register<FuncManager>();

  // game/common
  registry.Register<DebugManager>().Field("logEnabled", &DebugManager::logEnabled);
  registry.Register<LPoolManager>().Field("pools", &LPoolManager::pools);
  // Types without Field calls are registered by type alone; a member meant to be set from a file
  // needs its own Field call here.
  registry.Register<DicManager>();
  registry.Register<CurrentTime>();
  registry.Register<AssetBundleLoader>();

  // game/levelmaker
  registry.Register<LevelCodeLine>().Field("label", &LevelCodeLine::label);
  registry.Register<DailyPuzzleButton>()
      .Field("button", &DailyPuzzleButton::button)
      .Field("streakText", &DailyPuzzleButton::streakText);
  // The chained calls all belong to the type registered at the head of the statement, so a new
  // field must go before the semicolon.
  registry.Register<LevelCodeBox>()
      .Field("openBtn", &LevelCodeBox::openBtn)
      .Field("field", &LevelCodeBox::field)
      .Field("playBtn", &LevelCodeBox::playBtn)
      .Field("closeBtn", &LevelCodeBox::closeBtn)
      .Field("reasonText", &LevelCodeBox::reasonText);

  // one registration function per subsystem
  RegisterAudioComponents(registry);
  // The caller's registry is passed on rather than the global one, so a separate registry receives
  // these groups too. A new subsystem needs its include above and its call in this list, or its
  // types stay unknown to the registry.
  RegisterCameraComponents(registry);
  RegisterChallengeComponents(registry);
  RegisterCoinsComponents(registry);
  RegisterCursorComponents(registry);
  RegisterGuideComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterPlugComponents(registry);
  RegisterProgressionComponents(registry);
  RegisterPropsComponents(registry);
  RegisterSdkComponents(registry);
  RegisterUiComponents(registry);
  RegisterVisualComponents(registry);
  RegisterFlowComponents(registry);
  RegisterDemoComponents(registry);
}

}  // namespace game
