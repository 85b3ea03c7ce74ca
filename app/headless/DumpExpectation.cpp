/*
 * Turns the text of a script's expectation into a list of keys and later walks a dump along them
 * to compare what it finds. Parsing checks the key path and, with a tolerance, that both texts are
 * numbers; the wanted value is kept as text and decoded again at check time. The numeric and
 * absent forms build on the plain parse and then set one extra field each. Failures come back as
 * messages, and an empty optional from the check means the expectation holds.
 */
#include "app/headless/DumpExpectation.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/headless/MessageText.h"

namespace app {

namespace {

// Whole numbers and floats of the same value are the same answer: a coin balance
// printed as 120 and an expectation written 120.0 agree.
bool SameValue(const nlohmann::json& found, const nlohmann::json& wanted, double tolerance) {
  // Both sides are compared as doubles and the bound is inclusive: with tolerance 0.01, 896.77
  // against 896.765 passes. A tolerance of 0 asks for equal doubles.
  if (found.is_number() && wanted.is_number())
    return std::fabs(found.get<double>() - wanted.get<double>()) <= tolerance;
  if (found.is_array() && wanted.is_array()) {
    if (found.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < found.size(); ++i)
      if (!SameValue(found[i], wanted[i], tolerance)) return false;
    return true;
  }
  if (found.is_object() && wanted.is_object()) {
    // Equal sizes plus every wanted key being found means the key sets match, so {"a":1,"b":2}
    // does not satisfy a wanted {"a":1}.
    if (found.size() != wanted.size()) return false;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
      const auto there = found.find(it.key());
      if (there == found.end() || !SameValue(*there, it.value(), tolerance)) return false;
    }
    return true;
  }
  return found == wanted;
}

// Parses with exceptions off, so text that is not JSON comes back discarded and is taken as a
// string. Quoting forces a string: "12" in quotes is text, bare 12 is a number.
nlohmann::json WantedValue(const std::string& text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return text;
  return value;
}

// The replace handler matters because dump() otherwise throws on strings that are not valid UTF-8.
std::string Shown(const nlohmann::json& value) {
  return MessageText::Shown(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

// Splits at each dot: `ui.active.0` yields ui, active and 0, with start moving 0, 3, 10. An empty
// path, a leading or trailing dot and a doubled dot all give an empty key and are refused.
std::optional<DumpExpectation> DumpExpectation::Parse(const std::string& keyPath,
                                                      const std::string& valueText,
                                                      std::string& error) {
  DumpExpectation expectation;
  expectation.keyPath_ = keyPath;
  expectation.valueText_ = valueText;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = keyPath.find('.', start);
    std::string key = keyPath.substr(start, dot == std::string::npos ? dot : dot - start);
    if (key.empty()) {
      error = "expect needs keys joined by single dots, got " + MessageText::Quoted(keyPath);
      return std::nullopt;
    }
    expectation.keys_.push_back(std::move(key));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return expectation;
}

std::optional<DumpExpectation> DumpExpectation::ParseWithin(const std::string& keyPath,
                                                            const std::string& valueText,
                                                            const std::string& toleranceText,
                                                            std::string& error) {
  const nlohmann::json value = WantedValue(valueText);
  const nlohmann::json tolerance = WantedValue(toleranceText);
  // The type checks come first because get<double>() throws on a JSON value of the wrong type,
  // such as a string.
  if (!value.is_number() || !tolerance.is_number() || !(tolerance.get<double>() >= 0.0)) {
    error = "expect with a tolerance needs two numbers, the tolerance 0 or more, got " +
            MessageText::Quoted(valueText) + " " + MessageText::Quoted(toleranceText);
    return std::nullopt;
  }
  auto expectation = Parse(keyPath, valueText, error);
  if (expectation) expectation->tolerance_ = tolerance.get<double>();
  return expectation;
}

std::optional<DumpExpectation> DumpExpectation::ParseAbsent(const std::string& keyPath,
                                                            std::string& error) {
  // Check returns before it decodes the value text when absent_ is set, so the text passed here
  // plays no part.
  auto expectation = Parse(keyPath, "", error);
  if (expectation) expectation->absent_ = true;
  return expectation;
}

std::optional<std::string> DumpExpectation::Check(const nlohmann::json& dump) const {
  const nlohmann::json* at = &dump;
  std::string reached;
  for (const std::string& key : keys_) {
    if (absent_) {
      // Any step that is missing means nothing is there, which is what was asked.
      if (at->is_object()) {
        // A key that exists with the value null still counts as found, so `absent` fails on it.
        const auto next = at->find(key);
        if (next == at->end()) return std::nullopt;
        at = &*next;
        continue;
      }
      std::size_t index = 0;
      const auto [end, problem] = std::from_chars(key.data(), key.data() + key.size(), index);
      // The whole key must be a number within the list: `1x` leaves characters unread, `-1` does
      // not parse as unsigned, and 2 is past the end of a two-item list.
      if (!at->is_array() || problem != std::errc() || end != key.data() + key.size() ||
          index >= at->size())
        return std::nullopt;
      at = &(*at)[index];
      continue;
    }
    // The path including this key, for the message about a missing key; reached lags one step
    // behind and names the container that was searched.
    const std::string here = reached.empty() ? key : reached + "." + key;
    if (at->is_object()) {
      const auto next = at->find(key);
      if (next == at->end())
        return "expect " + MessageText::Shown(keyPath_) + ": the dump has no " +
               MessageText::Quoted(here);
      at = &*next;
    } else if (at->is_array()) {
      std::size_t index = 0;
      const auto [end, problem] = std::from_chars(key.data(), key.data() + key.size(), index);
      if (problem != std::errc() || end != key.data() + key.size() || index >= at->size())
        return "expect " + MessageText::Shown(keyPath_) + ": " +
               MessageText::Quoted(reached.empty() ? std::string("the dump") : reached) +
               " is a list of " + std::to_string(at->size()) + " and has no item " +
               MessageText::Quoted(key);
      at = &(*at)[index];
    } else {
      return "expect " + MessageText::Shown(keyPath_) + ": " + MessageText::Quoted(reached) +
             " is " + Shown(*at) + ", which has no " + MessageText::Quoted(key);
    }
    reached = here;
  }
  if (absent_) return "absent " + MessageText::Shown(keyPath_) + ": found " + Shown(*at);
  const nlohmann::json wanted = WantedValue(valueText_);
  if (SameValue(*at, wanted, tolerance_)) return std::nullopt;
  std::string within;
  if (tolerance_ > 0.0) within = " within " + nlohmann::json(tolerance_).dump();
  return "expect " + MessageText::Shown(keyPath_) + ": found " + Shown(*at) + ", expected " +
         Shown(wanted) + within;
}

}  // namespace app
