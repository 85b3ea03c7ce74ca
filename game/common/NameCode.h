#pragma once
// Every text that more than one place of the game must spell the same way:
// stored-progress keys, child names, pool keys, tags, layer numbers, sound and
// animation names, level tips. A table without instances. The persisted keys
// are what players' devices have stored progress under: never change one.
//
// Texts are C strings rather than string views so that keys can be built by
// plain concatenation: NameCode::Chan_Normal_LevelStateStr + std::to_string(level).

namespace game {

struct NameCode {
  NameCode() = delete;

  // Persisted keys. Per-level and per-node keys are the constant followed directly by
  // the level number in decimal or the node's name ("Chan_Normal_LevelStateStr" + "12").
  static constexpr const char* LevelNum = "LevelNum";
  static constexpr const char* PlayerPref_NormalMaxLevel = "PlayerPref_NormalMaxLevel";
  static constexpr const char* ChallengeLevelNum = "ChallengeLevelNum";
  static constexpr const char* ChallengeHardLevelNum = "ChallengeHardLevelNum";
  static constexpr const char* BossLevelNum = "BossLevelNum";
  static constexpr const char* PreSound = "sound";
  static constexpr const char* PreVibrator = "vibrator";
  /// The assists switch (undo and the other helps on the HUD), 1 on, 0 off; off when absent.
  static constexpr const char* PreAssists = "assists";
  /// Music and effects volume, 0..1 (1 when absent); the sound switch still silences both.
  static constexpr const char* PreMusicVolume = "musicVolume";
  static constexpr const char* PreEffectsVolume = "effectsVolume";
  /// Full screen, 1 on, 0 off (the F11 state); off when absent.
  static constexpr const char* PreFullScreen = "fullScreen";
  /// Reduced motion, 1 on: no camera shake, short coin flights, a still guide hand.
  static constexpr const char* PreReducedMotion = "reducedMotion";
  /// Interface size, 0 small, 1 normal, 2 large; normal when absent.
  static constexpr const char* PreInterfaceSize = "interfaceSize";
  static constexpr const char* TotalMoney = "TotalMoney";
  static constexpr const char* ShowAppReview = "ShowAppReview";
  static constexpr const char* ShowAppReviewLevelCount = "ShowAppReviewLevelCount";
  static constexpr const char* LifeStr = "LifeStr";
  static constexpr const char* PlayerPref_CountDown = "PlayerPref_CountDown";
  static constexpr const char* Chan_Normal_Unlock1Str = "Chan_Normal_Unlock1Str";
  static constexpr const char* Chan_Hard_Unlock1Str = "Chan_Hard_Unlock1Str";
  static constexpr const char* Chan_Normal_LevelStateStr = "Chan_Normal_LevelStateStr";
  static constexpr const char* Chan_Hard_LevelStateStr = "Chan_Hard_LevelStateStr";
  static constexpr const char* Chan_Normal_LevelHighestStep = "Chan_Normal_LevelHighestStep";
  static constexpr const char* Chan_Hard_LevelHighestStep = "Chan_Hard_LevelHighestStep";
  static constexpr const char* Chan_Hard_LevelLeastTime = "Chan_Hard_LevelLeastTime";
  static constexpr const char* PlayerSpeedLevel = "PlayerSpeedLevel";
  static constexpr const char* PlayerCapacityLevel = "PlayerCapacityLevel";
  static constexpr const char* PlayerIncomeLevel = "PlayerIncomeLevel";
  static constexpr const char* PUnlock = "Unlock";
  static constexpr const char* PSonUnlock = "SonUnlock";
  static constexpr const char* PProcess = "Process";
  static constexpr const char* PreProcessID = "ProcessID";
  /// Best stars of a normal level (0..3), "LevelStars" + level; they only rise.
  static constexpr const char* LevelStarsStr = "LevelStars";
  /// The template a level past the shipped ones was won on, "LevelStarsTemplate" + level.
  static constexpr const char* LevelStarsTemplateStr = "LevelStarsTemplate";

  // Child and object names looked up in levels, plugs, sockets and panels.
  static constexpr const char* ObjPlugManager = "PlugManager";
  static constexpr const char* ObjPlugSocketManager = "PlugSocketManager";
  static constexpr const char* ObjPropParent = "PropParent";
  static constexpr const char* ObjSetCarmerRange = "SetCarmerRange";
  static constexpr const char* ObjPin = "Pin";
  static constexpr const char* ObjHole = "Hole";
  static constexpr const char* ObjPinFacade = "PinFacade";
  static constexpr const char* ObjElectric = "Electric";
  static constexpr const char* ObjBgmAudioSource = "BgmAudioSource";
  static constexpr const char* ObjEffectAudioSource = "EffectAudioSource";
  static constexpr const char* UpgradePanelCloseBtn = "UpgradePanelCloseBtn";
  static constexpr const char* ObjBtn = "Btn";
  static constexpr const char* ObjFillImg = "FillImg";
  static constexpr const char* ObjNeedMoney = "NeedMoney";
  static constexpr const char* ObjMAX = "MAX";

  // Object-pool keys: the template names the pools are asked for.
  static constexpr const char* PoolUIMoney = "UIMoney";
  static constexpr const char* PoolBrokenBrick = "BrokenBrick";
  static constexpr const char* PoolCoin = "Coin";
  static constexpr const char* PoolUICoin = "UICoin";
  static constexpr const char* PoolMoney = "Money";
  static constexpr const char* PoolUIFallMoney = "UIFallMoney";
  static constexpr const char* PoolSphere_Broken = "Sphere_Broken";
  static constexpr const char* PoolBloodExplosion = "BloodExplosion";
  static constexpr const char* PoolIceBroken = "IceBroken";

  // Tags.
  static constexpr const char* Player = "Player";
  static constexpr const char* Door = "Door";
  static constexpr const char* DoorGrass = "DoorGrass";
  static constexpr const char* Car = "Car";
  static constexpr const char* Plug = "Plug";

  // Engine layer numbers.
  static constexpr int LayerDefault = 0;
  static constexpr int LayerTransparentFX = 1;
  static constexpr int LayerIgnoreRaycast = 2;
  static constexpr int LayerGround = 3;
  static constexpr int LayerWater = 4;
  static constexpr int LayerUI = 5;
  static constexpr int LayerPlugPin = 6;
  static constexpr int LayerPlugSocket = 7;
  static constexpr int LayerPlugCollision = 8;
  static constexpr int LayerDetectionHeight = 9;

  // Level tips. TipsMoves holds the number of moves left as {n}.
  static constexpr const char* TipsOutOfMoves = "Out of moves!";
  static constexpr const char* TipsMoves = "{n} Moves";
  static constexpr const char* TipsTimeOut = "Time out!";

  // Sound names.
  static constexpr const char* SoundGetItem = "GetItem";
  static constexpr const char* SoundCoin = "coin";
  static constexpr const char* SoundEngine = "engine";
  static constexpr const char* SoundPickup = "pickup";
  static constexpr const char* SoundRecycle = "recycle";
  static constexpr const char* SoundSmash = "smash";
  static constexpr const char* SoundUpgrade = "upgrade";
  static constexpr const char* SoundGlassbreak = "glassbreak";

  // Animation parameters.
  static constexpr const char* Ani_Run = "Run";
  static constexpr const char* Ani_Idle = "Idle";
  static constexpr const char* Ani_Walk = "Walk";
  static constexpr const char* Ani_Fall = "Fall";

  // Interface names.
  static constexpr const char* UISettingBtn = "SettingBtn";
  static constexpr const char* UISound = "S-On-OFF";
  static constexpr const char* UIVibrator = "V-On-OFF";
  static constexpr const char* UIProcess = "Process";

  // Asset package of the player data.
  static constexpr const char* AB_PlayerData = "_data/playerdata.asset";

  // SDK mode names; each is its own name.
  static constexpr const char* SDKMeridianReal = "SDKMeridianReal";
  static constexpr const char* SDKMeridianDevelop = "SDKMeridianDevelop";
  static constexpr const char* SDKOspreyReal = "SDKOspreyReal";
  static constexpr const char* SDKAnalyticsReal = "SDKAnalyticsReal";
  static constexpr const char* SDKAnalyticsDevelop = "SDKAnalyticsDevelop";
  static constexpr const char* SDKMAXReal = "SDKMAXReal";
  static constexpr const char* SDKMAXDevelop = "SDKMAXDevelop";

  // Names of the broader template.
  static constexpr const char* GADefault_Enable = "Enable";
  static constexpr const char* GAEnable = "Enable";
  static constexpr const char* GADisable = "Disable";
  static constexpr const char* GAKeyAIWorker = "Worker";
  static constexpr const char* GAKeyOtherPrice = "OtherPrice";
  static constexpr const char* GAKeyAICornFarmer = "CornFarmer";
  static constexpr const char* GAProNavigationManager = "NavigationManager";
  static constexpr const char* Scene_Excessive = "ExcessiveScene";
  static constexpr const char* ObjWaitingArea = "WaitingArea";
  static constexpr const char* ObjWallParent = "WallParent";
  static constexpr const char* ObjEndLineParent = "EndLineParent";
  static constexpr const char* ObjWinWallParent = "WinWallParent";
  static constexpr const char* ObjCarGrid = "CarGrid";
  static constexpr const char* PIsEnable = "IsEnable";
  static constexpr const char* PCost = "Cost";
  static constexpr const char* PStep = "Step";
  static constexpr const char* PGA = "GA";
  static constexpr const char* PreCameraTarget = "CameraTarget";
  static constexpr const char* PreBeginnerGuidance = "BeginnerGuidance";
  static constexpr const char* PreData = "Data";
  static constexpr int AddParkingBtnFirstLevel = 9;
};

}  // namespace game
