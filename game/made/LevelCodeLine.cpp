#include "game/made/LevelCodeLine.h"

#include "engine/core/Node.h"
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
  // Only a change is written: a still panel stays still. Without a code the line's node is
  // hidden, so a listed level's panel is as it always was.
  if (text->text != line) text->text = line;
  engine::Node& node = text->GetNode();
  if (node.ActiveSelf() == line.empty()) node.SetActive(!line.empty());
}

}  // namespace game
