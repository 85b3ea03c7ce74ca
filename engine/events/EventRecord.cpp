#include "engine/events/EventRecord.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Node.h"

namespace engine {

nlohmann::json EventFieldJson(float value) {
  if (!std::isfinite(value)) return nlohmann::json(value);
  // Widening 0.1f gives 0.100000001490116...; going through the float's own
  // shortest text keeps traces as short as the value was written.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text - 1, value);
  double widened = static_cast<double>(value);
  if (result.ec == std::errc()) {
    *result.ptr = '\0';
    widened = std::strtod(text, nullptr);
  }
  return nlohmann::json(widened);
}

nlohmann::json EventFieldJson(const Vec2& value) {
  return nlohmann::json::array({EventFieldJson(value.x), EventFieldJson(value.y)});
}

nlohmann::json EventFieldJson(const Vec3& value) {
  return nlohmann::json::array(
      {EventFieldJson(value.x), EventFieldJson(value.y), EventFieldJson(value.z)});
}

nlohmann::json EventFieldJson(const Vec4& value) {
  return nlohmann::json::array({EventFieldJson(value.x), EventFieldJson(value.y),
                                EventFieldJson(value.z), EventFieldJson(value.w)});
}

nlohmann::json EventFieldJson(const Ref<Node>& value) {
  if (const Node* node = value.Get()) return node->Path();
  return nullptr;
}

}  // namespace engine
