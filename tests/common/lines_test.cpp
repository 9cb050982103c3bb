/*
 * Checks how a line of text is split into a keyword and a value, and how lines and single
 * characters are read from a file. A parsed value is a list of entries, each a character with
 * flags, which two helpers turn into plain strings that the tables can state. The file tests put
 * their bytes into a MemoryPlatform and read them back through an InputFile, in text mode or not.
 */
#include "common/lines.h"

#include <gtest/gtest.h>

#include "common/platform.h"

namespace tagsmith {
namespace {

std::string Chars(const CharEntries& value) {
  std::string s;
  for (const CharEntry& e : value) s.push_back(static_cast<char>(e.fCharacter));
  return s;
}

// One mark for each entry, so position n of the mask speaks of character n of the value.
std::string QuotedMask(const CharEntries& value) {
  std::string s;
  for (const CharEntry& e : value) s.push_back(e.fFlags & eCharFlag_QuotedText ? 'q' : '.');
  return s;
}

TEST(ParseLine, AcceptedLines) {
  struct Case {
    const char* line;
    const char* keyword;
    const char* value;
    const char* quoted;
  } cases[] = {
      {"MAXBYTESINITEM 400\n", "MAXBYTESINITEM", "400", "..."},
      {"  MaxBytesInItem = 400\n", "MaxBytesInItem", "400", "..."},
      {"LEADINOBJECT \"const \"\n", "LEADINOBJECT", "const ", "qqqqqq"},
      {"LEADINOBJECT const \n", "LEADINOBJECT", "const", "....."},
      {"DESTINATIONPATH out/pages // a comment\n", "DESTINATIONPATH", "out/pages", "........."},
      {"X a/*gone*/b\n", "X", "ab", ".."},
      {"X \"a//b/*c\"\n", "X", "a//b/*c", "qqqqqqq"},
      {"X \\t\\101\\777\\\\\\\"\n", "X", "\tA\xff\\\"", "....."},
      {"X\ta\tb\t\n", "X", "a b", "..."},
      {"MINIMIZEWHITESPACE\n", "MINIMIZEWHITESPACE", "", ""},
      {"Key_2=v\n", "Key_2", "v", "."},
  };
  for (const Case& c : cases) {
    std::string keyword;
    CharEntries value;
    EXPECT_EQ(ParseLine(c.line, keyword, value), ParseLineResult_OK) << c.line;
    EXPECT_EQ(keyword, c.keyword) << c.line;
    EXPECT_EQ(Chars(value), c.value) << c.line;
    EXPECT_EQ(QuotedMask(value), c.quoted) << c.line;
  }
}

TEST(ParseLine, CommentsAndErrors) {
  struct Case {
    const char* line;
    ParseLineResult result;
  } cases[] = {
      {"\n", ParseLineResult_Comment},
      {"   \r\n", ParseLineResult_Comment},
      {"// comment\n", ParseLineResult_Comment},
      {"/* comment\n", ParseLineResult_Comment},
      {"/anything at all\n", ParseLineResult_Comment},
      {"# not a keyword\n", ParseLineResult_MissingOrIllegalKeyword},
      {"9LIVES 1\n", ParseLineResult_MissingOrIllegalKeyword},
      {"X \"open\n", ParseLineResult_MissingOrIllegalValue},
      {"X ends with \\\n", ParseLineResult_MissingOrIllegalValue},
      {"X zero \\0 byte\n", ParseLineResult_MissingOrIllegalValue},
      {"X \\400\n", ParseLineResult_MissingOrIllegalValue},  // 256 modulo 256 is 0
  };
  for (const Case& c : cases) {
    std::string keyword;
    CharEntries value;
    // Only the result is compared; keyword and value are left unchecked for lines that give none.
    EXPECT_EQ(ParseLine(c.line, keyword, value), c.result) << c.line;
  }
}

TEST(ReadLine, ResultsAndLimits) {
  MemoryPlatform p;
  p.files["f"] = "one\r\ntwo\n" + std::string(10, 'x') + "\nlast";
  InputFile file(p.OpenRead("f"), true);
  std::string line;
  EXPECT_EQ(ReadLine(file, line, 255), ReadResult_MoreToRead);
  EXPECT_EQ(line, "one\n");  // text mode: the carriage return belongs to the line end
  EXPECT_EQ(ReadLine(file, line, 255), ReadResult_MoreToRead);
  EXPECT_EQ(line, "two\n");
  // The limit counts one more than the characters returned: with 11, the ten x fill the line and
  // the LF stays in the file.
  EXPECT_EQ(ReadLine(file, line, 11),
            ReadResult_NoEndOfLine);  // ten characters, no room for the LF
  EXPECT_EQ(line, std::string(10, 'x'));
  // Takes just the LF left behind, which is why the next call starts at "last".
  EXPECT_EQ(ReadLine(file, line, 11), ReadResult_MoreToRead);
  // A last line without LF gives the same result as one cut by the limit; the end of the file is
  // reported only by the call after it.
  EXPECT_EQ(ReadLine(file, line, 255), ReadResult_NoEndOfLine);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(ReadLine(file, line, 255), ReadResult_EndOfFile);
}

TEST(InputFile, PushBackAcrossRefills) {
  MemoryPlatform p;
  std::string data;
  // Longer than three times 64 KiB. As 65536 is no multiple of 26 (the remainder is 16), a block
  // lost or read twice would shift the letters and show in the comparison.
  for (int i = 0; i < 200000; ++i) data.push_back(static_cast<char>('a' + i % 26));
  p.files["f"] = data;
  InputFile file(p.OpenRead("f"), false);
  std::string read;
  for (int c; (c = file.Getc()) != InputFile::kEOF;) {
    read.push_back(static_cast<char>(c));
    // Push every character back once and take it again.
    file.Ungetc(c);
    EXPECT_EQ(file.Getc(), c);
  }
  EXPECT_EQ(read, data);
  EXPECT_TRUE(file.AtEnd());
}

TEST(InputFile, TextModeCarriageReturnAtBufferEdge) {
  MemoryPlatform p;
  // Places the CR and LF at offsets 65534 and 65535, the last two bytes of the first 64 KiB, and
  // the single CR at 65536, the first byte after them.
  std::string data(64 * 1024 - 2, 'a');
  data += "\r\n\rb";
  p.files["f"] = data;
  InputFile file(p.OpenRead("f"), true);
  std::string read;
  for (int c; (c = file.Getc()) != InputFile::kEOF;) read.push_back(static_cast<char>(c));
  // A CR that no LF follows is an ordinary character even in text mode, so it comes through before
  // the "b".
  EXPECT_EQ(read.substr(read.size() - 3), "\n\rb");
}

}  // namespace
}  // namespace tagsmith
