#include "engine/events/EventRecord.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

nlohmann::json FloatJson(float value) {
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

// Collects the fields into a JSON object; nlohmann keeps the keys sorted.
class JsonFieldWriter final : public EventFieldWriter {
 public:
  nlohmann::json fields = nlohmann::json::object();

  void WriteNull(std::string_view name) override { fields[std::string(name)] = nullptr; }
  void WriteBool(std::string_view name, bool value) override { fields[std::string(name)] = value; }
  void WriteInteger(std::string_view name, std::int64_t value) override {
    fields[std::string(name)] = value;
  }
  void WriteUnsigned(std::string_view name, std::uint64_t value) override {
    fields[std::string(name)] = value;
  }
  void WriteFloat(std::string_view name, float value) override {
    fields[std::string(name)] = FloatJson(value);
  }
  void WriteDouble(std::string_view name, double value) override {
    fields[std::string(name)] = value;
  }
  void WriteText(std::string_view name, std::string_view value) override {
    fields[std::string(name)] = std::string(value);
  }
  void WriteFloats(std::string_view name, const float* values, std::size_t count) override {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) list.push_back(FloatJson(values[i]));
    fields[std::string(name)] = std::move(list);
  }
};

}  // namespace

namespace detail {

std::string EventFieldsJson(void (*write)(const void* record, EventFieldWriter& out),
                            const void* record) {
  JsonFieldWriter out;
  write(record, out);
  // Texts that are not UTF-8 are shown with replacement characters rather than refused.
  return out.fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace detail

}  // namespace engine
