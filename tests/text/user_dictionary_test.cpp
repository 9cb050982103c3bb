/*
 * Exercises the user dictionary from its text file to its use in a page. WvUsrDct.txt lives in an
 * in-memory platform; ReadUserDictionary turns it into entries with two-byte codes and lengths,
 * and writes a C header and a C table from them. The tests compare those files, the entries and
 * the console messages with exact expected text. Later tests need a loaded dictionary: they ask it
 * for phrase lengths, or let MatchUserDictEntries replace spelled-out phrases in a character
 * buffer by their macro names. Two small helpers turn such buffers into a readable notation and
 * back.
 */
#include "text/user_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.h"
#include "common/run.h"
#include "text/system_dictionary.h"

namespace tagsmith {
namespace {

// Both generated files must begin with exactly this text. They are compared whole, so the version
// and the date have to stay constant from run to run, and a change to either in the writer means a
// change here.
const char* kHeader = "/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */\n\n";
const char* kIncludes = "#include \"KtExtern.h\"\n\n#if WebvaneServer\n\n";
// Used twice: as the end of complete tables, and alone to show that a table was closed after a
// failed load.
const char* kTableEnd = "};\n\n#endif\t/* WebvaneServer */\n";

// The dictionary and the platform outlive a single Load, while the Run does not. Calling Load
// again on one fixture therefore plays a later page meeting a dictionary that is already filled,
// and a new fixture is needed to start from nothing.
struct DictFixture {
  MemoryPlatform platform;
  Settings settings;
  UserDictionary dict;

  // Loads with a fresh Run; returns the failure flag.
  bool Load(const std::string& sourcePath = "index.htm") {
    Run run(platform, settings);
    bool failed = Failed(ReadUserDictionary(run, dict, sourcePath));
    // Messages have to be flushed before a test looks at platform.stdoutText, and the Run that
    // holds the console ends with this function.
    run.console.Flush();
    return failed;
  }
  // Gives the first entry of that name, or null when there is none. The tests dereference the
  // result at once, so they must ask for names the dictionary holds. The pointer leads into
  // dict.entries and lasts only while that vector is unchanged.
  const UserDictEntry* Entry(const std::string& name) {
    for (const UserDictEntry& e : dict.entries) {
      if (e.fMacroNamePtr == name) return &e;
    }
    return nullptr;
  }
};

TEST(UserDictionary, WritesDefinesAndTableFiles) {
  DictFixture f;
  f.settings.leadInObjectStringPtr = "const ";
  f.platform.files["WvUsrDct.txt"] =
      "// Site phrases\n"
      "\n"
      "C_BANNER = \"<b>Acme</b>\" C_HEAD\n"
      "   C_HEAD\t= C_oTR C_oTH \"Name\"   // table head\n"
      "C_EMPTY\n"
      "C_ODD = \"tab\\there \\\"q\\\" \\351 */\"\n";
  ASSERT_FALSE(f.Load());
  EXPECT_EQ(f.platform.files["WvUsrDct.h"],
            std::string(kHeader) +
                "#define C_BANNER\t\t\t\"\\377\\000\"\t/* \"<b>Acme</b>\" C_HEAD */\n"
                "#define C_HEAD\t\t\t\t\"\\377\\001\"\t/* C_oTR C_oTH \"Name\" */\n"
                "#define C_EMPTY\t\t\t\t\"\\377\\002\"\t/* \"\" */\n"
                "#define C_ODD\t\t\t\t\"\\377\\003\"\t/* \"tab\\there \\\"q\\\" \\351 *\\/\" */\n"
                "\n");
  EXPECT_EQ(f.platform.files["WvUsrDct.c"],
            std::string(kHeader) + kIncludes +
                "const char *gUserPhrasesEnglish[] = {\n"
                "\t/* \\377\\000 -- C_BANNER\t\t\t\t*/ \"<b>Acme</b>\" C_HEAD,\n"
                "\t/* \\377\\001 -- C_HEAD\t\t\t\t*/ C_oTR C_oTH \"Name\",\n"
                "\t/* \\377\\002 -- C_EMPTY\t\t\t\t*/ \"\",\n"
                "\t/* \\377\\003 -- C_ODD\t\t\t\t*/ \"tab\\there \\\"q\\\" \\351 */\",\n" +
                kTableEnd);

  // C_BANNER names C_HEAD, defined after it: resolved in the second pass.
  EXPECT_EQ(f.Entry("C_HEAD")->fPhaseLength, 4 + 4 + 4);
  // The quoted text counts 11 characters and C_HEAD adds its own 12, which gives 23.
  EXPECT_EQ(f.Entry("C_BANNER")->fPhaseLength, 11 + 12);
  EXPECT_EQ(f.Entry("C_EMPTY")->fPhaseLength, 0);
  int length = 0;
  EXPECT_TRUE(GetPhraseLength(f.dict, "C_BANNER", length));
  EXPECT_EQ(length, 23);
  // A length of zero is reported as not found, although the entry exists.
  EXPECT_FALSE(GetPhraseLength(f.dict, "C_EMPTY", length));
}

TEST(UserDictionary, EmptyFileGivesEmptyTableAndIsReadOnce) {
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] = "";
  ASSERT_FALSE(f.Load());
  EXPECT_EQ(f.platform.files["WvUsrDct.h"], std::string(kHeader) + "\n");
  // Without a lead-in setting the array is a plain char *, unlike the const one in the test above.
  // The table has no rows but is still opened and closed.
  EXPECT_EQ(f.platform.files["WvUsrDct.c"],
            std::string(kHeader) + kIncludes + "char *gUserPhrasesEnglish[] = {\n" + kTableEnd);
  // Empty or not, the dictionary is read once per run: later pages neither
  // read the file again nor write its C files again.
  f.platform.files["WvUsrDct.txt"] = "A = \"a\"\n";
  // With the header gone, a second load that wrote its files again would bring it back, which the
  // count below would show.
  f.platform.files.erase("WvUsrDct.h");
  ASSERT_FALSE(f.Load());
  EXPECT_TRUE(f.dict.entries.empty());
  EXPECT_EQ(f.platform.files.count("WvUsrDct.h"), 0u);

  DictFixture g;  // the same for a dictionary with entries
  g.platform.files["WvUsrDct.txt"] = "A = \"a\"\n";
  ASSERT_FALSE(g.Load());
  g.platform.files["WvUsrDct.txt"] = "B = \"b\"\n";
  ASSERT_FALSE(g.Load());
  ASSERT_EQ(g.dict.entries.size(), 1u);
  EXPECT_EQ(g.dict.entries[0].fMacroNamePtr, "A");
}

// A page's directory is searched as well as the current one. The second half puts a file in both
// places to fix the order between them.
TEST(UserDictionary, FindsTheFileBesideThePage) {
  DictFixture f;
  f.platform.files["site/pages/WvUsrDct.txt"] = "BESIDE = \"b\"\n";
  ASSERT_FALSE(f.Load("site/pages/index.htm"));
  EXPECT_EQ(f.dict.entries.at(0).fMacroNamePtr, "BESIDE");

  DictFixture g;  // the current directory comes first
  g.platform.files["site/pages/WvUsrDct.txt"] = "BESIDE = \"b\"\n";
  g.platform.files["WvUsrDct.txt"] = "HERE = \"h\"\n";
  ASSERT_FALSE(g.Load("site/pages/index.htm"));
  EXPECT_EQ(g.dict.entries.at(0).fMacroNamePtr, "HERE");
}

// An empty dictionary does not end the search: a later page in another
// directory may bring its own, which is then the run's. No file is read
// twice, and an empty one in the current directory is every page's.
TEST(UserDictionary, ReadsThePagesOwnFilesWhileThoseReadWereEmpty) {
  DictFixture f;
  f.platform.files["a/WvUsrDct.txt"] = "";
  f.platform.files["b/WvUsrDct.txt"] = "B = \"bee\"\n";
  f.platform.files["c/WvUsrDct.txt"] = "C = \"sea\"\n";
  // Page by page: a/1 reads an empty file, a/2 has nothing new to read, b/3 finds B and ends the
  // search, so c/4 opens nothing and b/5 does not read B again.
  for (const char* page : {"a/1.htm", "a/2.htm", "b/3.htm", "c/4.htm", "b/5.htm"})
    ASSERT_FALSE(f.Load(page)) << page;
  ASSERT_EQ(f.dict.entries.size(), 1u);
  EXPECT_EQ(f.dict.entries[0].fMacroNamePtr, "B");
  EXPECT_NE(f.platform.files["WvUsrDct.h"].find("#define B\t"), std::string::npos);
  EXPECT_EQ(f.platform.readOpenings["b/WvUsrDct.txt"], 1);
  // The entry is missing altogether, not zero, because the file was not opened for reading even
  // once.
  EXPECT_EQ(f.platform.readOpenings.count("c/WvUsrDct.txt"), 0u);

  DictFixture here;
  here.platform.files["WvUsrDct.txt"] = "";
  here.platform.files["b/WvUsrDct.txt"] = "B = \"bee\"\n";
  for (const char* page : {"a/1.htm", "b/2.htm", "b/3.htm"}) ASSERT_FALSE(here.Load(page)) << page;
  EXPECT_TRUE(here.dict.entries.empty());
  EXPECT_EQ(here.platform.readOpenings["WvUsrDct.txt"], 1);
  // The empty file in the current directory settles the matter for pages in b as well, so their
  // own file stays unopened.
  EXPECT_EQ(here.platform.readOpenings.count("b/WvUsrDct.txt"), 0u);
}

TEST(UserDictionary, ReportsBadFilesOnStandardOutput) {
  // The line has 5 + 260 + 2 = 267 characters with its line end. The message repeats the first 254
  // of them, that is the 5 leading characters and 249 of the a's, and adds a line end of its own.
  std::string longLine = "X = \"" + std::string(260, 'a') + "\"\n";
  struct Case {
    const char* what;
    bool present;
    std::string file;
    std::string message;
  } cases[] = {
      {"missing", false, "", "Cannot open the User Dictionary file \"WvUsrDct.txt\" for reading\n"},
      {"last line without end", true, "A = \"a\"\nB = \"b\"",
       "A line is too long or there is a missing end of line character in the user dictionary "
       "file:\n"
       "B = \"b\"\n"},
      {"line too long", true, longLine,
       "A line is too long or there is a missing end of line character in the user dictionary "
       "file:\n" +
           longLine.substr(0, 254) + "\n"},
      {"bad keyword", true, "A = \"a\"\n9LIVES = \"x\"\n",
       "A missing or malformed keyword was detected in the user dictionary file:\n9LIVES = "
       "\"x\"\n\n"},
      {"open quote", true, "A = \"a\n",
       "A malformed value string (missing quote or a newline following a backslash) was detected "
       "in the user "
       "dictionary file:\nA = \"a\n\n"},
      {"backslash at end", true, "A = a\\\n",
       "A malformed value string (missing quote or a newline following a backslash) was detected "
       "in the user "
       "dictionary file:\nA = a\\\n\n"},
      {"name twice", true, "A = \"a\"\nA = \"b\"\n",
       "A macro name was defined twice in the user dictionary file: \"A\"\n"},
      // Every macro name goes into the C files: a keyword names nothing, and a
      // hyphen ends the line's name, leaving the rest a name in the phrase.
      {"keyword", true, "A = \"a\"\nfor = \"zz\"\n",
       "A C keyword was given as a macro name in the user dictionary file: \"for\"\nfor = "
       "\"zz\"\n\n"},
      {"phrase name with a hyphen", true, "A-B = \"zz\"\n",
       "A phrase names \"-B\", which is not a C macro name, in the user dictionary file:\nA-B = "
       "\"zz\"\n\n"},
      {"phrase name that is a keyword", true, "A = C_oTD int\n",
       "A phrase names \"int\", which is not a C macro name, in the user dictionary file:\nA = "
       "C_oTD int\n\n"},
  };
  for (const Case& c : cases) {
    DictFixture f;
    // The "missing" case leaves the file out entirely, since an empty file would load without
    // failure.
    if (c.present) f.platform.files["WvUsrDct.txt"] = c.file;
    EXPECT_TRUE(f.Load()) << c.what;
    EXPECT_EQ(f.platform.stdoutText, c.message) << c.what;
    // Good lines before the bad one are dropped too: in several cases A is read correctly first
    // and must still not remain.
    EXPECT_TRUE(f.dict.entries.empty()) << c.what;
    // The C files are closed properly even so.
    const std::string& table = f.platform.files["WvUsrDct.c"];
    // Should the table be shorter than its ending, the subtraction wraps round and substr throws,
    // so a missing or cut-off table cannot pass unnoticed.
    EXPECT_EQ(table.substr(table.size() - std::string(kTableEnd).size()), kTableEnd) << c.what;
  }
}

// A phrase's code follows from its place among the keyword lines: the first byte is 0xFF less the
// place divided by 256, the second is the remainder. The comment line and the blank lines in
// between take no place. P255 gives 0xFF 0xFF, and P256 steps the first byte down to 0xFE and
// starts the second at 0x00 again.
TEST(UserDictionary, PhraseCodesCountKeywordLines) {
  DictFixture f;
  std::string file = "// codes\n";
  for (int i = 0; i <= 256; ++i) file += "P" + std::to_string(i) + " = \"p\"\n\n";
  f.platform.files["WvUsrDct.txt"] = file;
  ASSERT_FALSE(f.Load());
  EXPECT_EQ(f.Entry("P0")->fPhraseCode[0], 0xFF);
  EXPECT_EQ(f.Entry("P0")->fPhraseCode[1], 0x00);
  EXPECT_EQ(f.Entry("P255")->fPhraseCode[0], 0xFF);
  EXPECT_EQ(f.Entry("P255")->fPhraseCode[1], 0xFF);
  EXPECT_EQ(f.Entry("P256")->fPhraseCode[0], 0xFE);
  EXPECT_EQ(f.Entry("P256")->fPhraseCode[1], 0x00);
  EXPECT_NE(f.platform.files["WvUsrDct.h"].find("#define P256\t\t\t\t\"\\376\\000\""),
            std::string::npos);
}

// The codes run from 0xFF 0x00 down to 0x80 0xFF; one phrase more would
// need a first byte below 0x80, which the server reads as text.
TEST(UserDictionary, PhrasesMayNotOutnumberTheCodes) {
  std::string file;
  // First bytes 0xFF down to 0x80 are 128 values, times 256 second bytes makes 32768 codes. The
  // last phrase, number 32767, has 32767 / 256 = 127 with remainder 255, hence 0x80 0xFF.
  for (int i = 0; i < 32768; ++i) file += "P" + std::to_string(i) + " = \"p\"\n";
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] = file;
  ASSERT_FALSE(f.Load());
  EXPECT_EQ(f.Entry("P32767")->fPhraseCode[0], 0x80);
  EXPECT_EQ(f.Entry("P32767")->fPhraseCode[1], 0xFF);
  EXPECT_EQ(f.platform.stdoutText, "");

  DictFixture g;
  g.platform.files["WvUsrDct.txt"] = file + "ONE_MORE = \"p\"\n";
  EXPECT_TRUE(g.Load());
  EXPECT_EQ(g.platform.stdoutText,
            "The user dictionary file holds more than 32768 phrases, as many as there are two-byte "
            "codes\n");
  // Overflow is a failure of the whole file: the 32768 phrases that had codes are discarded with
  // the extra one.
  EXPECT_TRUE(g.dict.entries.empty());
}

// Each phrase names the next one, defined on a later line: every length
// is still found, however long the chain.
TEST(UserDictionary, LongChainsOfLaterNamesResolve) {
  const int n = 5000;
  std::string file;
  for (int i = 0; i + 1 < n; ++i)
    file += "C" + std::to_string(i) + " = C" + std::to_string(i + 1) + " \"x\"\n";
  file += "C" + std::to_string(n - 1) + " = \"end\"\n";
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] = file;
  ASSERT_FALSE(f.Load());
  // C0 collects one "x" from each of the 4999 linking lines and the three characters of "end",
  // 5002 in all. C4998 is one step from the end, so 3 + 1 = 4.
  EXPECT_EQ(f.Entry("C0")->fPhaseLength, n - 1 + 3);
  EXPECT_EQ(f.Entry("C4998")->fPhaseLength, 4);
}

// A phrase whose length cannot be found does not fail the load; its entry keeps length zero. That
// covers a name in neither dictionary, two phrases naming each other and a phrase naming itself.
// The chain given in reverse order shows that a merely late definition is not mistaken for one of
// these.
TEST(UserDictionary, UnresolvablePhrasesStayAtZero) {
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] =
      "UNKNOWN = C_NOPE \"x\"\n"
      "LOOP_A = LOOP_B \"a\"\n"
      "LOOP_B = LOOP_A \"b\"\n"
      "SELF = SELF\n"
      "MACROS = C_oTD C_xTD C_NBSP\n"
      "CHAIN3 = CHAIN2 \"3\"\n"
      "CHAIN2 = CHAIN1 \"2\"\n"
      "CHAIN1 = \"1\"\n";
  ASSERT_FALSE(f.Load());
  EXPECT_EQ(f.Entry("UNKNOWN")->fPhaseLength, 0);
  EXPECT_EQ(f.Entry("LOOP_A")->fPhaseLength, 0);
  EXPECT_EQ(f.Entry("LOOP_B")->fPhaseLength, 0);
  EXPECT_EQ(f.Entry("SELF")->fPhaseLength, 0);
  EXPECT_EQ(f.Entry("MACROS")->fPhaseLength, 4 + 6 + 6);
  EXPECT_EQ(f.Entry("CHAIN3")->fPhaseLength, 3);
  int length = 0;
  // Zero stands for unresolved here, so the lookup answers as if the name were absent.
  EXPECT_FALSE(GetUserPhraseLength(f.dict, "UNKNOWN", length));
  // The user dictionary is asked before the system dictionary.
  EXPECT_TRUE(GetPhraseLength(f.dict, "C_oTD", length));
  EXPECT_EQ(length, 4);
}

// The line builder's index answers as GetPhraseLength: a resolved user
// phrase before a system phrase of its name, an unresolved one not at all,
// and names alike in their first sixteen characters told apart.
TEST(UserDictionary, IndexFindsWhatGetPhraseLengthFinds) {
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] =
      "C_oTD = \"td\"\n"
      "C_xTD = C_NOPE\n"
      "A_NAME_OF_SIXTEEN_X = \"12345\"\n"
      "A_NAME_OF_SIXTEEN_Y = \"1\"\n"
      "A_NAME_OF_SIXTEEN = \"12\"\n"
      "Q = A_NAME_OF_SIXTEEN_X Q2\n"
      "Q2 = \"z\"\n";
  ASSERT_FALSE(f.Load());
  // Names that should miss or nearly match: an unknown one, an empty one, one differing from
  // entries in its last character, one that is just the sixteen characters the long names share,
  // and one that differs from C_oTD in case.
  std::vector<std::string> names = {"C_NOPE", "", "A_NAME_OF_SIXTEEN_Z", "A_NAME_OF_SIXTEE",
                                    "c_otd"};
  for (const UserDictEntry& e : f.dict.entries) names.push_back(e.fMacroNamePtr);
  for (const SystemDictEntry& e : gSystemDictEntries) names.push_back(e.fMacroIdentifierPtr);
  for (const std::string& name : names) {
    // Both outputs start at -1, so on a miss the second comparison also requires the two functions
    // to leave the same value behind.
    int expected = -1;
    int found = -1;
    EXPECT_EQ(f.dict.FindPhraseLength(name, found), GetPhraseLength(f.dict, name, expected))
        << name;
    EXPECT_EQ(found, expected) << name;
  }
  int length = 0;
  ASSERT_TRUE(f.dict.FindPhraseLength("C_oTD", length));
  EXPECT_EQ(length, 2);
  ASSERT_TRUE(f.dict.FindPhraseLength("C_xTD", length));
  // The user's own C_xTD names an unknown macro and has no length, so the answer is the system
  // dictionary's 6.
  EXPECT_EQ(length, 6);
  ASSERT_TRUE(f.dict.FindPhraseLength("Q", length));
  // Q adds the 5 characters of the name ending in X and the 1 of Q2. Taking the name ending in Y
  // by mistake would give 2.
  EXPECT_EQ(length, 6);
  // Lookup by number also respects the user's redefinition: 2 for "td", not the 4 the system
  // phrase has by itself.
  EXPECT_EQ(f.dict.SystemPhraseLength(0x80 + 48), 2);  // C_oTD
}

TEST(UserDictionary, JustTheObjectListWritesNoFiles) {
  DictFixture f;
  f.settings.justGenerateObjectListFlag = true;
  f.platform.files["WvUsrDct.txt"] = "A = \"abc\"\n";
  ASSERT_FALSE(f.Load());
  // count is used because indexing files with [] would create the very entry whose absence is
  // tested.
  EXPECT_EQ(f.platform.files.count("WvUsrDct.h"), 0u);
  EXPECT_EQ(f.platform.files.count("WvUsrDct.c"), 0u);
  EXPECT_EQ(f.Entry("A")->fPhaseLength, 3);
}

// Column after `text` laid out with tab stops every `tab` columns.
int ColumnAfter(const std::string& text, int tab) {
  int column = 0;
  // A tab moves to the next stop even from a column that is itself a stop: with stops every 4,
  // column 27 goes to 28 and column 28 goes to 32.
  for (char c : text) column = c == '\t' ? (column / tab + 1) * tab : column + 1;
  return column;
}

// One tab is written in any case and GetTabCount says how many more are needed. The results are
// measured as columns, so the test holds for the layout and not for particular counts.
TEST(UserDictionary, TabsAlignCodesAndComments) {
  for (int length = 1; length <= 20; ++length) {
    std::string name(static_cast<std::size_t>(length), 'N');
    std::string define =
        "#define " + name + "\t" + std::string(std::max(0, GetTabCount(4, 8, name)), '\t');
    std::string row = "\t/* \\377\\000 -- " + name + "\t" +
                      std::string(std::max(0, GetTabCount(4, 15, name)), '\t');
    // "#define " and a name of 19 characters end at column 27, and the tab reaches 28. With 20
    // characters the text already ends at 28 and the tab goes on to 32.
    if (length <= 19) {
      EXPECT_EQ(ColumnAfter(define, 4), 28) << length;
    }
    EXPECT_EQ(ColumnAfter(row, 4), 40) << length;
  }
  // A name beyond the column may give a negative count, which is why callers here clamp it to zero
  // before building a string of tabs.
  EXPECT_LE(GetTabCount(4, 8, std::string(40, 'N')), 0);
  EXPECT_EQ(ColumnAfter("#define " + std::string(19, 'N') + "\t" +
                            std::string(std::max(0, GetTabCount(8, 8, std::string(19, 'N'))), '\t'),
                        8),
            32);
  EXPECT_EQ(GetTabCount(0, 8, "N"), 0);
}

// Buffer notation: "..." quoted characters, | a separator, ^ a plain space,
// $ before the first character of a macro name; anything else unquoted.
CharEntries Buffer(const std::string& notation) {
  CharEntries buffer;
  bool quoted = false;
  bool phraseStart = false;
  for (char c : notation) {
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      buffer.push_back(
          {static_cast<unsigned char>(c), eCharFlag_QuotedText | eCharFlag_CountAsData});
    } else if (c == '|') {
      buffer.push_back({' ', eCharFlag_LineBreakOK});
    } else if (c == '^') {
      buffer.push_back({' ', eCharFlag_None});
    } else if (c == '$') {
      phraseStart = true;
    } else {
      buffer.push_back(
          {static_cast<unsigned char>(c),
           static_cast<unsigned char>(phraseStart ? eCharFlag_CountAsPhrase : eCharFlag_None)});
      phraseStart = false;
    }
  }
  return buffer;
}

// The inverse of Buffer for comparing results. Quote marks are not stored in the buffer, so one is
// written wherever the quoted flag changes, and a last one if the text ends quoted.
std::string Notation(const CharEntries& buffer) {
  std::string text;
  bool quoted = false;
  for (const CharEntry& e : buffer) {
    bool q = e.fFlags & eCharFlag_QuotedText;
    if (q != quoted) text += '"';
    quoted = q;
    if (!q && e.fCharacter == ' ') {
      text += e.fFlags == eCharFlag_LineBreakOK ? '|' : '^';
      continue;
    }
    if (e.fFlags & eCharFlag_CountAsPhrase) text += '$';
    text += static_cast<char>(e.fCharacter);
  }
  if (quoted) text += '"';
  return text;
}

// Phrases are tried in file order on the text left by earlier ones: "bc" taken out of "abcd"
// leaves nothing for the later "abcd", while A followed by "c" can become B. A replaced phrase is
// followed by a breakable separator, and a plain space goes before it only when text precedes
// directly. So "abxabab" gets that space after x, but not at the start or after the second AB.
// Macro names match as whole names, and case matters.
TEST(UserDictionary, ReplacesPhrasesInCompressedText) {
  struct Case {
    const char* what;
    const char* dictionary;
    const char* before;
    const char* after;
  } cases[] = {
      {"at the start", "HEAD = C_oTR C_oTH \"Name\"\n", "$C_oTR|$C_oTH|\"Name\"$C_xTH",
       "$HEAD|$C_xTH"},
      {"after text", "HEAD = C_oTR C_oTH \"Name\"\n", "\"x\"$C_oTR|$C_oTH|\"Name\"",
       "\"x\"^$HEAD|"},
      {"after white space", "N = \"Name\"\n", "\"a\"|\"Name\"|\"b\"", "\"a\"|$N|\"b\""},
      {"three times", "AB = \"ab\"\n", "\"abxabab\"", "$AB|\"x\"^$AB|$AB|"},
      {"case counts", "AB = \"AB\"\n", "\"ab\"", "\"ab\""},
      {"quoted text is no macro", "TD = \"C_oTD\"\n", "$C_oTD", "$C_oTD"},
      {"later phrase uses earlier name", "A = \"ab\"\nB = A \"c\"\n", "\"abc\"", "$B|"},
      {"earlier phrase wins", "A = \"bc\"\nB = \"abcd\"\n", "\"abcd\"", "\"a\"^$A|\"d\""},
      {"empty phrase", "E\n", "\"x\"", "\"x\""},
      // Text is followed by a name without a separator between them.
      {"text before a name", "K = \"Value\" C_xTH\n", "$C_oTH|\"Value\"$C_xTH|\"x\"",
       "$C_oTH|$K|\"x\""},
      {"names on both sides", "H = C_oTH \"Name\" C_xTH\n", "$C_oTH|\"Name\"$C_xTH", "$H|"},
      {"only a whole name", "D = \"a\" C_oTD\n", "\"a\"$C_oTD_ALIGN_LEFT",
       "\"a\"$C_oTD_ALIGN_LEFT"},
      {"not a name's tail", "T = TD \"x\"\nTD = \"y\"\n", "$C_oTD|\"x\"", "$C_oTD|\"x\""},
  };
  for (const Case& c : cases) {
    DictFixture f;
    f.platform.files["WvUsrDct.txt"] = c.dictionary;
    ASSERT_FALSE(f.Load()) << c.what;
    MemoryPlatform p;
    tagsmith::Run run(p, f.settings);
    CharEntries buffer = Buffer(c.before);
    EXPECT_EQ(MatchUserDictEntries(run, f.dict, buffer, 10000), Result::Ok) << c.what;
    EXPECT_EQ(Notation(buffer), c.after) << c.what;
  }
}

TEST(UserDictionary, ReplacementThatDoesNotFitFails) {
  DictFixture f;
  f.platform.files["WvUsrDct.txt"] = "LONGNAME = \"a\"\n";
  ASSERT_FALSE(f.Load());
  MemoryPlatform p;
  tagsmith::Run run(p, f.settings);
  CharEntries buffer = Buffer("\"aa\"");
  // One "a" becomes the name and a separator (+8): room for the first only.
  EXPECT_EQ(MatchUserDictEntries(run, f.dict, buffer, 2 + 8 + 4), Result::Failed);
  run.console.Flush();
  EXPECT_EQ(p.stdoutText,
            "no more room in a buffer -- try increasing the the buffer size multiplier\n");
  // The first replacement stays in the buffer when the second fails: 9 characters for one make 10
  // entries, and another 8 would make 18, over the limit of 14.
  EXPECT_EQ(Notation(buffer), "$LONGNAME|\"a\"");
  EXPECT_LE(buffer.size(), 14u);
}

}  // namespace
}  // namespace tagsmith
