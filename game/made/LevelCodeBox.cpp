#include "game/made/LevelCodeBox.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/made/LevelCodePlayer.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

std::string LevelCodeBox::ReasonFor(const LevelCodeReading& reading) {
  // Whole sentences, one per case, so every language can say each its own way; the code
  // itself is in the field above the line.
  switch (reading.kind) {
    case LevelCodeProblem::Empty:
      return "Type a level code first";
    case LevelCodeProblem::WrongLength:
      return engine::TextFormat::Fill("A level code has 10 characters;\nthis one has {n}",
                                      {{"n", std::to_string(reading.characters)}});
    case LevelCodeProblem::BadCharacter:
      return "This code holds a character\nno level code has";
    case LevelCodeProblem::FailedCheck:
      return "This code does not check out:\na character is typed wrong\nor two are swapped";
    case LevelCodeProblem::NoLevel:
      return "This code names no level";
    case LevelCodeProblem::NewerGenerator:
      return "This code comes from a newer game:\nupdate the game to play it";
    case LevelCodeProblem::None:
      break;
  }
  return "This code's level cannot be made:\ntry another code";
}

void LevelCodeBox::Awake() {
  BaseUIManager::Awake();
  if (openBtn) openBtn->onClick.AddListener(*this, [this] { Open(); });
  if (playBtn)
    playBtn->onClick.AddListener(*this, [this] {
      UiSounds::Click();
      Submit();
    });
  if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { Close(); });
  if (engine::InputField* input = field.Get()) {
    input->onSubmit.AddListener(*this, [this](const std::string&) { Submit(); });
    // The reason is about the code as it was; a change of it clears the line.
    input->onValueChanged.AddListener(*this, [this](const std::string&) { ShowReason(""); });
  }
  // The scene holds the box active so that this wiring runs at load; it starts closed.
  Hide();
}

void LevelCodeBox::Open() {
  UiSounds::Click();
  ShowReason("");
  Show();
  if (engine::InputField* input = field.Get()) input->Focus();
}

void LevelCodeBox::Close() {
  UiSounds::Click();
  Hide();
}

bool LevelCodeBox::Back() {
  if (!ShowIng) return false;
  Close();
  return true;
}

void LevelCodeBox::ShowReason(const std::string& reason) {
  engine::Text* line = reasonText.Get();
  if (line && line->text != reason) line->text = reason;
}

bool LevelCodeBox::Submit() {
  engine::Engine* running = GetEngine();
  engine::InputField* input = field.Get();
  if (!running || !input) return false;
  const std::string code = input->GetText();
  std::string problem;
  LevelCodeReading reading;
  if (!LevelCodePlayer::Play(*running, code, problem, reading)) {
    engine::Log::Info("LevelCodeBox: the code is not played: " + problem);
    ShowReason(ReasonFor(reading));
    return false;
  }
  input->SetTextWithoutNotify("");
  ShowReason("");
  Hide();
  if (UILevelMap* map = UIManager::GetPanel<UILevelMap>()) map->Hide();
  return true;
}

}  // namespace game
