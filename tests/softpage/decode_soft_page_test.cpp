/*
 * Runs the program's --decode-soft-page option on in-memory pages and checks the exit status and
 * the exact text printed. Decode builds a fresh platform for each call, so no files or output
 * carry over between cases. One test covers readable bytes, the other the messages for malformed
 * or unreadable input.
 */
#include "softpage/decode_soft_page.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {
namespace {

using namespace std::string_literals;

struct Decoded {
  int status = 0;
  std::string output;
  bool wroteDictionaryFiles = false;
};

// A null dictionary leaves WvUsrDct.txt absent, while "" gives an empty file that does exist.
Decoded Decode(const std::string& bytes, const char* dictionary = "A = \"a\"\nB = \"b\"\n") {
  MemoryPlatform platform;
  platform.files["p.htc"] = bytes;
  if (dictionary != nullptr) platform.files["WvUsrDct.txt"] = dictionary;
  Decoded d;
  d.status = Main(platform, {"--decode-soft-page", "p.htc"});
  d.output = platform.stdoutText;
  d.wroteDictionaryFiles =
      platform.files.count("WvUsrDct.h") + platform.files.count("WvUsrDct.c") > 0;
  return d;
}

TEST(SoftPageDecoder, ReadsEveryKindOfByte) {
  // Octal \260 is 0xB0, system phrase 48 counting from 0x80. \373 escapes the next byte, so \351
  // and \200 come out raw. \377\001 is user phrase 1, B, and \377\000 is phrase 0, A. The s suffix
  // keeps the text from ending at that zero byte.
  Decoded d = Decode("x\n\260y\337 caf\373\351 \377\001\377\000\373\200"s);
  EXPECT_EQ(d.status, 0);
  EXPECT_EQ(d.output, "x\n{C_oTD}y{C_BGCOLOR} caf\351 {B}{A}\200");
  EXPECT_FALSE(d.wroteDictionaryFiles);

  // Without user codes the dictionary is not needed.
  d = Decode("\260", nullptr);
  EXPECT_EQ(d.status, 0);
  EXPECT_EQ(d.output, "{C_oTD}");
  EXPECT_EQ(Decode("").output, "");
}

TEST(SoftPageDecoder, MalformedFiles) {
  struct Case {
    std::string bytes;
    const char* dictionary;
    const char* message;
  };
  const Case cases[] = {
      {"ab\373", "",
       "Soft page file \"p.htc\" is malformed: the escape byte at byte 2 ends the file\n"},
      {"\373a", "",
       "Soft page file \"p.htc\" is malformed: the escape byte at byte 0 stands before \\141, "
       "which needs none\n"},
      {"a\377", "",
       "Soft page file \"p.htc\" is malformed: the user phrase code at byte 1 is cut off by the "
       "end of the file\n"},
      {"a\376\000"s, "A = \"a\"\n",
       "Soft page file \"p.htc\" is malformed: the user phrase code \\376\\000 at byte 1 is not in "
       "WvUsrDct.txt\n"},
      {"\377\000"s, nullptr, "Cannot open the User Dictionary file \"WvUsrDct.txt\" for reading\n"},
  };
  for (const Case& c : cases) {
    Decoded d = Decode(c.bytes, c.dictionary);
    EXPECT_EQ(d.status, 1) << c.message;
    EXPECT_EQ(d.output, c.message);
  }

  // Decode always supplies p.htc, so a missing page needs its own platform.
  MemoryPlatform platform;
  EXPECT_EQ(Main(platform, {"--decode-soft-page", "none.htc"}), 1);
  EXPECT_EQ(platform.stdoutText, "Can't open soft page file \"none.htc\" for reading.\n");
}

}  // namespace
}  // namespace tagsmith
