/*
 * Runs a level's guide as a queue of steps whose front owns the hand. Init empties the queue for a
 * new level, steps add themselves in any order, and once the level's guideCount is reached they
 * are sorted and a short delay leads to the first NextStep. After that, each finished step is
 * passed to NextStep, which removes it and moves the hand on if it was the front one.
 */
#include "game/guide/GuideManager.h"

#include <algorithm>

#include "engine/tween/TweenEngine.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideStep.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"

namespace game {

namespace {

const LevelMessage* CurrentLevelMessage() {
  const LevelManager* levels = LevelManager::Instance();
  return levels ? levels->levelMessage.Get() : nullptr;
}

}  // namespace

void GuideManager::ShowTips(bool visible) {
  if (engine::Text* label = tips.Get()) label->GetNode().SetActive(visible);
}

void GuideManager::Init() {
  stepIndex = 0;
  guidSteps.clear();
  // A start still pending belongs to the level that is going away.
  pendingStart_.Kill();
  if (GuideHand* hand = guidHand.Get()) hand->GetNode().SetActive(false);
  ShowTips(false);
}

void GuideManager::AddStep(GuideStep* step) {
  if (!step) return;
  const bool known =
      std::any_of(guidSteps.begin(), guidSteps.end(),
                  [step](const engine::Ref<GuideStep>& s) { return s.Get() == step; });
  if (!known) guidSteps.emplace_back(step);
  const LevelMessage* level = CurrentLevelMessage();
  const int guideCount = level ? level->guideCount : 0;
  // The list holds at least this step, so a missing level, whose count is 0, returns here; `level`
  // is therefore not null below.
  if (static_cast<int>(guidSteps.size()) != guideCount) return;

  // The stable sort keeps steps with equal stepIndex in the order they joined.
  std::stable_sort(guidSteps.begin(), guidSteps.end(),
                   [](const engine::Ref<GuideStep>& a, const engine::Ref<GuideStep>& b) {
                     return (a ? a->stepIndex : 0) < (b ? b->stepIndex : 0);
                   });
  const std::string levelTips = level->tips;
  pendingStart_.Kill();
  // The tweened number is used by nothing else: it serves as a 0.2 second timer, and the shared
  // pointer keeps it alive for both callbacks.
  auto dummy = std::make_shared<float>(0.0f);
  engine::Ref<GuideManager> self(this);
  pendingStart_ =
      engine::TweenEngine::Of(*this)
          .To<float>([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 1.0f, 0.2f)
          .OnComplete([self, levelTips] {
            GuideManager* manager = self.Get();
            if (!manager) return;
            if (!levelTips.empty()) manager->SetTips(levelTips);
            manager->NextStep(nullptr);
          });
}

// Null starts the guide at the front step. With steps A, B, C, finishing B first only drops it and
// leaves the hand on A; finishing A then sends the hand to C.
void GuideManager::NextStep(GuideStep* guideStep) {
  // Steps whose plugs have gone no longer count.
  std::erase_if(guidSteps, [](const engine::Ref<GuideStep>& s) { return !s; });
  if (guidSteps.empty()) return;
  if (guideStep) {
    if (guidSteps.front().Get() != guideStep) {
      std::erase_if(guidSteps,
                    [guideStep](const engine::Ref<GuideStep>& s) { return s.Get() == guideStep; });
      return;
    }
    guidSteps.erase(guidSteps.begin());
    ShowTips(true);
    if (guidSteps.empty()) return;
  } else {
    ShowTips(true);
  }
  guidSteps.front()->SetHandPos();
}

void GuideManager::SetGuidHandActive(bool value) {
  // Pointer handlers call this on every press and release, so once the steps have run out a
  // release must not bring the hand or the tip back.
  if (guidSteps.empty()) return;
  const bool visible = value && static_cast<int>(guidSteps.size()) >= stepIndex;
  if (GuideHand* hand = guidHand.Get()) hand->GetNode().SetActive(visible);
  ShowTips(visible);
}

void GuideManager::Update() {
  // Whichever way the level was decided (the last plug, the skip prop), the hand stops there;
  // the tip stays until the next level is set up.
  if (GameManager::gameState != GameState::Completed) return;
  GuideHand* hand = guidHand.Get();
  if (hand && hand->GetNode().ActiveSelf()) hand->GetNode().SetActive(false);
}

void GuideManager::SetTips(const std::string& text) {
  if (engine::Text* label = tips.Get()) label->text = text;
}

}  // namespace game
