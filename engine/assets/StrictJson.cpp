/*
 * Parses content text with nlohmann::json while a callback watches for repeated keys.
 * DuplicateKeyWatch keeps a stack of open objects and arrays that follows the parser's events, so
 * it can give the JSON pointer of a repeated key. ParseStrictJson looks at its finding only after
 * the parse has succeeded, so a syntax error anywhere is reported first.
 */
#include "engine/assets/StrictJson.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/assets/ContentError.h"

namespace engine {

namespace {

// Where the parser is, for the pointer of a repeated key: one frame per open
// object or array.
struct Frame {
  bool array = false;
  std::size_t index = 0;          // element being read (arrays)
  std::string key;                // key being read (objects)
  std::vector<std::string> keys;  // keys seen so far (objects); objects are small
};

class DuplicateKeyWatch {
 public:
  bool OnEvent(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
        frames_.push_back(Frame{});
        break;
      case Event::array_start:
        frames_.push_back(Frame{});
        frames_.back().array = true;
        break;
      case Event::key: {
        Frame& top = frames_.back();
        top.key = parsed.get<std::string>();
        // top.key is set before this loop because Pointer() reads it. Only the first repeat is
        // kept: in [5, {"a": 1, "a": 2}] it is "/1/a".
        for (const std::string& seen : top.keys)
          if (seen == top.key && !duplicate_) duplicate_ = Pointer();
        top.keys.push_back(top.key);
        break;
      }
      case Event::object_end:
      case Event::array_end:
        // The closed frame goes first, so that ElementDone counts the finished object or array as
        // an element of its parent.
        frames_.pop_back();
        ElementDone();
        break;
      case Event::value:
        ElementDone();
        break;
    }
    // True tells nlohmann to keep the value; false would drop it from the result.
    return true;
  }

  const std::optional<std::string>& Duplicate() const { return duplicate_; }

 private:
  void ElementDone() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }
  std::string Pointer() const {
    std::string out;
    for (const Frame& f : frames_) out += "/" + (f.array ? std::to_string(f.index) : EscapePointerStep(f.key));
    return out;
  }

  std::vector<Frame> frames_;
  std::optional<std::string> duplicate_;
};

}  // namespace

nlohmann::json ParseStrictJson(std::string_view text) {
  DuplicateKeyWatch watch;
  nlohmann::json result;
  try {
    result = nlohmann::json::parse(
        text.begin(), text.end(),
        [&watch](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
          return watch.OnEvent(event, parsed);
        },
        /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its tag.
    std::string message = e.what();
    // rfind at position 0 tests for a prefix. A message of another form is left whole.
    if (const auto tagEnd = message.find("] "); message.rfind("[json.exception.", 0) == 0 && tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    throw ContentError("", message);
  }
  if (watch.Duplicate())
    throw ContentError(*watch.Duplicate(), "the key appears twice in this object; keep one");
  return result;
}

std::string ReadContentFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("", std::string("cannot open the file: ") + std::strerror(errno));
  std::ostringstream bytes;
  // An empty file gives an empty string here and is then refused by the parser as a syntax error.
  bytes << in.rdbuf();
  if (in.bad()) throw ContentError("", "cannot read the file");
  return bytes.str();
}

std::string EscapePointerStep(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  // Each character is looked at once, so a "~" just written is not escaped again: "a/b~c" becomes
  // "a~1b~0c".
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
