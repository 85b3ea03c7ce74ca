/*
 * Fills a level's result record, pulling the remaining time through one process-wide function slot
 * that the constructor and the static reader share.
 */
#include "game/core/LevelEndInfo.h"

#include <utility>

namespace game {

namespace {
// Built on first use, so installing or reading a provider works even while another source file's
// statics are still being initialized.
std::function<float()>& RemainTimeProvider() {
  static std::function<float()> provider;
  return provider;
}
}  // namespace

LevelEndInfo::LevelEndInfo(LevelType type, std::int32_t level, bool won, std::int32_t stepsLeft,
                           float /*ignoredRemainTime*/, std::int32_t stepsUsed, float timeUsed,
                           std::int32_t stars)
    : levelType(type),
      levelNum(level),
      isWin(won),
      remainStep(stepsLeft),
      remainTime(CurrentRemainTime()),
      usedStep(stepsUsed),
      usedTime(timeUsed),
      starNum(stars) {}

void LevelEndInfo::SetRemainTimeProvider(std::function<float()> provider) {
  RemainTimeProvider() = std::move(provider);
}

float LevelEndInfo::CurrentRemainTime() {
  const auto& provider = RemainTimeProvider();
  return provider ? provider() : 0.0f;
}

}  // namespace game
