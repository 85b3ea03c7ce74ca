/*
 * A set of helpers without a common flow: number formatting, tween delays, saturating arithmetic,
 * time scaling, logging, rich text tags and small node, particle and vector operations. Those that
 * need engine services take the engine as a parameter and change it directly, so time changes last
 * until another call replaces them. Number text goes through one shortest-form routine, and tagged
 * text through the two AddTag overloads. Callbacks may be empty; they are tested before being
 * called.
 */
#include "game/common/ExtendTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {

// Rounds to `digits` decimals, halves to the even neighbour, in double precision.
double RoundHalfEven(double value, int digits) {
  // A negative count is treated as 0, so 2.5 gives 2 and 3.5 gives 4.
  if (digits < 0) digits = 0;
  // A double carries only about 15 to 17 significant digits, so rounding beyond 15 decimals is
  // skipped.
  if (digits > 15) return value;
  const double power = std::pow(10.0, digits);
  const double scaled = value * power;
  // Catches infinity and NaN, and also a large value that overflowed when multiplied; the input is
  // returned unrounded.
  if (!std::isfinite(scaled)) return value;
  return std::nearbyint(scaled) / power;  // the default rounding mode is to-nearest-even
}

// Shortest text that reads back as the same double; no trailing zeros.
std::string ShortestNumber(double value) {
  // Ample room: the shortest form of a double takes at most 24 characters. to_chars writes no
  // terminator, so the text is cut at result.ptr.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Exponents are shown with a capital letter: 1e+20 becomes 1E+20.
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// Widening comes first, so the digits are those needed for the double: 0.1f is written as
// 0.10000000149011612.
std::string FloatText(float value) {
  return ShortestNumber(static_cast<double>(value));
}

}  // namespace

// The unit follows the magnitude and the sign is kept: 1500 gives "1.5K" and -2500000 gives
// "-2.5M" at one decimal. Each limit belongs to the larger unit, so exactly 1000 is "1K". The unit
// is chosen before rounding.
std::string ExtendTools::ConvertToKMGString(float data, int decimalPlaces) {
  const double a = std::abs(static_cast<double>(data));
  double value = data;
  const char* suffix = "";
  if (a < 1000.0) {
    value = data;
  } else if (a < 1000.0 * 1000.0) {
    value = static_cast<double>(data / 1000.0f);  // single precision, as the counter always did
    suffix = "K";
  } else if (a < 1e9) {
    value = static_cast<double>(data) / 1e6;
    suffix = "M";
  } else if (a < 1e12) {
    value = static_cast<double>(data) / 1e9;
    suffix = "G";
  } else {
    value = static_cast<double>(data) / 1e12;
    suffix = "T";
  }
  return ShortestNumber(RoundHalfEven(value, decimalPlaces)) + suffix;
}

// Tweens a counter to 1 over `delayedTimer` seconds and calls the action each time a loop
// completes, so `loopTimes` sets how often it fires.
void ExtendTools::TweenForDelay(engine::Engine& engine, float delayedTimer, int loopTimes,
                                const std::function<void()>& action) {
  // A counter nobody reads: the tween is only a clock with loops.
  static float counter = 0.0f;
  // An earlier run leaves the counter at some other value, up to 1, so it is set back before the
  // new tween is built.
  counter = 0.0f;
  engine.Service<engine::TweenEngine>()
      .To<float>([] { return counter; }, [](float v) { counter = v; }, 1.0f, delayedTimer)
      .SetLoops(loopTimes)
      .OnStepComplete([action] {
        if (action) action();
      });
}

bool ExtendTools::CheckMouseDrag(const engine::Engine& engine) {
  const auto& input = engine.input;
  return input.GetAxis("Mouse X") > 0.0f || input.GetAxis("Mouse Y") > 0.0f;
}

namespace {

// Integer results past the int range stop at its ends: an overflow is undefined in
// C++ (a trap under the sanitizers), and no caller wants a wrapped sign.
int Saturated(std::int64_t exact) {
  // For example, 2000000000 + 2000000000 comes out as 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(exact, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

// An operator other than the four compared here returns `value` unchanged.
int ExtendTools::CalculateBySymbol(int value, std::string_view operatorType, int value2) {
  // Widened before calculating: the product of two ints always fits in 64 bits, so only Saturated
  // has to deal with the int limits.
  const std::int64_t a = value, b = value2;
  if (operatorType == "+") return Saturated(a + b);
  if (operatorType == "-") return Saturated(a - b);
  if (operatorType == "×") return Saturated(a * b);
  // Delegated so that the rules for divisors 0 and -1 stay in one place.
  if (operatorType == "÷") return CalculateBySymbol(value, CalculateType::Divide, value2);
  return value;
}

int ExtendTools::CalculateBySymbol(int value, CalculateType calculateType, int value2) {
  switch (calculateType) {
    case CalculateType::Multiply:
      return Saturated(std::int64_t{value} * value2);
    case CalculateType::Divide:
      // Dividing by zero is defined here to give 0.
      if (value2 == 0) return 0;
      // INT_MIN / -1 traps, and so would -INT_MIN: the negation is taken in 64 bits.
      if (value2 == -1) return Saturated(-std::int64_t{value});
      // Integer division drops the fraction towards zero: -7 / 2 is -3.
      return value / value2;
  }
  return value;
}

// Scales both values by the same factor, so the number of fixed steps per real second is kept:
// from 1 and 0.02 they become 0.12 and 0.0024, still 50 steps. It works on the current values, so
// a second call slows time further, to 0.0144.
void ExtendTools::BulletTime(engine::Engine& engine) {
  auto& time = engine.time;
  time.SetTimeScale(time.TimeScale() * 0.12f);
  time.SetFixedDeltaTime(time.FixedDeltaTime() * 0.12f);
}

// Writes absolute values, so one call undoes any number of BulletTime calls and also StopTime.
void ExtendTools::NormalTime(engine::Engine& engine) {
  auto& time = engine.time;
  time.SetTimeScale(1.0f);
  time.SetFixedDeltaTime(0.02f);
}

// BulletTime cannot restart time from here, since it multiplies zero; NormalTime can.
void ExtendTools::StopTime(engine::Engine& engine) {
  auto& time = engine.time;
  time.SetTimeScale(0.0f);
  time.SetFixedDeltaTime(0.0f);
}

void ExtendTools::Log(const std::string& value, std::string_view key) {
  engine::Log::Info(std::string(key) + ":" + value);
}

void ExtendTools::Log(int value, std::string_view key) {
  engine::Log::Info(std::string(key) + ":" + std::to_string(value));
}

void ExtendTools::Log(float value, std::string_view key) {
  engine::Log::Info(std::string(key) + ":" + FloatText(value));
}

// Here the node's name takes the place of the key, in front of the colon.
void ExtendTools::Log(const engine::Node& node, std::string_view value) {
  engine::Log::Info(node.Name() + ":" + std::string(value));
}

// The tags are appended piece by piece: `"<" + std::string(...)` makes GCC 12 at -O2 warn
// falsely about the copy inside that operator (-Wstringop-overflow).
std::string ExtendTools::AddTag(std::string_view text, std::string_view tagName) {
  std::string out;
  out.append("<").append(tagName).append(">").append(text);
  return out.append("</").append(tagName).append(">");
}

// The value goes in double quotes into the opening tag only; the closing tag carries just the
// name.
std::string ExtendTools::AddTag(std::string_view text, std::string_view tagName,
                                std::string_view value1) {
  std::string out;
  out.append("<").append(tagName).append("=\"").append(value1).append("\">").append(text);
  return out.append("</").append(tagName).append(">");
}

std::string ExtendTools::AddSizeTag(std::string_view text, int size) {
  return AddTag(text, "size", std::to_string(size));
}

std::string ExtendTools::AddColorTag(std::string_view text, std::string_view colorName) {
  return AddTag(text, "color", colorName);
}

// Deals the points out to the four quadrants in turn, so any four in a row surround the centre.
// They lie on the ground plane at the centre's height; a count of zero or less gives an empty
// list.
std::vector<engine::Vec3> ExtendTools::RandomPointInCircle(engine::Engine& engine, int count,
                                                           float radius,
                                                           const engine::Vec3& center) {
  static constexpr float kSigns[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  std::vector<engine::Vec3> points;
  auto& random = engine.random;
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 u = random.InsideUnitCircle();
    const auto& s = kSigns[i % 4];
    // The absolute values fold the sample into one quadrant and the signs move it to the chosen
    // one. With radius 2, sample (-0.5, 0.25) and i = 1, the offset is x +1, z -0.5.
    points.emplace_back(center.x + std::abs(u.x) * s[0] * radius, center.y,
                        center.z + std::abs(u.y) * s[1] * radius);
  }
  return points;
}

void ExtendTools::LocalTranReset(engine::Node& node, engine::Node* parent) {
  LocalTranReset(node, engine::Vec3(1.0f), parent);
}

void ExtendTools::LocalTranReset(engine::Node& node, const engine::Vec3& scale,
                                 engine::Node* parent) {
  // The parent comes first, so that the local values written below are the final ones relative to
  // it, whatever reparenting did to them.
  node.SetParent(parent);
  node.SetLocalScale(scale);
  node.SetLocalPosition(engine::Vec3(0.0f));
  node.SetLocalRotation(engine::QuatIdentity());
}

// While the system is already playing, it is not restarted and the action is not called.
void ExtendTools::SelfPlay(engine::ParticleSystem& particleSystem,
                           const std::function<void()>& action) {
  if (particleSystem.IsPlaying()) return;
  particleSystem.Play();
  if (action) action();
}

void ExtendTools::SelfStop(engine::ParticleSystem& particleSystem) {
  if (!particleSystem.IsStopped()) particleSystem.Stop();
}

void ExtendTools::KeyDownTest(const engine::Engine& engine, engine::KeyCode code,
                              const std::function<void()>& callback) {
  if (engine.input.GetKeyDown(code) && callback) callback();
}

// Rotates the offset from the centre and adds it back, with `angle` in degrees. Turning (1, 0, 0)
// by 90 about the Y axis through the origin gives (0, 0, -1).
engine::Vec3 ExtendTools::RotateRound(const engine::Vec3& position, const engine::Vec3& center,
                                      const engine::Vec3& axis, float angle) {
  // angleAxis needs a unit axis, and normalizing a zero vector would divide by zero, so a zero
  // axis falls back to Y.
  const engine::Vec3 a = glm::dot(axis, axis) > 0.0f ? glm::normalize(axis) : engine::Vec3(0, 1, 0);
  return center + glm::angleAxis(angle * engine::kDegToRad, a) * (position - center);
}

}  // namespace game
