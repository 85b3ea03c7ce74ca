/*
 * Feeds typed text and editing keys to a text buffer and checks the text and the caret that come
 * out. In the table test a row gets its own buffer, its limit is set first, and its entries are
 * applied in order before anything is compared. The second test goes through SetText and SetLimit
 * instead. Two units are in play: limits and Length() count characters, while the caret and
 * Text().size() count bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextEditBuffer.h"

namespace {

using engine::TextEdit;
using engine::TextEditBuffer;
using engine::TextEntry;

TextEntry Typed(const char* text) {
  return TextEntry{TextEdit::Insert, text};
}
TextEntry Key(TextEdit edit) {
  return TextEntry{edit, {}};
}

struct EditCase {
  const char* name;
  // In characters; the rows with 0 show that it means no limit.
  std::size_t limit;
  std::vector<TextEntry> edits;
  std::string text;
  std::size_t caret;  // bytes
};

TEST(TextEditBufferTest, EditsAsTextBoxesDo) {
  const TextEntry back = Key(TextEdit::Backspace), del = Key(TextEdit::Delete),
                  left = Key(TextEdit::Left), right = Key(TextEdit::Right),
                  home = Key(TextEdit::Home), end = Key(TextEdit::End);
  // Carets are byte offsets: in the four-byte row "A", the symbol and "B" take 1 + 4 + 1 = 6
  // bytes, two Lefts go 6 to 5 to 1, and Delete then removes four bytes at once. Some literals are
  // split before a "B" because a hex escape takes every hex digit that follows it, so "\x8CB"
  // would be read as one escape.
  const EditCase cases[] = {
      {"typing goes in at the caret", 0, {Typed("1N0"), Typed("M4")}, "1N0M4", 5},
      {"typing in the middle", 0, {Typed("1N4"), left, Typed("0M")}, "1N0M4", 4},
      {"Backspace at the start removes nothing", 0, {Typed("AB"), home, back}, "AB", 0},
      {"Backspace removes the character before", 0, {Typed("ABC"), left, back}, "AC", 1},
      {"Delete removes the character after", 0, {Typed("ABC"), home, del}, "BC", 0},
      {"Delete at the end removes nothing", 0, {Typed("AB"), del}, "AB", 2},
      {"the caret stops at both ends", 0, {Typed("AB"), right, home, left}, "AB", 0},
      {"End after Home", 0, {Typed("AB"), home, end}, "AB", 2},
      {"a limit drops what comes past it", 4, {Typed("1N0M4-7P")}, "1N0M", 4},
      {"a full field takes no more, even in the middle",
       3,
       {Typed("ABC"), home, Typed("X")},
       "ABC",
       0},
      {"room made by Backspace is filled again", 3, {Typed("ABC"), back, Typed("DE")}, "ABD", 3},
      {"the limit counts characters, not bytes",
       2,
       {Typed("\xC3\xA9\xC3\xA9\xC3\xA9")},
       "\xC3\xA9\xC3\xA9",
       4},
      {"Backspace takes all bytes of a character", 0, {Typed("A\xE2\x82\xAC"), back}, "A", 1},
      {"a four-byte character is one step",
       0,
       {Typed("A\xF0\x9F\x94\x8C"
              "B"),
        left, left, del},
       "AB",
       1},
      {"Right steps over a whole character",
       0,
       {Typed("\xE6\x97\xA5X"), home, right},
       "\xE6\x97\xA5X",
       3},
      {"a pasted text loses its line breaks and tabs",
       0,
       {Typed("1N0M4\r\n7P8KG\n\t")},
       "1N0M47P8KG",
       10},
      {"bytes that are not UTF-8 are dropped",
       0,
       {Typed("A\xFF\xC3"
              "B\x80")},
       "AB",
       2},
      {"an overlong form and a surrogate are not text",
       0,
       {Typed("\xC0\xAF"
              "A\xED\xA0\x80")},
       "A",
       1},
      {"Submit and Cancel leave the text alone",
       0,
       {Typed("AB"), Key(TextEdit::Submit), Key(TextEdit::Cancel)},
       "AB",
       2},
  };
  for (const EditCase& c : cases) {
    TextEditBuffer buffer;
    buffer.SetLimit(c.limit);
    for (const TextEntry& edit : c.edits) buffer.Apply(edit);
    // The rows share these two checks, so the name is what tells which row failed.
    EXPECT_EQ(buffer.Text(), c.text) << c.name;
    EXPECT_EQ(buffer.Caret(), c.caret) << c.name;
  }
}

TEST(TextEditBufferTest, SetTextKeepsToTheLimitAndPutsTheCaretAtTheEnd) {
  TextEditBuffer buffer;
  buffer.SetText("1N0M4-7P8KG");
  EXPECT_EQ(buffer.Length(), 11u);
  EXPECT_EQ(buffer.Caret(), 11u);
  // The caret leaves the end before the limit shrinks, so the check for 0 below shows that
  // trimming does not move a caret that still fits.
  buffer.Apply(TextEntry{TextEdit::Home, {}});
  buffer.SetLimit(5);
  EXPECT_EQ(buffer.Text(), "1N0M4");
  EXPECT_EQ(buffer.Length(), 5u);
  EXPECT_EQ(buffer.Caret(), 0u);
  // Six two-byte characters against the limit of 5: five stay, which makes 10 bytes.
  buffer.SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(buffer.Length(), 5u);
  EXPECT_EQ(buffer.Text().size(), 10u);
}

}  // namespace
