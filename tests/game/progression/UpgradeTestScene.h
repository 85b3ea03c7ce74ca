#pragma once
// A small scene for the player upgrade tests: a package folder with upgrade
// tables the test writes, the asset loader, a coin wallet that only keeps its
// balance, and the upgrade controller with one buy button per track, each
// with its bar, price and "MAX" labels.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../../engine/storage/TempDir.h"
#include "engine/assets/AssetPackageStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/common/AssetBundleLoader.h"
#include "game/progression/CreatePlayerData.h"
#include "game/demo/UpgradeBtnBase.h"
#include "game/demo/UpgradeController.h"
#include "support/StandardTestEngine.h"

namespace upgradetest {

/// The real wallet without its debug key, so balance changes are announced as in play.
class QuietWallet : public game::CoinManager {
  COMPONENT_TYPE(QuietWallet)
 public:
  void Update() override {}
};

/// Speed: 1500 then 500 coins, three levels; capacity: one level; income: a free first level.
inline const char* kTables = R"({
  "PlayerSpeedDatas": [{"NeedMoney": 1500, "Value": 1.0}, {"NeedMoney": 500, "Value": 2.0},
                       {"NeedMoney": 0, "Value": 3.0}],
  "PlayerCapacityDatas": [{"NeedMoney": 0, "Value": 5.0}],
  "PlayerIncomeDatas": [{"NeedMoney": 0, "Value": 1.0}, {"NeedMoney": 100, "Value": 2.0}]
})";

struct Widgets {
  game::UpgradeBtnBase* button = nullptr;
  engine::Button* btn = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* price = nullptr;
  engine::Text* max = nullptr;
};

class UpgradeTestScene {
 public:
  storage_test::TempDir dir;
  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  QuietWallet* wallet = nullptr;
  game::UpgradeController* controller = nullptr;
  Widgets speed, capacity, income;

  /// `tables` null: no player data package at all. `prefs` non-empty: a prefs file.
  explicit UpgradeTestScene(const char* tables = kTables, const std::filesystem::path& prefs = {}) {
    if (!prefs.empty()) engine.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(prefs));
    game::CreatePlayerData::RegisterPackageKind();
    Write("StreamingAssets", R"({"assets": {"AssetBundleManifest": {"kind": "manifest",
        "data": {"packages": {"_data/playerdata.asset": []}}}}})");
    if (tables)
      Write("_data/playerdata.asset",
            std::string(R"({"assets": {"PlayerData": {"kind": "playerdata", "data": )") + tables +
                "}}}");
    engine.AddService<engine::AssetPackageStore>(
        std::make_unique<engine::AssetPackageStore>(dir.Path()));

    auto managers = engine::Node::CreateDetached("Managers");
    managers->AddComponent<game::AssetBundleLoader>();
    wallet = managers->AddComponent<QuietWallet>();
    engine.GetScene().AddRoot(std::move(managers));

    auto upgrades = engine::Node::CreateDetached("Upgrades");
    controller = upgrades->AddComponent<game::UpgradeController>();
    speed = AddButton(*upgrades, "SpeedUpgrade", game::UpgradeType::PlayerSpeed);
    capacity = AddButton(*upgrades, "CapacityUpgrade", game::UpgradeType::PlayerCapacity);
    income = AddButton(*upgrades, "IncomeUpgrade", game::UpgradeType::PlayerIncome);
    engine.GetScene().AddRoot(std::move(upgrades));
  }

  /// Runs frames of 0.02 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }

  /// Whether a label's node is shown.
  static bool Shown(const engine::Text* label) { return label->GetNode().ActiveSelf(); }

 private:
  void Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  static Widgets AddButton(engine::Node& parent, const std::string& name, game::UpgradeType type) {
    Widgets w;
    engine::Node* node = parent.CreateChild(name);
    w.button = node->AddComponent<game::UpgradeBtnBase>();
    w.button->m_UpgradeType = type;
    engine::Node* btn = node->CreateChild("Btn");
    btn->AddComponent<engine::Image>();
    w.btn = btn->AddComponent<engine::Button>();
    w.fill = node->CreateChild("FillImg")->AddComponent<engine::Image>();
    w.price = btn->CreateChild("NeedMoney")->AddComponent<engine::Text>();
    w.max = btn->CreateChild("MAX")->AddComponent<engine::Text>();
    return w;
  }
};

}  // namespace upgradetest
