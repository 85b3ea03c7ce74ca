/*
 * Checks that control bytes and broken UTF-8 come out as \xNN while valid letters pass, and that
 * long text is cut. A table drives Shown, and a last check covers Quoted, which adds single
 * quotes.
 */
#include "app/headless/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::MessageText;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(MessageTextTest, EscapesWhatATerminalWouldActOnAndCutsLongText) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // The limit counts characters, not bytes: 100 two-byte letters are cut to 80 letters, which is
  // 160 bytes, plus three dots. The C1 row is valid UTF-8 for U+009B and is still escaped, byte by
  // byte. Its literal is split because the hex escape would otherwise swallow the 2 after 9B.
  const Case cases[] = {
      {"plain", "Plugs/Plug1", "Plugs/Plug1"},
      {"escape sequence", "\x1b[2Jboom", "\\x1B[2Jboom"},
      {"tab and bell", "a\tb\a", "a\\x09b\\x07"},
      {"delete", "\x7f", "\\x7F"},
      {"nul", std::string("a\0b", 3), "a\\x00b"},
      {"UTF-8 letters", "Z\xC3\xBCrich \xE2\x82\xAC", "Z\xC3\xBCrich \xE2\x82\xAC"},
      {"C1 control",
       "\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},
      {"stray byte", "\xFF", "\\xFF"},
      {"cut sequence", "\xE2\x82", "\\xE2\\x82"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"at the limit", std::string(80, 'x'), std::string(80, 'x')},
      {"over the limit", std::string(1 << 20, 'x'), std::string(80, 'x') + "..."},
      {"cut by characters", Repeat("\xC3\xBC", 100), Repeat("\xC3\xBC", 80) + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageText::Shown(c.text), c.shown);
  }
  EXPECT_EQ(MessageText::Quoted("a\nb"), "'a\\x0Ab'");
}

}  // namespace
