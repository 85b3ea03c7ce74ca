/*
 * Ties one upgrade track's level and value table, both fetched from UpgradeController in Awake, to
 * a buy button. EntryAtLevel is the shared gate: Upgrade, OnClick and RefreshUI go through it and
 * take null to mean there is nothing to work with. A purchase writes the new level, whose change
 * callback from Start runs Upgrade and so the listeners; then the coins are taken and the widgets
 * redrawn. UpdateAllUIEvent brings further redraws while the button is enabled.
 */
#include "game/demo/UpgradeBtnBase.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/common/ExtendTools.h"
#include "game/common/NameCode.h"
#include "game/common/SearchUtils.h"
#include "game/core/UpdateAllUIEvent.h"
#include "game/demo/UpgradeController.h"

namespace game {

namespace {

// Default stream formatting: up to six significant digits without trailing zeros, so 1.50f gives
// "1.5".
std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What the price label shows while the track's tables are missing.
constexpr std::string_view kUnavailable = "Not available";

void ShowLabel(const engine::Ref<engine::Text>& label, bool shown) {
  if (label) label->GetNode().SetActive(shown);
}

}  // namespace

void UpgradeBtnBase::Awake() {
  const engine::Node& node = GetNode();
  m_Btn = SearchUtils::LFirstOrDefault<engine::Button>(node, NameCode::ObjBtn, true);
  m_FillImage = SearchUtils::LFirstOrDefault<engine::Image>(node, NameCode::ObjFillImg, true);
  m_NeedMoneyText = SearchUtils::LFirstOrDefault<engine::Text>(node, NameCode::ObjNeedMoney, true);
  m_MaxText = SearchUtils::LFirstOrDefault<engine::Text>(node, NameCode::ObjMAX, true);

  const UpgradeController* controller = UpgradeController::Instance();
  // m_Level points at the shared live value, while m_DataMessages is this button's own copy of the
  // table as it stands now.
  if (controller) {
    m_Level = controller->GetLevel(m_UpgradeKind, m_UpgradeType);
    m_DataMessages = controller->GetDataMessage(m_UpgradeKind, m_UpgradeType);
  }
  if (!m_Level) engine::Log::Error(UpgradeTypeName(m_UpgradeType) + "获取等级数据为空！");
  if (!m_DataMessages) engine::Log::Error(UpgradeTypeName(m_UpgradeType) + "获取数据为空！");
  ListenForRefresh();
}

void UpgradeBtnBase::ListenForRefresh() {
  // Awake and OnEnable both call this; the id test makes the second call do nothing, so one event
  // does not refresh twice.
  if (refreshSubscription_ != engine::kNoSubscription) return;
  engine::EventBus* bus = engine::EventBus::FindOf(*this);
  if (!bus) return;
  refreshSubscription_ = bus->Register<UpdateAllUIEvent>(
      [this](UpdateAllUIEvent& record) { UpdateUI(record); }, *this);
}

void UpgradeBtnBase::Start() {
  ShowLabel(m_MaxText, false);
  // A second binding would buy two levels with one press, hence the flag.
  if (m_Btn && !clickBound_) {
    m_Btn->onClick.AddListener(*this, [this] { OnClick(); });
    clickBound_ = true;
  }
  // The registration covers later changes; the direct call below passes on the level as it stands
  // now.
  if (m_Level) m_Level->Register([this](const int&) { Upgrade(); }, *this);
  Upgrade();
  RefreshUI();
}

void UpgradeBtnBase::OnEnable() {
  ListenForRefresh();
  Upgrade();
  RefreshUI();
}

void UpgradeBtnBase::OnDisable() {
  if (refreshSubscription_ != engine::kNoSubscription) {
    if (engine::EventBus* bus = engine::EventBus::FindOf(*this))
      bus->Unregister(refreshSubscription_);
    // Reset even when the bus is gone, otherwise ListenForRefresh would take the old id for a live
    // one and never register again.
    refreshSubscription_ = engine::kNoSubscription;
  }
  // Listeners have to be added again after each hide, since showing the button does not bring them
  // back.
  UpgradeAction.clear();
}

const DataMessage* UpgradeBtnBase::EntryAtLevel() const {
  if (!m_Level || !m_DataMessages || m_DataMessages->empty()) return nullptr;
  const int last = static_cast<int>(m_DataMessages->size()) - 1;
  // With 5 entries a stored level of 7 reads entry 4, and -1 reads entry 0. The pointer leads into
  // m_DataMessages, so it holds only while that list is unchanged.
  return &(*m_DataMessages)[static_cast<std::size_t>(std::clamp(m_Level->Value(), 0, last))];
}

float UpgradeBtnBase::Balance() {
  const CoinManager* wallet = CoinManager::Instance();
  // Without a wallet the balance counts as 0, so only an entry whose price is 0 or less can be
  // bought.
  return wallet ? wallet->Coin() : 0.0f;
}

void UpgradeBtnBase::AddListener(std::function<void(float)> action) {
  // Upgrade calls the whole list, so earlier listeners receive the current value again too. An
  // empty function is not stored.
  if (action) UpgradeAction.push_back(std::move(action));
  Upgrade();
}

void UpgradeBtnBase::ClearData() {
  if (m_Level) m_Level->SetValue(0);
  RefreshUI();
}

void UpgradeBtnBase::Upgrade() {
  const DataMessage* entry = EntryAtLevel();
  if (!entry) return;
  const float value = entry->Value;
  // A copy: a listener may add or drop listeners.
  const auto actions = UpgradeAction;
  for (const auto& action : actions) action(value);
  engine::Log::Info("更新" + UpgradeTypeName(m_UpgradeType) + "   数据 = " + FloatText(value));
}

void UpgradeBtnBase::OnClick() {
  const DataMessage* entry = EntryAtLevel();
  if (!entry) return;
  const int level = m_Level->Value();
  // Uses the unclamped level, so one past the list also counts as last. With 5 entries, levels 0
  // to 3 can still be raised.
  const bool atLast = level >= static_cast<int>(m_DataMessages->size()) - 1;
  // Price and balance are read before the level changes: going from level 2 to 3 costs entry 2's
  // NeedMoney, and a balance of 120 with a price of 50 leaves 70.
  const int needMoney = entry->NeedMoney;
  const float balance = Balance();
  // A refused click still redraws, so a button that looked affordable on an old balance is
  // corrected.
  if (atLast || balance < static_cast<float>(needMoney)) {
    RefreshUI();
    return;
  }
  m_Level->SetValue(level + 1);
  if (CoinManager* wallet = CoinManager::Instance())
    wallet->Coin(balance - static_cast<float>(needMoney));
  RefreshUI();
}

void UpgradeBtnBase::UpdateUI(UpdateAllUIEvent& /*record*/) {
  RefreshUI();
}

void UpgradeBtnBase::RefreshUI() {
  const DataMessage* entry = EntryAtLevel();
  if (!entry) {
    // Without the track's tables there is no price to pay and nothing to buy: the button
    // says so instead of taking presses that do nothing.
    if (m_Btn) m_Btn->SetInteractable(false);
    if (m_NeedMoneyText) m_NeedMoneyText->text = std::string(kUnavailable);
    ShowLabel(m_NeedMoneyText, true);
    ShowLabel(m_MaxText, false);
    return;
  }
  const int entries = static_cast<int>(m_DataMessages->size());
  const int level = std::clamp(m_Level->Value(), 0, entries - 1);
  // With 5 entries, level 2 fills 2 / 4 = 0.5 and level 4 fills 1. A single entry would divide by
  // zero, so it takes the fixed 1.
  if (m_FillImage)
    m_FillImage->SetFillAmount(
        entries > 1 ? static_cast<float>(level) / static_cast<float>(entries - 1) : 1.0f);
  if (m_NeedMoneyText)
    m_NeedMoneyText->text = ExtendTools::ConvertToKMGString(static_cast<float>(entry->NeedMoney));
  if (level < entries - 1) {
    // Reflects the balance at this moment only; coins gained elsewhere show at the next refresh.
    if (m_Btn) m_Btn->SetInteractable(Balance() >= static_cast<float>(entry->NeedMoney));
    ShowLabel(m_NeedMoneyText, true);
    ShowLabel(m_MaxText, false);
  } else {
    ShowLabel(m_NeedMoneyText, false);
    ShowLabel(m_MaxText, true);
    if (m_Btn) m_Btn->SetInteractable(false);
  }
}

}  // namespace game
