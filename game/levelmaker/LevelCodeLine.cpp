/*
 * Keeps a text label in step with the level manager's made-level code, checking when enabled and
 * again on every update. The label goes blank when there is no manager or the code is empty.
 */
#include "game/levelmaker/LevelCodeLine.h"

#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

namespace game {

std::string LevelCodeLine::LineFor(const std::string& code) {
  return code.empty() ? std::string() : "Level code " + code;
}

void LevelCodeLine::OnEnable() {
  Refresh();
}

void LevelCodeLine::Update() {
  Refresh();
}

void LevelCodeLine::Refresh() {
  engine::Text* text = label.Get();
  if (!text) return;
  const LevelManager* levels = LevelManager::Instance();
  const std::string line = LineFor(levels ? levels->MadeLevelCode() : std::string());
  // Only a change is written: a still panel stays still.
  if (text->text != line) text->text = line;
}

}  // namespace game
