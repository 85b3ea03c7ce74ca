#pragma once
// Small shared helpers the game calls instead of repeating scene-graph, input,
// timing and formatting code: the coin-amount formatter, the pointer-drag test
// of the plugs, time-scale switches, rich-text tags, symbol arithmetic, particle
// shortcuts and a few transform shortcuts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"

namespace game {

enum class CalculateType { Multiply = 2, Divide = 3 };

class ExtendTools {
 public:
  /// Short thousands form: 999 -> "999", 1500 -> "1.5K", 2.5e6 -> "2.5M". The
  /// suffix is chosen before rounding (999999 -> "1000K"); halves round to even;
  /// the decimal separator is always a point.
  static std::string ConvertToKMGString(float data, int decimalPlaces = 2);

  /// Calls the action after `delayedTimer` seconds, `loopTimes` times in a row
  /// (-1: until killed). Bound to no node: it fires even after the caller is gone.
  static void TweenForDelay(engine::Engine& engine, float delayedTimer, int loopTimes,
                            const std::function<void()>& action);
  /// Calls the action once after `delayedTimer` seconds.
  static void TweenForDelay(engine::Engine& engine, float delayedTimer,
                            const std::function<void()>& action) {
    TweenForDelay(engine, delayedTimer, 1, action);
  }

  /// True when the pointer moved right or up since the last frame.
  static bool CheckMouseDrag(const engine::Engine& engine);

  /// Integer arithmetic by "+", "-", "×" or "÷"; any other symbol yields value.
  static int CalculateBySymbol(int value, std::string_view operatorType, int value2);
  /// Multiply or divide; any other type yields value.
  static int CalculateBySymbol(int value, CalculateType calculateType, int value2);

  /// Slow motion: time scale and physics step times 0.12.
  static void BulletTime(engine::Engine& engine);
  /// Time scale 1 and a physics step of 0.02 s.
  static void NormalTime(engine::Engine& engine);
  /// Stops scaled time and the physics steps.
  static void StopTime(engine::Engine& engine);

  /// Logs "key:value".
  static void Log(const std::string& value, std::string_view key);
  static void Log(int value, std::string_view key);
  static void Log(float value, std::string_view key);
  /// Logs "<node name>:value".
  static void Log(const engine::Node& node, std::string_view value);

  /// "<tag>text</tag>".
  static std::string AddTag(std::string_view text, std::string_view tagName);
  /// "<tag=\"value\">text</tag>".
  static std::string AddTag(std::string_view text, std::string_view tagName,
                            std::string_view value1);
  static std::string AddBoldTag(std::string_view text) { return AddTag(text, "b"); }
  static std::string AddItalicTag(std::string_view text) { return AddTag(text, "i"); }
  static std::string AddSizeTag(std::string_view text, int size);
  static std::string AddColorTag(std::string_view text, std::string_view colorName);

  /// `count` points scattered around `center` in the x-z plane, one quadrant after another.
  static std::vector<engine::Vec3> RandomPointInCircle(engine::Engine& engine, int count,
                                                       float radius, const engine::Vec3& center);

  /// Re-parents the node, then zero local position, identity rotation, unit scale.
  static void LocalTranReset(engine::Node& node, engine::Node* parent);
  /// Re-parents the node, then the given local scale, zero position, identity rotation.
  static void LocalTranReset(engine::Node& node, const engine::Vec3& scale, engine::Node* parent);

  /// Plays the system, then calls the action; does nothing at all when it already plays.
  static void SelfPlay(engine::ParticleSystem& particleSystem,
                       const std::function<void()>& action = {});
  /// Stops the system unless it is stopped already.
  static void SelfStop(engine::ParticleSystem& particleSystem);

  /// Calls back when the key went down this frame.
  static void KeyDownTest(const engine::Engine& engine, engine::KeyCode code,
                          const std::function<void()>& callback);

  /// A position turned by `angle` degrees about `axis` through `center`.
  static engine::Vec3 RotateRound(const engine::Vec3& position, const engine::Vec3& center,
                                  const engine::Vec3& axis, float angle);
};

}  // namespace game
