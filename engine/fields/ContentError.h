#pragma once
// A content file refused: what was wrong and where in the file (a JSON
// pointer such as "/nodes/0/components/1/size"). Loaders throw it while they
// read and turn it into one message line naming the file at the top.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  /// `pointer` is the JSON pointer of the offending value ("" for the whole file).
  ContentError(std::string pointer, const std::string& message)
      : std::runtime_error(message), pointer_(std::move(pointer)) {}

  const std::string& Pointer() const { return pointer_; }

  /// "<file>: <pointer>: <message>", the pointer left out when there is none.
  std::string Describe(const std::string& file) const {
    return file + ": " + (pointer_.empty() ? "" : pointer_ + ": ") + what();
  }

 private:
  std::string pointer_;
};

}  // namespace engine
