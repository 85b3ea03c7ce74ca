#include "engine/fields/StrictJson.h"

#include <optional>
#include <vector>

#include "engine/fields/ContentError.h"
#include "engine/fields/ContentLimits.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds the document from parser events, as nlohmann's own parse does, and
// notes the first key an object repeats (the plain parse keeps the last value
// without a word). It also stops at values nested past kMaxJsonDepth (copying
// or printing such a document would recurse that deep), and places a number too
// large for a double ("1e999") by its pointer.
class StrictBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit StrictBuilder(Json& root) : root_(root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return Open(Json::value_t::object); }
  bool key(string_t& key) override {
    Json& object = *open_.back();
    if (!duplicate_ && object.contains(key)) duplicate_ = PointerTo(key);
    keys_.back() = key;
    slot_ = &object[key];
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::value_t::array); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // A number past a double ("1e999") comes without a place; give it the pointer.
    constexpr int kNumberOverflow = 406;
    if (e.id == kNumberOverflow)
      refusal_ = ContentError(PointerOfNext(), "the number " + token +
                                                   " is too large for any value; write a "
                                                   "smaller one");
    error_ = e.what();
    return false;
  }

  const std::string& Error() const { return error_; }
  const std::optional<std::string>& Duplicate() const { return duplicate_; }
  /// Why the builder stopped the parse itself (too deep, a number too large), if it did.
  const std::optional<ContentError>& Refusal() const { return refusal_; }

 private:
  // Places a value where the parser is: the root, the end of the open array,
  // or the slot of the last key.
  template <class V>
  Json* Place(V&& value) {
    if (open_.empty()) {
      root_ = Json(std::forward<V>(value));
      return &root_;
    }
    Json& top = *open_.back();
    if (top.is_array()) {
      top.emplace_back(std::forward<V>(value));
      return &top.back();
    }
    *slot_ = Json(std::forward<V>(value));
    return slot_;
  }
  template <class V>
  bool Put(V&& value) {
    Place(std::forward<V>(value));
    return true;
  }
  bool Open(Json::value_t type) {
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      refusal_ = ContentError(PointerOfNext(), "values are nested more than " +
                                                   std::to_string(kMaxJsonDepth) +
                                                   " levels deep; flatten the data");
      return false;
    }
    open_.push_back(Place(type));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    open_.pop_back();
    keys_.pop_back();
    return true;
  }
  // The pointer of `key` in the innermost open object.
  std::string PointerTo(const std::string& key) const {
    std::string out;
    for (std::size_t i = 1; i < open_.size(); ++i) {
      out += '/';
      // An open array's element being read is its last one.
      out += open_[i - 1]->is_array() ? std::to_string(open_[i - 1]->size() - 1)
                                      : EscapePointerStep(keys_[i - 1]);
    }
    out += '/';
    out += EscapePointerStep(key);
    return out;
  }
  // The pointer of the value the parser reads next.
  std::string PointerOfNext() const {
    std::string out;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      out += '/';
      const bool innermost = i + 1 == open_.size();
      // An array's next element is the one after its last; an outer array's is its last.
      out += open_[i]->is_array() ? std::to_string(open_[i]->size() - (innermost ? 0 : 1))
                                  : EscapePointerStep(keys_[i]);
    }
    return out;
  }

  Json& root_;
  std::vector<Json*> open_;        // open objects and arrays, outermost first
  std::vector<std::string> keys_;  // per open object, the key being read
  Json* slot_ = nullptr;           // where the value of the last key goes
  std::string error_;
  std::optional<std::string> duplicate_;
  std::optional<ContentError> refusal_;
};

}  // namespace

nlohmann::json ParseStrictJson(std::string_view text) {
  Json result;
  StrictBuilder builder(result);
  const bool parsed =
      Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                      /*strict=*/true, /*ignore_comments=*/false);
  if (builder.Refusal()) throw *builder.Refusal();
  if (!parsed) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its tag.
    std::string message =
        builder.Error().empty() ? std::string("the text is not JSON") : builder.Error();
    if (const auto tagEnd = message.find("] ");
        message.rfind("[json.exception.", 0) == 0 && tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    throw ContentError("", message);
  }
  if (builder.Duplicate())
    throw ContentError(*builder.Duplicate(), "the key appears twice in this object; keep one");
  return result;
}

std::string EscapePointerStep(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (const char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace engine
