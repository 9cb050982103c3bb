/*
 * Runs the whole converter through Main on an in-memory platform with soft page compression
 * switched on, and checks the compressed page "p.htc", the exit status and the messages. Compress
 * puts the page and the user dictionary into memory, runs Main and returns the results, with the
 * page's bytes made readable by Shown. In the expected texts a system phrase is one byte such as
 * {B0}, a user phrase is {FF} and its number, and {FB} stands before an extended character. The
 * last tests set up a platform themselves, as they need a missing dictionary or an output file
 * that cannot be written.
 */
#include "softpage/compress_soft_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {
namespace {

// Bytes from 0x80 up and control characters but tab and line feed written as
// {XX}, so that expectations read as text.
std::string Shown(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (char ch : bytes) {
    // Where char is signed, a byte such as 0xE9 is negative; without the cast, the shift below
    // would index outside the digits.
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 0x20 && c < 0x80) || c == '\t' || c == '\n') {
      text.push_back(ch);
    } else {
      // One byte becomes four characters, 0xB0 giving {B0}; the size checks in BufferLimits count
      // on this.
      text += {'{', kHex[c >> 4], kHex[c & 15], '}'};
    }
  }
  return text;
}

struct SoftPageRun {
  int status = 0;
  std::string htc;     // shown as above
  std::string output;  // standard output
};

// A whole run over one page "p.htm" with soft page compression on.
SoftPageRun Compress(const std::string& page, const std::string& dictionary = "",
                     const std::vector<std::string>& switches = {}) {
  MemoryPlatform platform;
  platform.files["p.htm"] = page;
  // Written even when empty, because a run without the dictionary file fails the page.
  platform.files["WvUsrDct.txt"] = dictionary;
  std::vector<std::string> args = switches;
  args.push_back("-DOSOFTPAGECOMPRESSION");
  args.push_back("p.htm");
  SoftPageRun result;
  result.status = Main(platform, args);
  // Indexing the map creates an empty entry when no such file was written, so a page that failed
  // early reads as "".
  result.htc = Shown(platform.files["p.htc"]);
  result.output = platform.stdoutText;
  return result;
}

struct Case {
  const char* name;
  std::string page;
  const char* expected;
};

TEST(SoftPageCompressor, PageTextAndSystemPhrases) {
  // White space that a phrase does not take stays in the page. In "<img  width=3>" the phrase {C2}
  // brings one blank of its own, so one of the two blanks is left before it. In
  // "</td><p></tr></table x" the longer phrase breaks off at the blank after "table", and {82}
  // covers just the first three tags.
  const Case cases[] = {
      {"plain text keeps every character; line ends become line feeds", "a\tb  c\r\nd\re\n",
       "a\tb  c\nd\ne\n"},
      {"tags in any case", "<TD>x</Td>\n  <td>", "{B0}x{B1}{B0}"},
      {"entities only as written", "&nbsp;&NBSP;&quot;&amp;", "{A8}&NBSP;{DB}&amp;"},
      {"shorter phrase when the longer one fails", "</td><p></tr></table x", "{82}</table x"},
      {"the phrase's own blank replaces the held-back one", "<img  width=3>", "<img {C2}3>"},
      {"extended characters behind the escape byte", "caf\xE9 \xFF", "caf{FB}{E9} {FB}{FF}"},
      {"a phrase cut off by the end of the page", "x<td  ", "x<td  "},
      {"a phrase that ends with the page", "x</td>", "x{B1}"},
      {"field tag keeps its tags, not its sample", "<WVDF NAME=t>12:00</WVDF>!",
       "<WVDF{D2}t></WVDF>!"},
      {"field tags in lower case", "<wvdv name=\"v\">9 9</wvdv>", "<wvdv{D2}\"v\"></wvdv>"},
      {"SNMP field tag", "<WVSNMP OID=1>up</WVSNMP>", "<WVSNMP OID=1></WVSNMP>"},
      {"sample text right after \" >\"", "<WVDF N=1 >9 9</WVDF>", "<WVDF N=1 ></WVDF>"},
      {"sample block goes with its tags", "a<WVSM>b <WVDF N=1>c</WVDF></WVSM>d", "ad"},
      {"empty page", "", ""},
  };
  for (const Case& c : cases) {
    SoftPageRun r = Compress(c.page);
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.output;
    EXPECT_EQ(r.htc, c.expected) << c.name;
  }
}

TEST(SoftPageCompressor, MinimizeWhiteSpace) {
  // A run of white space shrinks to one character, a line feed if the run holds one and a blank
  // otherwise. Before a phrase that begins with a blank nothing is left of the run: "a  \n
  // width=1" becomes "a{C2}1".
  const Case cases[] = {
      {"blanks and line ends become the first line end", "a  \n \n b", "a\nb"},
      {"blanks become one blank", "a \t  b", "a b"},
      {"the phrase's own blank replaces the one kept", "a  \n width=1", "a{C2}1"},
  };
  for (const Case& c : cases) {
    SoftPageRun r = Compress(c.page, "", {"-MINIMIZEWHITESPACE"});
    EXPECT_EQ(r.htc, c.expected) << c.name;
  }
}

// A closing tag that opens nothing does not swallow the rest of the page, and
// a page that ends inside a sample says so.
TEST(SoftPageCompressor, UnbalancedSampleTags) {
  SoftPageRun r = Compress("a\n</WVDF>b</WVSM>c");
  // Unbalanced tags give warnings only, so the page is still written and the status stays 0.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.htc, "a\nbc");
  EXPECT_NE(r.output.find(
                "Warning on line 2:  closing tag \"</WVDF>\" without its opening tag is ignored\n"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find(
                "Warning on line 2:  closing tag \"</WVSM>\" without its opening tag is ignored\n"),
            std::string::npos);

  // A field tag without attributes is page text, so its closing tag closes
  // nothing.
  r = Compress("<WVDF>12:00</WVDF>.");
  EXPECT_EQ(r.htc, "<WVDF>12:00.");
  EXPECT_NE(r.output.find("closing tag \"</WVDF>\" without"), std::string::npos) << r.output;

  r = Compress("a<WVSM>b\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.htc, "a");
  EXPECT_NE(r.output.find("Warning on line 2:  the page ends inside a sample block"),
            std::string::npos)
      << r.output;
}

// The page text holds 4000 characters per unit of the multiplier, counted
// after the samples are left out; the compressed page may be twice as long.
TEST(SoftPageCompressor, BufferLimits) {
  const char* kFull = "no more room in a buffer -- try increasing the the buffer size multiplier\n";
  EXPECT_EQ(Compress(std::string(4000, 'x')).status, 0);

  // One character over the limit for multiplier 1. The run fails and no part of the page is left
  // in the output.
  SoftPageRun r = Compress(std::string(4001, 'x'));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.htc, "");
  EXPECT_NE(r.output.find(kFull), std::string::npos) << r.output;

  EXPECT_EQ(Compress(std::string(4001, 'x'), "", {"-BUFFERSIZEMULTIPLIER", "2"}).status, 0);
  r = Compress("x", "", {"-BUFFERSIZEMULTIPLIER", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.output.find("the buffer size multiplier (\"BufferSizeMultiplier\") must be from 1 to"),
      std::string::npos)
      << r.output;
  // The page is 4103 characters long as written, but the sample block and its tags take 113 of
  // them, and the 3990 left fit.
  EXPECT_EQ(Compress(std::string(3990, 'x') + "<WVSM>" + std::string(100, 'y') + "</WVSM>").status,
            0);

  // Every character escaped: the page doubles and still fits.
  r = Compress(std::string(4000, '\xE9'));
  EXPECT_EQ(r.status, 0) << r.output;
  // Each character becomes the two bytes {FB}{E9}, eight characters as shown, so this is a page of
  // 8000 bytes, twice the 4000 read.
  EXPECT_EQ(r.htc.size(), 4000u * 8);
  // Every character a one-character user phrase: the same.
  r = Compress(std::string(4000, 'x'), "X = \"x\"\n");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.htc.size(), 4000u * 8);
}

TEST(SoftPageCompressor, UserPhrases) {
  struct UserCase {
    const char* name;
    const char* dictionary;
    std::string page;
    const char* expected;
  };
  // Phrases are numbered from 0 in dictionary order, and the number is the code's second byte. In
  // the Row case the blank between the second <tr> and <td> stays in the page, so the codes are
  // not adjacent there and the phrase does not match. B consists of A's code and "!", so "ab!"
  // ends as {FF}{01} while "ab" alone is {FF}{00}.
  const UserCase cases[] = {
      {"every occurrence, case counts", "Co = \"Acme\"\n", "Acme acme Acme-Acme",
       "{FF}{00} acme {FF}{00}-{FF}{00}"},
      {"a one-character phrase makes the page longer", "Dot = \"x\"\n", "axbx",
       "a{FF}{00}b{FF}{00}"},
      {"system macros in a phrase stand for their codes", "Row = C_oTR C_oTD \"Name\" C_xTD\n",
       "<tr><TD>Name</td>\n<tr> <td>Name</td>", "{FF}{00}{AC} {B0}Name{B1}"},
      {"the parts of a phrase are joined without the spaces between them",
       "Hw = \"Hello\" \"World\"\n", "HelloWorld Hello World", "{FF}{00} Hello World"},
      {"a later phrase may hold an earlier one's code", "A = \"ab\"\nB = A \"!\"\n", "ab! ab",
       "{FF}{01} {FF}{00}"},
      {"an extended character in a phrase", "Cafe = \"caf\\351\"\n", "caf\xE9!", "{FF}{00}!"},
      {"a phrase that names an unknown macro is not used", "Bad = NOPE \"x\"\n", "x", "x"},
      {"an empty phrase is not used", "Empty =\n", "x", "x"},
  };
  for (const UserCase& c : cases) {
    SoftPageRun r = Compress(c.page, c.dictionary);
    // Holds for the unusable phrases too: they are left out without failing the run.
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.output;
    EXPECT_EQ(r.htc, c.expected) << c.name;
  }
}

// A code's second byte can be any byte; a later phrase must not be found
// there, or the code would be torn apart.
TEST(SoftPageCompressor, UserPhrasesAreFoundOnlyWhereATokenStarts) {
  // The 65 fillers take the numbers 0 to 64 and their texts do not occur in the page. That gives Q
  // number 65, the character "A", and gives the phrase A number 66, the character "B".
  std::string dictionary;
  for (int i = 0; i < 65; ++i)
    dictionary += "P" + std::to_string(i) + " = \"#" + std::to_string(i) + "#\"\n";
  dictionary += "Q = \"qq\"\n";  // code \377\101, "A" as its second byte
  dictionary += "A = \"A\"\n";
  SoftPageRun r = Compress("qq A", dictionary);
  EXPECT_EQ(r.status, 0) << r.output;
  // Were the "A" inside Q's code taken for the phrase A, the first code would come out as
  // {FF}{FF}B.
  EXPECT_EQ(r.htc, "{FF}A {FF}B");
}

TEST(SoftPageCompressor, MissingUserDictionaryFailsThePage) {
  MemoryPlatform platform;
  platform.files["p.htm"] = "x";
  // The page uses no user phrase, yet the dictionary has to be there.
  EXPECT_EQ(Main(platform, {"-DOSOFTPAGECOMPRESSION", "p.htm"}), 1);
  EXPECT_NE(platform.stdoutText.find(
                "Cannot open the User Dictionary file \"WvUsrDct.txt\" for reading\n"),
            std::string::npos);
  EXPECT_EQ(platform.files["p.htc"], "");
}

// Files whose writes fail; everything else as in memory.
class FailingWritesPlatform final : public Platform {
 public:
  // Public, so that a test can put its input files in and read the messages back.
  MemoryPlatform memory;
  std::unique_ptr<ByteSource> OpenRead(const std::string& path) override {
    return memory.OpenRead(path);
  }
  std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override {
    struct Failing final : ByteSink {
      Result Write(const void*, std::size_t) override { return Result::Failed; }
      // Closing succeeds, so the reported failure can come only from the write.
      Result Close() override { return Result::Ok; }
    };
    // Only the compressed page fails; the error file must stay writable, as the test reads the
    // message from it.
    if (path.ends_with(".htc")) return std::make_unique<Failing>();
    return memory.OpenWrite(path);
  }
  Result Remove(const std::string& path) override { return memory.Remove(path); }
  Result ListDirectory(const std::string& d, std::vector<DirEntry>& e) override {
    return memory.ListDirectory(d, e);
  }
  std::string HeaderTimeText() override { return memory.HeaderTimeText(); }
  ByteSink& Stdout() override { return memory.Stdout(); }
  int ReadStdinChar() override { return memory.ReadStdinChar(); }
};

TEST(SoftPageCompressor, FailedWriteIsReported) {
  FailingWritesPlatform platform;
  platform.memory.files["p.htm"] = "x";
  // An empty dictionary is enough to get past the check for a missing one and reach the write.
  platform.memory.files["WvUsrDct.txt"] = "";
  EXPECT_EQ(Main(platform, {"-DOSOFTPAGECOMPRESSION", "p.htm"}), 1);
  EXPECT_NE(platform.memory.stdoutText.find("can't write to file\n"), std::string::npos)
      << platform.memory.stdoutText;
  // The message must reach the page's error file as well as standard output.
  EXPECT_NE(platform.memory.files["p.err"].find("can't write to file\n"), std::string::npos);
}

}  // namespace
}  // namespace tagsmith
