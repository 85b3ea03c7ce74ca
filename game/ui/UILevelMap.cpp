/*
 * Builds the level map from stored progress and turns a pick into a replay or a return to the
 * player's own level. Awake finds the parts and wires the buttons; LShow calls Rebuild, which gets
 * a node per level from EntryFor, paints it and scrolls to the player's level. Nodes stay in
 * entries_ between openings, so later rebuilds only update and hide them.
 */
#include "game/ui/UILevelMap.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/LevelTypeEvent.h"
#include "game/levels/LevelManager.h"
#include "game/records/LevelRecords.h"
#include "game/records/StarRule.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {

// A won level's entry, the player's own level's entry, a star lit and a star not won.
const engine::Color kWonColor{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kCurrentColor{1.0f, 0.62f, 0.26f, 1.0f};
const engine::Color kLitStar{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kUnlitStar{0.45f, 0.4f, 0.35f, 0.35f};

}  // namespace

void UILevelMap::Awake() {
  BaseUIManager::Awake();
  const engine::Node& root = GetNode();
  // Reports a missing child by path and returns null, so the rest of Awake can go on with the
  // parts it has.
  auto find = [&root](const char* path) {
    engine::Node* node = root.Find(path);
    if (!node)
      engine::Log::Error("UILevelMap on \"" + root.Path() + "\": no child \"" + path +
                         "\"; add it to the map's tree");
    return node;
  };
  if (engine::Node* node = find("Top/CloseBtn")) closeBtn_ = node->GetComponent<engine::Button>();
  if (engine::Node* node = find("Body")) scroll_ = node->GetComponent<engine::ScrollRect>();
  content_ = find("Body/Viewport/Content");
  entry_ = find("Entry");
  // The template is only a source for copies; Rebuild switches on the copies it lists.
  if (entry_) entry_->SetActive(false);
  if (closeBtn_) closeBtn_->onClick.AddListener(*this, [this] { Close(); });
  if (openBtn) {
    openBtn->onClick.AddListener(*this, [this] { Open(); });
    // The map belongs to the normal sequence: leaving a challenge or boss level through it
    // would skip that level's own end, so the button shows with normal levels only.
    const engine::Ref<engine::Button> button = openBtn;
    engine::EventBus::Of(*this).Register<LevelTypeEvent>(
        [button](LevelTypeEvent& type) {
          if (button) button->GetNode().SetActive(type.type == LevelType::NormaLevel);
        },
        *this);
  }
  // The scene holds the map active so that this wiring runs at load; it starts closed.
  Hide();
}

void UILevelMap::Open() {
  UiSounds::Click();
  Show();
}

void UILevelMap::Close() {
  UiSounds::Click();
  Hide();
}

bool UILevelMap::Back() {
  // A closed map leaves Escape unhandled and makes no click.
  if (!ShowIng) return false;
  Close();
  return true;
}

void UILevelMap::LShow() {
  BaseUIManager::LShow();
  Rebuild();
}

// Returns the node for a level, making it on first use, or null when the template, the content
// node or the engine is missing. Levels start at 1: level 1 uses slot 0, while 0 would wrap round
// to a huge index.
engine::Node* UILevelMap::EntryFor(int level) {
  const auto index = static_cast<std::size_t>(level - 1);
  if (index < entries_.size() && entries_[index]) return entries_[index].Get();
  engine::Engine* running = GetNode().GetEngine();
  if (!running || !entry_ || !content_) return nullptr;
  engine::Node* copy = running->Instantiate(*entry_, content_.Get());
  copy->SetName("Level" + std::to_string(level));
  // The listener keeps this level number for good, so a node must never move to another slot.
  if (auto* button = copy->GetComponent<engine::Button>())
    button->onClick.AddListener(*this, [this, level] { Pick(level); });
  // Grows to just reach the slot; slots skipped on the way hold null, which the other loops check
  // for.
  if (entries_.size() <= index) entries_.resize(index + 1);
  entries_[index] = copy;
  return copy;
}

void UILevelMap::Rebuild() {
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    engine::Log::Error("UILevelMap: no LevelManager is live; the map lists nothing");
    return;
  }
  const int own = levels->PlayerLevelNum();
  // Levels below the highest reached are won; the player's own may be the highest itself.
  const int highest = DataStorage::GetIntInRange(NameCode::PlayerPref_NormalMaxLevel, 1, 1,
                                                 LevelManager::kMostLevelNum);
  // With own 5 and highest 5 the map lists 1 to 5, of which 1 to 4 are won. With own 5 and highest
  // 8 it lists 1 to 7, and 6 and 7 count as won too.
  listed_ = std::max(own, highest - 1);
  for (int level = 1; level <= listed_; ++level) {
    engine::Node* entry = EntryFor(level);
    if (!entry) return;
    entry->SetActive(true);
    const bool won = level < highest && level != own;
    if (auto* image = entry->GetComponent<engine::Image>())
      image->SetColor(level == own ? kCurrentColor : kWonColor);
    if (engine::Node* label = entry->Find("Number"))
      if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(level);
    // Stars are looked up only for won levels; the row is hidden for the player's own.
    const int best = won ? LevelRecords::BestStars(level) : 0;
    engine::Node* row = entry->Find("Stars");
    if (row) row->SetActive(won);
    for (int star = 1; row && star <= StarRule::kMostStars; ++star)
      if (engine::Node* node = row->Find("Star" + std::to_string(star)))
        if (auto* image = node->GetComponent<engine::Image>())
          image->SetColor(star <= best ? kLitStar : kUnlitStar);
  }
  // Hides nodes left from a longer list: with 7 nodes and 5 listed, slots 5 and 6, which are
  // levels 6 and 7, go dark.
  for (std::size_t i = static_cast<std::size_t>(listed_); i < entries_.size(); ++i)
    if (entries_[i]) entries_[i]->SetActive(false);
  ScrollTo(own);
}

// Sizes the content for listed_ entries and centres the row of the given level as far as the ends
// allow. Rebuild must set listed_ first.
void UILevelMap::ScrollTo(int level) {
  // The content grows with the list; the player's own level is brought into view.
  auto* grid = content_ ? content_->GetComponent<engine::GridLayoutGroup>() : nullptr;
  auto* box = content_ ? content_->GetComponent<engine::RectTransform>() : nullptr;
  if (!grid || !box || !scroll_) return;
  const int columns = std::max(1, grid->constraintCount);
  // Rounds up so that a part-filled row counts: 12 entries in 5 columns give (12 + 4) / 5 = 3
  // rows.
  const int rows = (listed_ + columns - 1) / columns;
  const float rowHeight = grid->cellSize.y + grid->spacing.y;
  const float viewHeight = scroll_->viewport ? scroll_->viewport->Size().y : 0.0f;
  // The last row has no gap below it, so one spacing comes off. Cells of 100, spacing 10 and
  // padding 10 at both ends give 20 + 3 * 110 - 10 = 340.
  const float height =
      std::max(viewHeight, grid->padding.top + grid->padding.bottom +
                               static_cast<float>(rows) * rowHeight - grid->spacing.y);
  box->SetSizeDelta({box->SizeDelta().x, height});
  const float travel = height - viewHeight;
  // Content no taller than the view cannot scroll, and the division below would be by zero.
  if (travel <= 0.0f) return;
  const float rowTop = grid->padding.top + static_cast<float>((level - 1) / columns) * rowHeight;
  // With a view of 200 and travel of 140, level 7 lies in row 1 with its top at 120, so fromTop is
  // 120 - 45 = 75 and the position about 0.46. Level 1 would give -35, clamped to 0, the very top.
  const float fromTop = std::clamp(rowTop - 0.5f * (viewHeight - rowHeight), 0.0f, travel);
  scroll_->SetVerticalNormalizedPosition(1.0f - fromTop / travel);
}

void UILevelMap::Pick(int level) {
  UiSounds::Click();
  LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  Hide();
  // The player's own level is no replay, so picking it ends a running one instead.
  if (level == levels->PlayerLevelNum()) {
    levels->EndReplay();
    return;
  }
  levels->ReplayLevel(level);
}

}  // namespace game
