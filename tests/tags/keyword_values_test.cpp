/*
 * Checks how tag keywords and their values are read from source text, from single strings up to
 * whole comment tags. The small cases call a reader directly, while the larger ones go through
 * helpers that run one keyword, a list of attributes or a comment tag on a fresh TagFixture. A
 * fixture has to be opened on its source before its context or source file is used, and its
 * results are copied out because it is destroyed when the helper returns. Console text is compared
 * whole, so a changed word, blank or line number in a message breaks a case. Two tests also feed
 * the input in small pieces and require the same results as an uncut read.
 */
#include "tags/keyword_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "tags/comment.h"
#include "tags/tag_test_support.h"

namespace tagsmith {
namespace {

// Reads one value from the start of `source`.
struct ReadCase {
  // Label printed when a check fails, as the source text alone is hard to tell apart in the long
  // cases.
  const char* what;
  std::string source;
  // Decides what `value` below is compared with: the string read when true, the console text when
  // false.
  bool ok;
  std::string value;  // the value read, or the message written
};

// The count must not be negative: the cast would turn -1 into a huge length, which std::string
// refuses by throwing.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The limit is 234 characters, with or without quotes: 234 x's are read, 235 fail and the message
// shows the first 234. Most of the messages stop in the middle of a sentence because the code that
// asked for the value adds the rest, as "keyword "ID="" in the Failures test further down. A value
// without quotes needs a terminator, so "abc" at the end of the file is an error, while "abc>" is
// accepted.
TEST(ReadString, QuotedAndUnquotedValues) {
  const ReadCase cases[] = {
      {"unquoted ends at white space", "  abc def", true, "abc"},
      {"unquoted ends at >", "abc>", true, "abc"},
      {"double quotes keep blanks and >", "\"a b>\nc\"", true, "a b>\nc"},
      {"single quotes", "'say \"hi\"'", true, "say \"hi\""},
      {"empty quotes", "\"\" x", true, ""},
      {"escaped quote", R"("a\"b")", true, "a\"b"},
      {"other backslashes stay", R"("a\b\c")", true, "a\\b\\c"},
      {"byte 255 is a character", "\"\xff\" ", true, "\xff"},
      {"234 characters unquoted", Repeat('x', 234) + " ", true, Repeat('x', 234)},
      {"234 characters quoted", "\"" + Repeat('x', 234) + "\"", true, Repeat('x', 234)},
      {"235 characters unquoted", Repeat('x', 235) + " ", false,
       "Error on line 1:  string starting with \"" + Repeat('x', 234) + "\" is too long after "},
      {"235 characters quoted", "\"" + Repeat('x', 235) + "\"", false,
       "Error on line 1:  value starting with \"" + Repeat('x', 234) + "\" is too long, "},
      {"end of file before the value", "  ", false,
       "detected end of file -- expected a character after "},
      {"end of file inside quotes", "\"abc", false,
       "Error on line 1:  expected a string terminated by quote (\") after \"abc\"\n"},
      {"end of file after the quote", "\"", false,
       "detected end of file -- expected a character after quote (\") following "},
      {"unquoted at end of file", "abc", false,
       "Error on line 1:  expected a string terminated by white space, got \"abc\", "},
      {"a > where the value begins", ">", false,
       "Error on line 1:  expected a string terminated by white space, got \"\", "},
  };
  for (const ReadCase& c : cases) {
    // A new fixture for each case keeps the console text of one failure out of the next
    // comparison.
    TagFixture f;
    f.Open(c.source);
    std::string value;
    const Result result = ReadString(*f.cx, value);
    EXPECT_EQ(Failed(result), !c.ok) << c.what;
    // One comparison serves both kinds of case: the value read on success, the message on failure.
    EXPECT_EQ(c.ok ? value : f.Console(), c.value) << c.what;
  }
}

// With the flag true the given characters are the ones accepted; with false they are the ones that
// stop the read. The two calls share one source, so the second starts where the first left off.
TEST(GetStringOfChars, RoomAndTerminator) {
  TagFixture f;
  f.Open("abcdef");
  std::string out;
  // Room for 4 keeps only 3 characters: a, b and c are stored, d is consumed and lost, and kEOF
  // comes back although e and f are still unread.
  int room = 4;
  EXPECT_EQ(GetStringOfChars(*f.run->source.sourceFilePtr, out, "abcdef", true, room),
            InputFile::kEOF);
  EXPECT_EQ(room, 4);
  EXPECT_EQ(out, "abc");  // the fourth is read and dropped
  // The call changes `room`, so it is set again before each use. Here it drops from 10 to 1 for
  // the single character e that comes before the stop character f.
  room = 10;
  EXPECT_EQ(GetStringOfChars(*f.run->source.sourceFilePtr, out, "f", false, room), 'f');
  EXPECT_EQ(room, 1);
  EXPECT_EQ(out, "e");
}

// The result is the character to write after a backslash in a C string literal, so a line feed
// gives 'n'. A result of 0 means that the character can stand as it is, as 'a' does.
TEST(ExpandEscapeSequence, CStringEscapes) {
  EXPECT_EQ(ExpandEscapeSequence('\n'), 'n');
  EXPECT_EQ(ExpandEscapeSequence('\b'), 'b');
  EXPECT_EQ(ExpandEscapeSequence('\v'), 'v');
  EXPECT_EQ(ExpandEscapeSequence('"'), '"');
  EXPECT_EQ(ExpandEscapeSequence('\\'), '\\');
  EXPECT_EQ(ExpandEscapeSequence('a'), 0);
}

TEST(ConvertsToInteger, WholeDecimalIntegers) {
  int value = 0;
  EXPECT_TRUE(ConvertsToInteger("-12", value));
  EXPECT_EQ(value, -12);
  EXPECT_TRUE(ConvertsToInteger("+7", value));
  // Overflow is not a failure: the call returns true and leaves INT_MAX. A caller that needs the
  // exact number has to look at the value too, as the coordinate cases below show by refusing the
  // same digits.
  EXPECT_TRUE(ConvertsToInteger("99999999999", value));
  EXPECT_EQ(value, INT_MAX);
  // The whole string has to be a decimal number, so a trailing blank, a sign without digits, a
  // hexadecimal prefix and the empty string are all refused.
  for (const char* bad : {"", "12a", "a", "-", "1 ", "0x1"})
    EXPECT_FALSE(ConvertsToInteger(bad, value)) << bad;
}

// One keyword of an image map area tag, read from the start of `source`.
struct CoordinateRead {
  bool failed;
  std::string console;
  TagValues tag;
  eKeywordType kind;
  eKeywordType after;  // what the next keyword read finds
};

// theTagName must name an entry of gFormImageMapTagParseInfos, since the entry found is
// dereferenced straight away. It decides which keywords are known, so "CENTER" is read for a
// circle and "CORNERS" for a rectangle.
CoordinateRead ReadAreaKeyword(const char* theTagName, const std::string& source) {
  TagFixture f;
  f.Open(source);
  const TagParseInfo* info = FindTagParseInfo(gFormImageMapTagParseInfos, theTagName);
  // The braces zero the members, so `after` has a defined value even when the first read fails and
  // the second is skipped.
  CoordinateRead r{};
  r.failed = Failed(GetKeywordToken(*f.cx, r.kind, *info));
  // The second read shows that the first one stopped exactly behind its points. It is skipped
  // after a failure so that the console holds one error only.
  if (!r.failed) r.failed = Failed(GetKeywordToken(*f.cx, r.after, *info));
  r.console = f.Console();
  // The tag is copied after both reads, so it also holds what the second keyword set, such as
  // ItemPage=P behind a polygon.
  r.tag = f.cx->tag;
  return r;
}

// Builds n points whose x counts up from 0 while y stays 1: PointList(3) gives
// "(0,1),(1,1),(2,1)". The last x is n - 1, so a lost or swapped point shows in the values.
std::string PointList(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += (i ? "," : "") + std::string("(") + std::to_string(i) + ",1)";
  return list;
}

// The sources mix "Center", "WvCorners" and "POINTS": the case of the letters does not matter and
// the Wv prefix may be left out. White space, line ends included, may stand around the "=", the
// brackets, the commas and the numbers.
TEST(GetCoordinateValues, PointsAreReadWithWhiteSpaceAnywhere) {
  CoordinateRead r = ReadAreaKeyword("WVIMAGEMAPCIRCLE", "Center = (+50,-60) -->");
  ASSERT_FALSE(r.failed) << r.console;
  EXPECT_EQ(r.tag.wvCenter[0].fX, 50);
  EXPECT_EQ(r.tag.wvCenter[0].fY, -60);
  EXPECT_EQ(r.tag.coordinateCount, 1);
  EXPECT_EQ(r.after, eKeywordType_EndOfCommentTag);

  r = ReadAreaKeyword("WVIMAGEMAPRECTANGLE", "WvCorners=( 0 ,\n 0\t)\n,\n(\n99 , 49 )>");
  ASSERT_FALSE(r.failed) << r.console;
  EXPECT_EQ(r.tag.wvCorners[1].fX, 99);
  EXPECT_EQ(r.tag.wvCorners[1].fY, 49);
  EXPECT_EQ(r.tag.coordinateCount, 2);
  EXPECT_EQ(r.after, eKeywordType_EndOfTag);

  r = ReadAreaKeyword("WVIMAGEMAPPOLYGON", "POINTS=" + PointList(64) + " ItemPage=P -->");
  ASSERT_FALSE(r.failed) << r.console;
  // 64 points is the most a polygon takes; the same list with 65 is refused in the next test.
  // Index 63 holds the last point, (63,1).
  EXPECT_EQ(r.tag.coordinateCount, 64);
  EXPECT_EQ(r.tag.wvPoints[63].fX, 63);
  EXPECT_EQ(r.tag.wvItemPageToken, "P");

  // Without "=" the keyword stands alone and its points stay not given.
  r = ReadAreaKeyword("WVIMAGEMAPCIRCLE", "CENTER -->");
  ASSERT_FALSE(r.failed) << r.console;
  EXPECT_EQ(r.kind, eKeywordType_Unknown);
  EXPECT_EQ(r.tag.wvCenter[0].fX, kWvPointNotGiven);
  EXPECT_EQ(r.after, eKeywordType_EndOfCommentTag);
}

// A circle takes one point and a rectangle two, while a polygon fails with 2 and with 65. Messages
// use a fixed name instead of the keyword as written, so CORNERS is reported as "WvRectangle" and
// POINTS as "WvPolygon". In the last case both corners are complete, but the reader goes on past
// the line end to see whether more follows, meets the end of the file and still reports it for the
// rectangle.
TEST(GetCoordinateValues, BadPointsAndCounts) {
  const struct {
    const char* tagName;
    std::string source;
    std::string console;
  } cases[] = {
      {"WVIMAGEMAPCIRCLE", "CENTER=(1,2),(3,4) -->",
       "Error on line 1:  too many coordinates detected for keyword \"WvCenter\"\n"},
      {"WVIMAGEMAPRECTANGLE", "CORNERS=(1,2) -->",
       "Error on line 1:  too few coordinates detected for keyword \"WvRectangle\"\n"},
      {"WVIMAGEMAPPOLYGON", "POINTS=(1,1),(5,1) -->",
       "Error on line 1:  too few coordinates detected for keyword \"WvPolygon\"\n"},
      {"WVIMAGEMAPPOLYGON", "POINTS=" + PointList(65) + " -->",
       "Error on line 1:  too many coordinates detected for keyword \"WvPolygon\"\n"},
      {"WVIMAGEMAPCIRCLE", "CENTER=(1;2) -->",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvCenter\"\n"},
      {"WVIMAGEMAPCIRCLE", "CENTER=1,2 -->",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvCenter\"\n"},
      {"WVIMAGEMAPCIRCLE", "CENTER=(1,2] -->",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvCenter\"\n"},
      {"WVIMAGEMAPCIRCLE", "CENTER=(x,2) -->",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvCenter\"\n"},
      // A number beyond the range of int is no coordinate.
      {"WVIMAGEMAPCIRCLE", "CENTER=(1,99999999999) -->",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvCenter\"\n"},
      {"WVIMAGEMAPRECTANGLE", "CORNERS=(1,2),(3,4",
       "Error on line 1:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvRectangle\"\n"},
      {"WVIMAGEMAPRECTANGLE", "CORNERS=(1,2),(3,4)\n",
       "detected end of file -- expected a keyword or \"-->\"  for keyword \"WvRectangle\"\n"},
  };
  for (const auto& c : cases) {
    const CoordinateRead r = ReadAreaKeyword(c.tagName, c.source);
    EXPECT_TRUE(r.failed) << c.source;
    EXPECT_EQ(r.console, c.console) << c.source;
  }
}

// A comment tag read by ProcessComment from just after its "<!--".
struct TagRun {
  bool failed;
  std::string console;
  TagValues tag;
  // The C text written for the page, kept after a failure too, because a tag can write output
  // before it is refused.
  std::string pageText;
};

// A source that hands out at most `piece` bytes at a time, so that the
// input buffer is refilled that often.
class PieceSource final : public ByteSource {
 public:
  // `piece` must be above zero, or the first Read would return 0 and look like the end of the
  // source.
  PieceSource(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
  long Read(void* buffer, std::size_t size) override {
    // pos_ never passes the end of the text, so the unsigned subtraction cannot wrap. With the
    // text "abcde" and a piece of 2, successive calls with a large enough buffer return 2, 2, 1
    // and then 0 for the end.
    const std::size_t n = std::min({size, piece_, text_.size() - pos_});
    std::memcpy(buffer, text_.data() + pos_, n);
    pos_ += n;
    return static_cast<long>(n);
  }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t pos_ = 0;
};

// With a piece size, the source is read through a PieceSource.
TagRun RunTag(const std::string& source, bool allowMacroNames = false, bool useJavaScript = false,
              std::size_t piece = 0) {
  TagFixture f;
  f.settings.allowMacroNameForNumbersFlag = allowMacroNames;
  f.settings.useJavaScriptFlag = useJavaScript;
  f.Open(source);
  // Open has already set up a reader on the same text. It is replaced before ProcessComment runs,
  // so the tag is read from its first byte through the piece source.
  if (piece > 0)
    f.run->source.sourceFilePtr =
        std::make_unique<InputFile>(std::make_unique<PieceSource>(source, piece), false);
  // The source begins behind the "<!--", so the token code tells ProcessComment that the opening
  // has been seen.
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  const Result result = ProcessComment(*f.cx, code, value);
  // Only a tag that succeeded has its text item finished here; after a failure the page text is
  // returned as it stands.
  if (!Failed(result)) {
    EXPECT_EQ(FinishNullTerminatedItem(f.cx->text, false), Result::Ok);
  }
  return {Failed(result), f.Console(), f.cx->tag, f.PageText()};
}

TEST(GetKeywordToken, KeywordsFillTheirValues) {
  // WvSample takes no keywords but the universal ones; WvEnd likewise; a
  // page header takes flags, strings, numbers and enumerated values.
  TagRun r = RunTag(
      " wvpageheader Id=Main wvurl = '/x y.htm' Access=realm1\n ACCESS=Realm3 objecttype=static "
      "aggregate DEBUGFLOW=true disposition=False REFRESHTIME=\"5\" REFRESHPAGE=P -->");
  ASSERT_FALSE(r.failed) << r.console;
  EXPECT_EQ(r.console, "");
  EXPECT_EQ(r.tag.wvIdentifierToken, "Main");
  EXPECT_EQ(r.tag.wvUrlToken, "/x y.htm");
  // RealmN stands for bit N - 1, so Realm1 gives 1 and Realm3 gives 4, and the second ACCESS is
  // combined with the first instead of replacing it: 1 + 4 = 5.
  EXPECT_EQ(r.tag.wvAccess, 5);  // realms add up
  EXPECT_EQ(r.tag.wvObjectType, 0);
  // A flag keyword without a value counts as true, the same as with "=true"; only "=false", in
  // upper or lower case, turns it off.
  EXPECT_TRUE(r.tag.wvAggregateFlag);
  EXPECT_TRUE(r.tag.wvDebugFlowFlag);
  EXPECT_FALSE(r.tag.wvDispositionFlag);
  EXPECT_EQ(r.tag.wvRefreshTimeToken, "5");
}

// For a comment tag the reader's message is followed by the tag's name, so one error is put
// together from several places. The keyword is echoed in capitals; a flag or enumerated value is
// too ("SOFTPAGE=YES"), but a number keeps its letters ("REFRESHTIME=5s"). In "FileName=a.gif-->"
// the value has no quotes and runs on to the ">", so it swallows the two hyphens, and the bare ">"
// that is left cannot close a comment tag.
TEST(GetKeywordToken, Failures) {
  struct Case {
    const char* what;
    std::string source;
    bool allowMacroNames;
    std::string console;
  } cases[] = {
      {"number with letters", " WvPageHeader RefreshTime=5s -->", false,
       "Error on line 1:  cannot convert value string to number \"REFRESHTIME=5s\"  in <!-- "
       "WvPageHeader --> tag\n"},
      {"number without =", " WvPageHeader RefreshTime -->", false,
       "Error on line 1:  missing '=' after keyword \"REFRESHTIME\"  in <!-- WvPageHeader --> "
       "tag\n"},
      {"bad flag value", " WvPageHeader SoftPage=yes -->", false,
       "Error on line 1:  expected \"=true\", \"=false\", or nothing to follow keyword "
       "\"SOFTPAGE=YES\"  in <!-- "
       "WvPageHeader --> tag\n"},
      {"bad enumerated value", " WvPageHeader Access=Realm9 -->", false,
       "Error on line 1:  illegal value (\"REALM9\") for keyword \"ACCESS\" in <!-- WvPageHeader "
       "--> tag\n"},
      {"keyword starting with a digit", " WvPageHeader 9x -->", false,
       "Error on line 1:  expected a complete keyword, got \"\"\n in <!-- WvPageHeader --> tag\n"},
      {"a hyphen alone", " WvPageHeader - ->", false,
       "Error on line 1:  detected '-', expected \"-->\" in <!-- WvPageHeader --> tag\n"},
      {"too long a keyword", " WvEnd " + Repeat('K', 240) + " -->", false,
       "Error on line 1:  keyword starting with \"" + Repeat('K', 234) +
           "\" is too long\n in <!-- WvEnd --> tag\n"},
      {"end of file in the tag", " WvEnd\n", false,
       "detected end of file -- expected a keyword, \">\", or \"-->\" in <!-- WvEnd --> tag\n"},
      {"value too long", " WvPageHeader ID=" + Repeat('v', 300) + " -->", false,
       "Error on line 1:  string starting with \"" + Repeat('v', 234) +
           "\" is too long after keyword \"ID=\"  in <!-- WvPageHeader --> tag\n"},
      {"independent without identifier", " WvUseId INDEPENDENT ItemType=DisplayText -->", false,
       "Error on line 1:  \"WvIndependent\" keyword, but no \"WvIdentifier\" or \"WvId\" keyword "
       "in <!-- WvUseId --> "
       "tag\n"},
      {"comment tag closed by >", " WvEnd >", false,
       "Error on line 1:  expected \"-->\" instead of \">\" for termination of \"WvEnd\" tag\n"},
      {"value touching the closer", " WvFile FileName=a.gif-->", false,
       "Error on line 1:  expected \"-->\" instead of \">\" for termination of \"WvFile\" tag\n"},
  };
  for (const Case& c : cases) {
    TagRun r = RunTag(c.source, c.allowMacroNames);
    EXPECT_TRUE(r.failed) << c.what;
    EXPECT_EQ(r.console, c.console) << c.what;
  }
}

// With the setting on, a number keyword also takes a name, which is kept as written. With it off,
// text that is no number is refused, as "5s" is above.
TEST(GetKeywordToken, MacroNamesForNumbers) {
  TagRun r = RunTag(" WvPageHeader RefreshTime=kRefresh -->", true);
  EXPECT_FALSE(r.failed) << r.console;
  EXPECT_EQ(r.tag.wvRefreshTimeToken, "kRefresh");
}

// The value of an unknown attribute has to be consumed with it. Otherwise red would be read as the
// next keyword and give a third warning. Reading then goes on, so NoSample still takes effect.
TEST(GetKeywordToken, UnknownAttributesWarnAndKeepTheirValueOut) {
  TagRun r = RunTag(" WvSample Colour=\"red\" bold NoSample -->");
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.console,
            "Warning on line 1:  unexpected attribute \"Colour\"\nWarning on line 1:  unexpected "
            "attribute \"bold\"\n");
  EXPECT_TRUE(r.tag.wvNoSampleFlag);
  EXPECT_EQ(r.pageText, "");
}

// "Id" without "=" is no error in itself and leaves the identifier empty; the tag is refused only
// once its keywords are complete. RefreshTime without "=", by contrast, fails at the keyword.
TEST(GetKeywordToken, NamesWithoutValueKeepTheirResetValue) {
  TagRun r = RunTag(" WvUseId Id ItemType=DisplayText -->");
  EXPECT_TRUE(r.failed);  // the identifier stays empty
  EXPECT_EQ(r.console,
            "Error on line 1:  no \"WvIdentifier\" keyword for \"<!-- WvUseIdentifier -->\" tag\n");
}

TEST(GetKeywordToken, ScriptAttributesBecomeTheirOwnTextItem) {
  // The element's record refers to the script item written before it; outside
  // a form the element is then refused.
  TagRun r = RunTag(" WvFormInput Name=n onClick=\"go(1)\" onBlur -->", false, true);
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.console, "Error on line 1:  a form element was detected, but not within a Form\n");
  // Each script attribute is put behind a blank and its quotes are escaped for the C literal, so
  // onClick="go(1)" and onBlur become one string. Only the text before the first "extern" is
  // compared, which is the script item alone.
  EXPECT_EQ(r.pageText.substr(0, r.pageText.find("extern")),
            "static char PgIndex_Item_1[] =\n\t\" onClick=\\\"go(1)\\\" onBlur\";\n\n");
  // The element's record ends with a pointer to the script item, so C needs that item defined
  // earlier in the page text.
  EXPECT_NE(r.pageText.find("\t20,\n\t(char *) PgIndex_Item_1\n};\n"), std::string::npos);
  EXPECT_EQ(r.tag.wvJavaScriptPtrToken, "PgIndex_Item_1");
  EXPECT_EQ(r.tag.nameToken, "n");
}

// The attributes of an HTML form tag, read from the start of `source` as
// ParseTag reads them, up to the tag's end; with a piece size, through a
// PieceSource.
struct AttributeRun {
  bool failed;
  std::string console;
  TagValues tag;
  std::string rest;  // the source after the tag
};

AttributeRun ReadAttributes(const TagParseInfo& theTagInfo, const std::string& source,
                            std::size_t piece = 0) {
  TagFixture f;
  f.Open(source);
  if (piece > 0)
    f.run->source.sourceFilePtr =
        std::make_unique<InputFile>(std::make_unique<PieceSource>(source, piece), false);
  eKeywordType kind = eKeywordType_EndOfTag;
  Result result = Result::Ok;
  // The test comes after the read because `kind` starts as an end value; a loop that tested first
  // would read nothing.
  do {
    result = GetKeywordToken(*f.cx, kind, theTagInfo);
  } while (!Failed(result) && kind != eKeywordType_EndOfTag &&
           kind != eKeywordType_EndOfCommentTag);
  std::string rest;
  // `c` stays an int until it has been compared with kEOF, so that a byte of 255 is not mistaken
  // for the end. What is left over shows that the reader stopped right behind the ">".
  for (int c = f.run->source.sourceFilePtr->Getc(); c != InputFile::kEOF;
       c = f.run->source.sourceFilePtr->Getc())
    rest.push_back(static_cast<char>(c));
  return {Failed(result), f.Console(), f.cx->tag, rest};
}

// The slash of an empty element, "/>", ends an HTML tag as ">" does, and so
// does it between attributes; in a value without quotes it is the value's,
// as a browser reads it. Attribute names may hold hyphens; they are unknown
// attributes, warned about.
TEST(GetKeywordToken, HtmlTagsTakeEmptyElementSlashesAndHyphenatedNames) {
  const struct {
    const char* what;
    // A reference is enough, as the tables are globals that outlive the cases.
    const TagParseInfo& tagInfo;
    std::string withSlash;
    std::string without;  // the same tag without its slashes
  } cases[] = {
      {"after a quoted value", gHtmlFormInputTagParseInfo, "type=\"text\" name=\"host\" />x",
       "type=\"text\" name=\"host\" >x"},
      {"touching a quoted value", gHtmlFormInputTagParseInfo, "name='host'/>x", "name='host'>x"},
      {"after a flag", gHtmlFormInputTagParseInfo, "type=checkbox name=c checked/>x",
       "type=checkbox name=c checked>x"},
      {"after a line end", gHtmlFormInputTagParseInfo, "name=a\n/>x", "name=a\n>x"},
      {"between attributes", gHtmlFormInputTagParseInfo, "name=a / value=b/c />x",
       "name=a value=b/c >x"},
      {"after a value ending in a slash", gHtmlFormStartTagParseInfo,
       "action=/cgi/ method=post />x", "action=/cgi/ method=post >x"},
      {"hyphenated names", gHtmlFormInputTagParseInfo,
       "data-bind=\"value: host\" name=host aria-label=Host required />x",
       "data-bind=\"value: host\" name=host aria-label=Host required>x"},
      {"a hyphenated known name", gHtmlFormInputTagParseInfo, "name-x=1 x-name=2 name=n / >x",
       "name-x=1 x-name=2 name=n >x"},
  };
  // Each tag is read with and without its slashes, and the console text and all tag values must
  // agree, so a slash may neither end up in a value nor cause a message. Slashes inside values, as
  // in b/c, stand in both forms.
  for (const auto& c : cases) {
    const AttributeRun slash = ReadAttributes(c.tagInfo, c.withSlash);
    const AttributeRun plain = ReadAttributes(c.tagInfo, c.without);
    EXPECT_FALSE(slash.failed) << c.what << ": " << slash.console;
    EXPECT_EQ(slash.console, plain.console) << c.what;
    EXPECT_TRUE(slash.tag == plain.tag) << c.what;
    EXPECT_EQ(slash.rest, "x") << c.what;
    // In pieces of one byte the "/" and the ">" arrive in separate refills, so the reader cannot
    // count on seeing both at once.
    for (const std::size_t piece : {1u, 2u, 3u, 5u}) {
      const AttributeRun pieces = ReadAttributes(c.tagInfo, c.withSlash, piece);
      EXPECT_EQ(pieces.console, slash.console) << c.what << " in pieces of " << piece;
      EXPECT_TRUE(pieces.tag == slash.tag) << c.what << " in pieces of " << piece;
      EXPECT_EQ(pieces.rest, "x") << c.what << " in pieces of " << piece;
    }
  }
  EXPECT_EQ(ReadAttributes(gHtmlFormInputTagParseInfo, "type=\"text\" name=\"host\" />").tag.type,
            eWvItemType_FormAsciiText);
  EXPECT_EQ(ReadAttributes(gHtmlFormInputTagParseInfo, "name=a / value=b/c />").tag.valueToken,
            "b/c");
  EXPECT_EQ(ReadAttributes(gHtmlFormStartTagParseInfo, "method=post action=/cgi/>").tag.actionToken,
            "/cgi/");
  // Without quotes the slash before ">" belongs to the value.
  EXPECT_EQ(ReadAttributes(gHtmlFormInputTagParseInfo, "name=host/>").tag.nameToken, "host/");
  EXPECT_EQ(ReadAttributes(gHtmlFormInputTagParseInfo, "value=/a/>").tag.valueToken, "/a/");
  const AttributeRun hyphens = ReadAttributes(
      gHtmlFormInputTagParseInfo, "data-bind=\"value: host\" name=host aria-label=Host />");
  EXPECT_EQ(hyphens.console,
            "Warning on line 1:  unexpected attribute \"data-bind\"\nWarning on line 1:  "
            "unexpected attribute \"aria-label\"\n");
  EXPECT_EQ(hyphens.tag.nameToken, "host");
  // The hyphen makes name-x a different, unknown attribute. Were the name cut at the hyphen, the 1
  // could land in nameToken.
  EXPECT_EQ(ReadAttributes(gHtmlFormInputTagParseInfo, "name-x=1 >").tag.nameToken, "");
}

// Without quotes the slash belongs to the value, so SIZE receives "20/", which is no whole number.
// These messages lack the "in <!-- ... --> tag" ending that comment tags get.
TEST(GetKeywordToken, HtmlTagSlashesAndHyphensThatStillFail) {
  const struct {
    const char* what;
    std::string source;
    std::string console;
  } cases[] = {
      {"a slash at the end of the file", "name=a /",
       "detected end of file -- expected a keyword, \">\", or \"-->\""},
      {"a name starting with a hyphen", "name=a -x>",
       "Error on line 1:  detected '-', expected \"-->\""},
      {"a value ending in a slash that is no number", "size=20/>",
       "Error on line 1:  cannot convert value string to number \"SIZE=20/\" "},
  };
  for (const auto& c : cases) {
    const AttributeRun r = ReadAttributes(gHtmlFormInputTagParseInfo, c.source);
    EXPECT_TRUE(r.failed) << c.what;
    EXPECT_EQ(r.console, c.console) << c.what;
  }
  // Comment tags keep keywords of letters, and a slash is no end for them.
  TagRun slash = RunTag(" WvEnd /-->");
  EXPECT_TRUE(slash.failed);
  EXPECT_EQ(slash.console,
            "Error on line 1:  expected a complete keyword, got \"\"\n in <!-- WvEnd --> tag\n");
  // In a comment tag the keyword stops at the hyphen: "data" is warned about as unknown, and then
  // the "-" is taken for the start of "-->" and fails on the x.
  TagRun hyphen = RunTag(" WvEnd data-x -->");
  EXPECT_TRUE(hyphen.failed);
  EXPECT_EQ(hyphen.console,
            "Warning on line 1:  unexpected attribute \"data\"\nError on line 1:  detected '-', "
            "expected \"-->\" in <!-- WvEnd --> tag\n");
}

// Names and values are taken straight from the input buffer when they lie
// whole in it; wherever a refill cuts them, the tag reads the same.
TEST(GetKeywordToken, TagsReadTheSameWhereverTheBufferIsRefilled) {
  // The cases include values and keywords just within and just over the 234 character limit and
  // sources that end inside the tag, so the error paths are compared under refills too.
  const struct {
    std::string source;
    bool useJavaScript;
  } cases[] = {
      {" WvDisplayText WvGetPtr=Stat0_0_0 WvGetType=COMPLEX WvTextType=HEX WvSize=17 -->x", false},
      {" wvpageheader Id=Main wvurl = '/x y.htm' Access=realm1\n ACCESS=Realm3 "
       "REFRESHTIME=\"5\" aggregate -->",
       false},
      {" WvFile FileName=\"a\\\"b.gif\" ID='' -->", false},
      {" WvSample Colour=\"red\" bold NoSample -->", false},
      {" WvFormInput Name=n onClick=\"go(1)\" onBlur -->", true},
      {" WvEnd " + Repeat('K', 234) + " -->", false},
      {" WvEnd " + Repeat('K', 235) + " -->", false},
      {" WvPageHeader ID=" + Repeat('v', 234) + " -->", false},
      {" WvPageHeader ID=\"" + Repeat('v', 235) + "\" -->", false},
      {" WvPageHeader RefreshTime=5s -->", false},
      {" WvFile FileName=a.gif-->", false},
      {" WvFile FileName=\"a.gif", false},
      {" WvFile FileName", false},
  };
  for (const auto& c : cases) {
    // The uncut run is the reference, so this test shows only that the results agree; whether they
    // are right is left to the tests above.
    const TagRun whole = RunTag(c.source, false, c.useJavaScript);
    // A piece of 1 cuts between every two bytes; the larger sizes move the cuts, so that names and
    // values are split at different places or lie whole in the buffer.
    for (const std::size_t piece : {1u, 2u, 3u, 5u, 8u, 13u}) {
      const TagRun pieces = RunTag(c.source, false, c.useJavaScript, piece);
      EXPECT_EQ(pieces.failed, whole.failed) << c.source << " in pieces of " << piece;
      EXPECT_EQ(pieces.console, whole.console) << c.source << " in pieces of " << piece;
      EXPECT_EQ(pieces.pageText, whole.pageText) << c.source << " in pieces of " << piece;
      EXPECT_TRUE(pieces.tag == whole.tag) << c.source << " in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace tagsmith
