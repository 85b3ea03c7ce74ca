#pragma once
// Prepares text taken from a script for an error or notice line. A script may
// hold anything (a megabyte-long word, terminal control bytes, broken UTF-8),
// and echoing it whole would flood or garble the terminal; so a shown piece is
// cut to a readable length and every byte that is not printable text is
// written as \xNN.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

class MessageText {
 public:
  /// The most characters of one piece of script text a message shows.
  static constexpr std::size_t kMaxShownCharacters = 80;

  /// `text` made safe to print: control bytes and broken UTF-8 as \xNN, cut with "...".
  static std::string Shown(std::string_view text);
  /// The same between single quotes, as messages quote what they refuse.
  static std::string Quoted(std::string_view text);
};

}  // namespace app
