/*
 * Checks how script text is split into lines, whatever mix of LF, CR LF and CR ends them. ReadAll
 * runs whole texts through a reader and collects the lines. The later tests call Next by hand, to
 * look at the length cap and at how much input is taken from a stream that arrives in pieces.
 */
#include "app/headless/ScriptLineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using app::ScriptLineReader;

std::vector<std::string> ReadAll(const std::string& text) {
  std::istringstream in(text);
  ScriptLineReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line)) {
    lines.push_back(line);
    // Numbers start at 1 and blank lines count, so the number equals the lines read so far.
    EXPECT_EQ(reader.LineNumber(), static_cast<long long>(lines.size()));
  }
  return lines;
}

TEST(ScriptLineReaderTest, AcceptsEveryLineEndAndAByteOrderMark) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  };
  // An empty text has no line, but a lone byte-order mark or a lone LF gives one empty line. The
  // mark is dropped only at the very start of the text.
  const Case cases[] = {
      {"LF", "frames 1\ndump\n", {"frames 1", "dump"}},
      {"CR LF", "frames 1\r\ndump\r\n", {"frames 1", "dump"}},
      {"CR only", "frames 1\rdump\r", {"frames 1", "dump"}},
      {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"blank CR lines", "a\r\rb", {"a", "", "b"}},
      {"blank CR LF lines", "a\r\n\r\nb", {"a", "", "b"}},
      {"no end on the last line", "quit", {"quit"}},
      {"empty", "", {}},
      {"one empty line", "\n", {""}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "frames 1\r\n",
       {"frames 1"}},
      {"byte-order mark alone", "\xEF\xBB\xBF", {""}},
      {"mark later is text",
       "a\n\xEF\xBB\xBF"
       "b",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll(c.text), c.lines);
  }
}

TEST(ScriptLineReaderTest, KeepsOnlyTheStartOfAnOverlongLine) {
  std::istringstream in(std::string(ScriptLineReader::kMaxLineBytes + 10, 'x') + "\ndump\n");
  ScriptLineReader reader(in);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(reader.LineTooLong());
  EXPECT_EQ(line.size(), ScriptLineReader::kMaxLineBytes);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_FALSE(reader.LineTooLong());
  EXPECT_EQ(line, "dump");
  EXPECT_EQ(reader.LineNumber(), 2);
}

// Hands out its text one piece per read, as a pipe does when the writer sends
// one line at a time, and counts how many pieces were asked for.
class PieceByPieceBuffer : public std::streambuf {
 public:
  explicit PieceByPieceBuffer(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
  int PiecesTaken() const { return taken_; }

 protected:
  // The get area points straight into pieces_, so a piece must stay unchanged while it is read.
  // Pieces must not be empty, since the first byte is returned as the one now available.
  int_type underflow() override {
    if (taken_ == static_cast<int>(pieces_.size())) return traits_type::eof();
    std::string& piece = pieces_[static_cast<std::size_t>(taken_++)];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

 private:
  std::vector<std::string> pieces_;
  int taken_ = 0;
};

TEST(ScriptLineReaderTest, ALineEndingInCarriageReturnDoesNotWaitForTheNextLine) {
  // Both CR LF pairs are split across pieces. The first Next must return at the CR with one piece
  // taken; the second drops the LF that opens piece two and stops at its CR. The last piece is
  // only the other half of that line end, so no third line appears.
  PieceByPieceBuffer buffer({"frames 1\r", "\ndump\r", "\n"});
  std::istream in(&buffer);
  ScriptLineReader reader(in);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "frames 1");
  EXPECT_EQ(buffer.PiecesTaken(), 1);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "dump");
  EXPECT_EQ(buffer.PiecesTaken(), 2);
  EXPECT_FALSE(reader.Next(line));
  EXPECT_EQ(reader.LineNumber(), 2);
}

}  // namespace
