/*
 * Checks how collected page text becomes C string items: what gets escaped, which stretches turn
 * into phrase macro names, where lines are cut and where one item gives way to the next.
 * TextFixture feeds text to the builder and returns the page text it wrote. Items and DecodeLine
 * read that output back into heads, lines and content, so that a test can compare what the lines
 * stand for as well as how they are laid out. Values in settings are changed before Open, page and
 * tag fields after it; a run is then collected and either finished or purged.
 */
#include "text/text_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/c_escape.h"
#include "model/page_test_support.h"
#include "text/phrase_matcher.h"

namespace tagsmith {
namespace {

// Add and Finish return true on failure, the reverse of what their names suggest, so a test
// expects false where the call should succeed. The builder lives in the fixture and carries a run
// from one call to the next, while the context is only a bundle made anew for each call.
struct TextFixture : PageFixture {
  TextItemBuilder builder;
  UserDictionary userDict;

  TextItemContext Context() { return {*run, page, tag, builder, userDict}; }
  // Adds text as the page converter does: a line may be cut after white space.
  bool Add(std::string_view text) {
    TextItemContext context = Context();
    for (char c : text) {
      // The cast keeps bytes above 127 positive where char is signed: 0xe9 must arrive as 233, not
      // as a negative number. The first failing character ends the loop, so the rest of the text
      // is not added.
      if (Failed(ProcessNullTerminatedItemCharacter(context, static_cast<unsigned char>(c),
                                                    IsDictWhiteSpace(c))))
        return true;
    }
    return false;
  }
  // In value mode the result goes to builder.tempToken and the page stays untouched, as the
  // ValueMode test shows.
  bool Finish(bool valueMode = false) {
    TextItemContext context = Context();
    return Failed(FinishNullTerminatedItem(context, valueMode));
  }
  // Returns all the page text, not just what this call added. A test that converts twice with one
  // fixture calls ClearPageText in between, though item numbers go on counting.
  std::string Convert(std::string_view text) {
    EXPECT_FALSE(Add(text));
    EXPECT_FALSE(Finish());
    return PageText();
  }
  // Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper but not the
  // calling test.
  void LoadUserDictionary(const std::string& text) {
    platform.files["WvUsrDct.txt"] = text;
    ASSERT_EQ(ReadUserDictionary(*run, userDict, "index.htm"), Result::Ok);
  }
};

// One written item: its head and what its lines stand for, string pieces
// decoded and macro names as {NAME}.
struct WrittenItem {
  std::string head;
  std::vector<std::string> lines;  // as written, without the tab
  // The decoded lines joined without separators. Line ends of the page text count here only if
  // they were written as \n inside a piece.
  std::string content;
};

// Works as a small reader of C string syntax: spaces outside quotes are skipped, quoted pieces are
// unescaped, and anything else up to a space or quote is a macro name. For example, "a\n" C_oB
// gives the letter a, a line end and then {C_oB}.
std::string DecodeLine(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    char c = line[i];
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
          out += line[i];
          continue;
        }
        char e = line[++i];
        if (e >= '0' && e <= '7') {
          // Octal escapes are read as exactly three digits, so 351 gives 3 * 64 + 5 * 8 + 1 = 233,
          // the byte 0xe9. The index is then left on the last digit, since the loop itself steps
          // past it.
          out += static_cast<char>((e - '0') * 64 + (line[i + 1] - '0') * 8 + (line[i + 2] - '0'));
          i += 2;
        } else {
          // The two strings run in parallel: the letter found at position k in the first stands
          // for the character at position k in the second, so n at position 2 gives a line end. A
          // new escape has to be added at the same place in both.
          const std::string from = "btnvfr\"'\\?", to = "\b\t\n\v\f\r\"'\\?";
          std::size_t k = from.find(e);
          EXPECT_NE(k, std::string::npos) << line;
          out += to[k];
        }
      }
      // The inner loop stops on the closing quote. Reaching the end of the line instead means that
      // the piece was cut without being closed.
      EXPECT_LT(i, line.size()) << "unclosed piece: " << line;
      ++i;
    } else {
      std::string name;
      while (i < line.size() && line[i] != ' ' && line[i] != '"') name += line[i++];
      out += "{" + name + "}";
    }
  }
  return out;
}

// Splits page text by its layout: a line without a tab is the head of a new item, a line with a
// tab belongs to the latest head, and blank lines are skipped. The text must therefore start with
// a head, and its last line must end in a newline too, since the scan goes on one past the newline
// it found.
std::vector<WrittenItem> Items(const std::string& page) {
  std::vector<WrittenItem> items;
  std::size_t pos = 0;
  while (pos < page.size()) {
    std::size_t end = page.find('\n', pos);
    std::string line = page.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    if (line[0] != '\t') {
      items.push_back({line, {}, ""});
      continue;
    }
    line.erase(0, 1);
    // A semicolon that belongs to the text stands inside quotes and so is never the last character
    // of a line. One found there is the item's terminator.
    if (!line.empty() && line.back() == ';') line.pop_back();
    items.back().lines.push_back(line);
    items.back().content += DecodeLine(line);
  }
  return items;
}

TEST(TextItem, PlainTextBecomesOneItem) {
  TextFixture f;
  f.Open();
  EXPECT_EQ(f.Convert("Hello, world"), "static char PgIndex_Item_1[] =\n\t\"Hello, world\";\n\n");
  EXPECT_EQ(f.page.currentItemNumber, 1);
  EXPECT_EQ(f.page.currentListItemNumber, 1);
  EXPECT_EQ(f.page.CurrentItems()[0].fItemType, eWvItemType_DataZeroTerminated);
  // The entry's number counts from 0, while currentItemNumber and the number in the name have
  // already reached 1.
  EXPECT_EQ(f.page.CurrentItems()[0].fItemNumber, 0);
  EXPECT_FALSE(f.page.inItemFlag);
  EXPECT_FALSE(f.builder.runOpenFlag);
}

// Each case runs on a page of its own, at item 1. In the trigraph case the second question mark of
// a pair is escaped only where the next written character would complete a trigraph: the pair
// before a blank stays bare, and so does the pair before the apostrophe, which is itself written
// with a backslash. In the last case the < has gone into the macro name, so nothing can complete
// the pair.
TEST(TextItem, EscapesAndLineEnds) {
  struct Case {
    const char* what;
    int parseLevel;
    bool minimize;
    const char* text;
    // The expected lines as written, with their tabs but without the head and the final semicolon.
    const char* lines;
  } cases[] = {
      {"escapes", 1, false, "say \"hi\" it's\ta\\b", "\t\"say \\\"hi\\\" it\\'s\\ta\\\\b\""},
      {"control bytes in octal", 1, false, "\x01\x1b[\x7f", "\t\"\\001\\033[\\177\""},
      {"line end ends the line", 1, false, "one\ntwo", "\t\"one\\n\"\n\t\"two\""},
      {"phrases", 1, false, "<td>Name</td>", "\tC_oTD \"Name\" C_xTD"},
      {"phrases between text", 1, false, "a<br>b", "\t\"a\" C_oBR \"b\""},
      {"adjacent phrases", 1, false, "<tr><td>", "\tC_oTR C_oTD"},
      {"parse level 0", 0, false, "<td>Name</td>\n", "\t\"<td>Name</td>\\n\""},
      {"minimized white space", 1, true, "a  \t\n  b", "\t\"a\\n\"\n\t\"b\""},
      {"kept white space", 1, false, "a \t b", "\t\"a \\t b\""},
      {"isolated extended", 1, false, "caf\xe9!", "\t\"caf\\373\\351!\""},
      // A question mark that would complete a trigraph in its piece.
      {"trigraphs", 0, false, "a?\?<b ??\?= ?? ?\?' ?\\?\?/",
       "\t\"a?\\?<b ??\\?= ?? ??\\' ?\\\\?\\?/\""},
      {"no trigraph across a piece's end", 1, false, "x?\?<br>", "\t\"x??\" C_oBR"},
  };
  for (const Case& c : cases) {
    TextFixture f;
    f.settings.minimizeWhiteSpaceFlag = c.minimize;
    f.Open();
    f.page.wvParseLevel = c.parseLevel;
    EXPECT_EQ(f.Convert(c.text),
              std::string("static char PgIndex_Item_1[] =\n") + c.lines + ";\n\n")
        << c.what;
  }
}

// The server reads the escape byte as one byte whatever its value, so a
// printable or control escape byte is written in octal like any other.
TEST(TextItem, EscapeByteIsAlwaysOctal) {
  for (const auto& [escapeChar, lines] :
       {std::pair{27, "\t\"caf\\033\\351!\""}, std::pair{92, "\t\"caf\\134\\351!\""},
        std::pair{65, "\t\"caf\\101\\351!\""}}) {
    TextFixture f;
    f.settings.extendedAsciiEscapeChar = escapeChar;
    f.Open();
    EXPECT_EQ(f.Convert("caf\xe9!"),
              std::string("static char PgIndex_Item_1[] =\n") + lines + ";\n\n")
        << escapeChar;
  }
}

// Three ways to reach Finish with nothing to write: no run at all, a run whose white space was all
// trimmed, and a run that was purged. Each must succeed without using up an item number.
TEST(TextItem, NothingCollectedWritesNothing) {
  TextFixture f;
  f.Open();
  EXPECT_FALSE(f.Finish());  // no run
  f.tag.wvTrimLeadingFlag = true;
  EXPECT_FALSE(f.Add(" \n\t "));  // only white space, trimmed
  EXPECT_FALSE(f.Finish());
  EXPECT_FALSE(f.Add("discarded"));
  PurgeNullTerminatedItem(f.builder);
  EXPECT_FALSE(f.Finish());
  EXPECT_EQ(f.PageText(), "");
  EXPECT_EQ(f.page.currentItemNumber, 0);
}

TEST(TextItem, Trimming) {
  TextFixture f;
  f.Open();
  f.tag.wvTrimLeadingFlag = true;
  f.tag.wvTrimTrailingFlag = true;
  // The blank between ab and the tag is kept although trailing trimming is on, because the phrase
  // follows it. Only the white space after the last phrase goes.
  EXPECT_EQ(Items(f.Convert("  \n ab <b>  \n")).at(0).lines,
            std::vector<std::string>{"\"ab \" C_oB"});
  // Leading white space is dropped once after the tag, not in every run.
  f.ClearPageText();
  EXPECT_EQ(Items(f.Convert("  cd")).at(0).lines, std::vector<std::string>{"\"  cd\""});
}

// The long word shows the count: the opening quote and the fifteen letters up to o make 16
// characters, then the closing quote is added and p begins the next line. An escaped pair such as
// \373\351 moves to the next line as a whole, so it is not divided.
TEST(TextItem, CutsLinesAfterWhiteSpaceAndInsideLongWords) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"after white space", "the quick brown fox jumps", {"\"the quick \"", "\"brown fox jumps\""}},
      {"inside a long word",
       "abcdefghijklmnopqrstuvwxyz",
       {"\"abcdefghijklmno\"", "\"pqrstuvwxyz\""}},
      {"before an escape that would not fit",
       "abcdefghij\xe9",
       {"\"abcdefghij\"", "\"\\373\\351\""}},
      {"before a macro name", "abcdefghijk<b><b><b>x", {"\"abcdefghijk\"", "C_oB C_oB C_oB \"x\""}},
      // A name longer than the line is not cut; the separator after it does
      // not begin the next line.
      {"after a long macro name", "</td><p></tr></table>x", {"C_xTD_oP_xTR_xTABLE", "\"x\""}},
  };
  for (const Case& c : cases) {
    TextFixture f;
    f.settings.allowedCharactersPerLine = 25;  // a line ends at 16 characters
    f.Open();
    EXPECT_EQ(Items(f.Convert(c.text)).at(0).lines, c.lines) << c.what;
  }
}

// The macro name has exactly 16 characters and so fills its line at once. The semicolon must
// follow it directly, with no third line that holds nothing but the blank meant to separate it
// from a next piece.
TEST(TextItem, NoLineForALoneSeparator) {
  TextFixture f;
  f.settings.allowedCharactersPerLine = 25;
  f.Open();
  f.LoadUserDictionary("LONGNAME16CHARSX = \"zz\"\n");
  EXPECT_EQ(f.Convert("abcdefghijklmn zz"),
            "static char PgIndex_Item_1[] =\n\t\"abcdefghijklmn \"\n\tLONGNAME16CHARSX;\n\n");
}

// Without a place to cut after j, the sixteen letters would be one long word and break after o.
// Each string passed in whole offers its end as a cut, so the line ends between the two strings.
// Passing a string also clears both flags for ignoring white space.
TEST(TextItem, StringsMayBeCutAfterTheirLastCharacter) {
  TextFixture f;
  f.settings.allowedCharactersPerLine = 25;
  f.Open();
  f.page.ignoreHtmlWhiteSpaceSinceEolFlag = true;
  f.page.ignoreHtmlWhiteSpaceThroughEolFlag = true;
  TextItemContext context = f.Context();
  EXPECT_EQ(ProcessNullTerminatedItemString(context, "abcdefghij"), Result::Ok);
  EXPECT_FALSE(f.page.ignoreHtmlWhiteSpaceSinceEolFlag);
  EXPECT_FALSE(f.page.ignoreHtmlWhiteSpaceThroughEolFlag);
  EXPECT_EQ(ProcessNullTerminatedItemString(context, "klmnop"), Result::Ok);
  EXPECT_FALSE(f.Finish());
  EXPECT_EQ(Items(f.PageText()).at(0).lines,
            (std::vector<std::string>{"\"abcdefghij\"", "\"klmnop\""}));
}

// Whatever the width, the lines stand for exactly the collected text, fit
// the width, and neither begin nor end with a space outside a string piece.
TEST(TextItem, LinesKeepTheTextWithinTheWidth) {
  std::string text;
  for (int i = 0; i < 40; ++i) {
    // The different divisors mix line ends, quotes, tabs, backslashes, extended characters,
    // trigraphs and words too long for the narrow widths, so that they meet the line ends in many
    // combinations.
    text += "word" + std::to_string(i) + (i % 7 == 0 ? "\n" : " ") +
            (i % 5 == 0 ? "\"q\"\t'a'\\" : "") + (i % 9 == 0 ? "\xe9" : "") +
            (i % 3 == 0 ? "??\?<?\?/" : "") + (i % 11 == 0 ? std::string(30, 'x') : "");
  }
  std::string expected;
  for (char c : text) {
    // At parse level 0 extended characters are not gathered into items of their own, so each one
    // is expected with the escape byte 0xfb in front.
    if (static_cast<unsigned char>(c) > 127) expected += '\xfb';
    expected += c;
  }
  for (int width : {20, 30, 80, 200}) {
    TextFixture f;
    f.settings.allowedCharactersPerLine = width;
    // Large enough to keep the whole text in one item, so that items[0] can be compared with all
    // of it.
    f.settings.maxBytesInItem = 100000;
    f.Open();
    f.page.wvParseLevel = 0;
    std::vector<WrittenItem> items = Items(f.Convert(text));
    ASSERT_EQ(items.size(), 1u) << width;
    EXPECT_EQ(items[0].content, expected) << width;
    for (const std::string& line : items[0].lines) {
      EXPECT_LE(line.size() + 4, static_cast<std::size_t>(width)) << width << ": " << line;
      EXPECT_NE(line.front(), ' ') << width;
      EXPECT_NE(line.back(), ' ') << width;
      // Adding 2 to k instead of subtracting it from the size keeps the unsigned arithmetic from
      // wrapping on a line shorter than two characters.
      for (std::size_t k = 0; k + 2 < line.size(); ++k)
        EXPECT_FALSE(line[k] == '?' && line[k + 1] == '?' && IsTrigraphEnding(line[k + 2])) << line;
    }
  }
}

// With phrases, the lines stand for what the matcher found.
TEST(TextItem, LinesKeepTheMatchedPhrases) {
  std::string text;
  for (int i = 0; i < 30; ++i) {
    text += "<tr><td align=center>cell " + std::to_string(i) + "</td>\n  <td>&nbsp;</td></tr>\n" +
            (i % 4 == 0 ? "<p>" + std::string(70, 'z') + "</p>" : "");
  }
  // Collects the matcher's own result in the form DecodeLine produces, with phrases as {NAME}. The
  // two strings can then be compared directly, and only the line building in between is under
  // test.
  struct Expected : PhraseSink {
    std::string text;
    Result WriteWhiteSpace(const CharEntry& e) override {
      text += static_cast<char>(e.fCharacter);
      return Result::Ok;
    }
    Result WriteLiteral(const CharEntry& e) override {
      text += static_cast<char>(e.fCharacter);
      return Result::Ok;
    }
    Result WritePhrase(unsigned char code) override {
      text += std::string("{") + SystemPhraseForCode(code).fMacroIdentifierPtr + "}";
      return Result::Ok;
    }
  } expected;
  CharEntries run;
  for (char c : text) run.push_back({static_cast<unsigned char>(c), 0});
  ASSERT_EQ(MatchSystemPhrases(run, {}, expected), Result::Ok);

  TextFixture f;
  f.settings.maxBytesInItem = 100000;
  f.Open();
  std::vector<WrittenItem> items = Items(f.Convert(text));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].content, expected.text);
  for (const std::string& line : items[0].lines) EXPECT_LE(line.size() + 4, 80u) << line;
}

TEST(TextItem, SplitsItemsAtTheSizeLimit) {
  TextFixture f;
  f.settings.allowedCharactersPerLine = 25;
  f.settings.maxBytesInItem = 20;
  f.Open();
  // Items are split between lines, not within them. The first line holds 15 bytes, and another 15
  // would pass the limit of 20, so the second line opens item 2; the two bytes of gg still fit
  // there.
  EXPECT_EQ(f.Convert("aaaa bbbb cccc dddd eeee ffff gg"),
            "static char PgIndex_Item_1[] =\n"
            "\t\"aaaa bbbb cccc \";\n\n"
            "static char PgIndex_Item_2[] =\n"
            "\t\"dddd eeee ffff \"\n"
            "\t\"gg\";\n\n");
  EXPECT_EQ(f.page.currentListItemNumber, 2);
  EXPECT_EQ(f.page.CurrentItems()[1].fItemNumber, 1);
}

TEST(TextItem, ItemsNeverExceedTheLimitAndKeepTheText) {
  std::string text;
  for (int i = 0; text.size() < 2000; ++i) text += "w" + std::to_string(i) + (i % 3 ? " " : "<br>");
  TextFixture f;
  f.Open();
  std::vector<WrittenItem> items = Items(f.Convert(text));
  ASSERT_GE(items.size(), 5u);
  std::string all;
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].head, "static char PgIndex_Item_" + std::to_string(i + 1) + "[] =");
    // C_oBR stands for five bytes.
    std::string content = items[i].content;
    // The decoded name {C_oBR} is 7 characters long but counts as 5 bytes in the item, so 2 are
    // taken off for each one found.
    std::size_t bytes = content.size(), at = 0;
    while ((at = content.find("{C_oBR}", at)) != std::string::npos) bytes -= 7 - 5, at += 7;
    EXPECT_LE(bytes, 498u) << i;
    // Each item except the last must be well filled, which catches a split that comes too early.
    if (i + 1 < items.size()) {
      EXPECT_GT(bytes, 400u) << i;
    }
    all += content;
  }
  EXPECT_EQ(all.substr(0, 12), "w0{C_oBR}w1 ");
  EXPECT_EQ(f.page.currentItemNumber, static_cast<int>(items.size()));
}

// Without user phrases the line builder takes the phrase lengths from where
// the matcher left its names; with user phrases (here ones that never match,
// one of them named like a system macro it must not shadow unresolved) it
// looks the names up. Both must cut the same lines and items.
TEST(TextItem, PhraseLengthsFromTheMatcherAndByNameAgree) {
  std::string text;
  for (int i = 0; text.size() < 4500; ++i) {
    text += i % 4 ? "<td align=center>x</td>" : "&nbsp;<p>\n<table border=1 cellpadding=2>";
    // The filler grows from 0 to 6 letters and starts over, which shifts the phrases against the
    // line and item ends.
    text += std::string(static_cast<std::size_t>(i % 7), 'y');
  }
  TextFixture plain;
  plain.settings.maxBytesInItem = 90;
  plain.settings.allowedCharactersPerLine = 50;
  plain.Open();
  const std::string expected = plain.Convert(text);
  TextFixture named;
  named.settings = plain.settings;
  named.Open();
  named.LoadUserDictionary("NEVER = \"never in the page\"\nC_oTD = C_UNKNOWN\n");
  named.ClearPageText();
  EXPECT_EQ(named.Convert(text), expected);
  // Makes sure the comparison covers many splits; two short equal outputs would prove little.
  EXPECT_GE(Items(expected).size(), 20u);
}

// An item that other code reaches by its name cannot be continued under a second name, so going
// over the limit is an error there. The cases expected to succeed differ from the failing ones in
// a single flag: structured access for NAME, forced static for the identifier.
TEST(TextItem, NamedItemsAreNotSplit) {
  struct Case {
    const char* what;
    const char* name;
    const char* identifier;
    bool allowMultiple;
    bool forceStatic;
    bool structured;
    bool fails;
  } cases[] = {
      {"NAME", "n", "", true, false, false, true},
      {"NAME on a structured page", "n", "", true, false, true, false},
      {"identifier", "", "MyText", false, false, false, true},
      {"forced static identifier", "", "MyText", false, true, false, false},
  };
  for (const Case& c : cases) {
    TextFixture f;
    f.settings.maxBytesInItem = 20;
    f.Open();
    f.tag.nameToken = c.name;
    f.tag.wvIdentifierToken = c.identifier;
    f.page.allowMultipleNtcLinesFlag = c.allowMultiple;
    f.page.forceStaticFlag = c.forceStatic;
    f.page.header.pageStructuredAccessFlag = c.structured;
    // The text has to take several lines, because a first line that exceeds the limit on its own
    // is accepted. Collecting it succeeds; the error appears when the item is finished.
    EXPECT_FALSE(f.Add(std::string(100, 'a') + " " + std::string(50, 'b')));
    EXPECT_EQ(f.Finish(), c.fails) << c.what;
    if (c.fails) {
      EXPECT_EQ(f.Console(),
                "Error on line 1:  item too long -- try increasing the maximum size of an item "
                "(\"MaxBytesInItem\") "
                "or break the item into pieces (possibly in a group)\n")
          << c.what;
      EXPECT_EQ(f.PageText().find(';'), std::string::npos) << c.what;  // not terminated
    }
  }
}

TEST(TextItem, NamedItemHead) {
  TextFixture f;
  f.Open();
  f.tag.wvIdentifierToken = "MyText";
  f.page.allowMultipleNtcLinesFlag = false;
  // The type set here must survive, whereas an entry for plain text gets
  // eWvItemType_DataZeroTerminated.
  f.page.CurrentEntry().fItemType = eWvItemType_NamedIndirect;  // filled by the tag
  EXPECT_EQ(f.Convert("x"), "char MyText[] =\n\t\"x\";\n\n");
  EXPECT_EQ(f.page.CurrentItems()[0].fItemType, eWvItemType_NamedIndirect);
  EXPECT_TRUE(f.page.allowMultipleNtcLinesFlag);  // restored when the item ends
}

// Script text gets a numbered name but no entry in the page's item list. The name is left in the
// tag's wvJavaScriptPtrToken instead.
TEST(TextItem, ScriptTextTakesANumberButNoListPlace) {
  TextFixture f;
  f.Open();
  f.page.parsingJavaScript = true;
  EXPECT_EQ(f.Convert("go()"), "static char PgIndex_Item_1[] =\n\t\"go()\";\n\n");
  EXPECT_EQ(f.page.currentItemNumber, 1);
  EXPECT_EQ(f.page.currentListItemNumber, 0);
  EXPECT_EQ(f.tag.wvJavaScriptPtrToken, "PgIndex_Item_1");
}

// A line that alone exceeds the limit (here: long user phrases) stays in the
// item it starts, which would otherwise be ended without any line.
TEST(TextItem, OversizedFirstLineStaysInItsItem) {
  TextFixture f;
  f.Open();
  std::string big(200, 'x');
  f.LoadUserDictionary("BIG = \"" + big + "\"\n");
  // The three phrases and two blanks stand for 602 bytes, yet take one short line of macro names.
  // Since items are split only between lines, there is no place to divide them.
  EXPECT_EQ(f.Convert(big + " " + big + " " + big),
            "static char PgIndex_Item_1[] =\n\tBIG \" \" BIG \" \" BIG;\n\n");
  EXPECT_EQ(f.page.currentItemNumber, 1);
  // After a line, the same line starts a new item.
  f.ClearPageText();
  EXPECT_EQ(f.Convert("a\n" + big + " " + big + " " + big),
            "static char PgIndex_Item_2[] =\n\t\"a\\n\";\n\n"
            "static char PgIndex_Item_3[] =\n\tBIG \" \" BIG \" \" BIG;\n\n");
}

// User phrases are matched after the system phrases, so HEAD can be defined through C_oTR and
// C_oTH and replaces both along with the word behind them. Parse level 0 applies neither kind.
TEST(TextItem, UserPhrasesReplaceCompressedText) {
  TextFixture f;
  f.Open();
  f.LoadUserDictionary("HEAD = C_oTR C_oTH \"Name\"\n");
  EXPECT_EQ(Items(f.Convert("<tr><th>Name</th>")).at(0).lines,
            std::vector<std::string>{"HEAD C_xTH"});
  // Not at parse level 0.
  f.ClearPageText();
  f.page.wvParseLevel = 0;
  EXPECT_EQ(Items(f.Convert("<tr><th>Name")).at(0).lines,
            std::vector<std::string>{"\"<tr><th>Name\""});
}

// Texts of every length up to a few words, with a character above 127 at
// each place or none: every entry holds its character and the flags, none
// after the text is touched, and such a character is reported exactly when
// the text has one.
TEST(TextItem, StoredEntriesHoldEachCharacterOfTheText) {
  for (std::size_t length = 1; length <= 19; ++length) {
    // The last round, with extendedAt equal to length, is the text without any extended character.
    for (std::size_t extendedAt = 0; extendedAt <= length; ++extendedAt) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i);
      if (extendedAt < length) text[extendedAt] = '\xe9';
      // Eight extra entries hold a character and flags that the call never stores, so a write past
      // the end of the text shows up.
      std::vector<CharEntry> out(length + 8, CharEntry{'#', 0x40});
      const bool extended = StoreCharEntries(out.data(), text, 0x12);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const CharEntry want = i < length ? CharEntry{static_cast<unsigned char>(text[i]), 0x12}
                                          : CharEntry{'#', 0x40};
        EXPECT_EQ(out[i].fCharacter, want.fCharacter) << length << " " << extendedAt << " " << i;
        EXPECT_EQ(out[i].fFlags, want.fFlags) << length << " " << extendedAt << " " << i;
      }
      EXPECT_EQ(extended, extendedAt < length) << length << " " << extendedAt;
    }
  }
}

// The two extended characters are close enough to form one run, which takes the plain text between
// them along. In its own item the bytes stand alone as \351, without the escape byte that an
// isolated one gets.
TEST(TextItem, ExtendedRunsBecomeItemsOfTheirOwn) {
  TextFixture f;
  f.Open();
  EXPECT_EQ(f.Convert("a\xe9 cd\xe9z"),
            "static char PgIndex_Item_1[] =\n\t\"a\";\n\n"
            "static char PgIndex_Item_2[] =\n\t\"\\351 cd\\351\";\n\n"
            "static char PgIndex_Item_3[] =\n\t\"z\";\n\n");
  const std::vector<ItemInfo>& items = f.page.CurrentItems();
  EXPECT_EQ(items[0].fItemType, eWvItemType_DataZeroTerminated);
  EXPECT_EQ(items[1].fItemType, eWvItemType_ExtendedAscii);
  EXPECT_EQ(items[1].fItemNumber, 1);
  EXPECT_EQ(items[2].fItemType, eWvItemType_DataZeroTerminated);
}

// Two extended characters ten places apart still form one run and are stored bare; at eleven each
// counts as isolated and is escaped. Parse level 0 and a page limited to one item also escape
// them, even side by side.
TEST(TextItem, ExtendedCharactersGroupWithinTheGroupSize) {
  struct Case {
    const char* what;
    std::string text;
    int parseLevel;
    bool allowMultiple;
    std::vector<std::string> heads;
  } cases[] = {
      {"ten apart",
       "\xe9" + std::string(9, 'a') + "\xe9",
       1,
       true,
       {"static char PgIndex_Item_1[] ="}},
      {"eleven apart",
       "\xe9" + std::string(10, 'a') + "\xe9",
       1,
       true,
       {"static char PgIndex_Item_1[] ="}},
      {"parse level 0", "\xe9\xe9", 0, true, {"static char PgIndex_Item_1[] ="}},
      {"one named item", "\xe9\xe9", 1, false, {"char T[] ="}},
  };
  // Parallel to cases by index. The literals are broken after \xe9 because a hex escape takes in
  // all hex digits that follow, and the letter a is one.
  const char* contents[] = {
      "\xe9"
      "aaaaaaaaa\xe9",
      "\xfb\xe9"
      "aaaaaaaaaa\xfb\xe9",
      "\xfb\xe9\xfb\xe9",
      "\xfb\xe9\xfb\xe9",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    TextFixture f;
    f.Open();
    f.page.wvParseLevel = c.parseLevel;
    f.page.allowMultipleNtcLinesFlag = c.allowMultiple;
    f.tag.wvIdentifierToken = "T";
    std::vector<WrittenItem> items = Items(f.Convert(c.text));
    ASSERT_EQ(items.size(), c.heads.size()) << c.what;
    EXPECT_EQ(items[0].head, c.heads[0]) << c.what;
    EXPECT_EQ(items[0].content, contents[i]) << c.what;
  }
  // A run at the start makes the first item an extended one.
  TextFixture f;
  f.Open();
  f.Convert("\xe9\xe9");
  EXPECT_EQ(f.page.CurrentItems()[0].fItemType, eWvItemType_ExtendedAscii);
}

TEST(TextItem, IsolatedExtendedCharacterCountsTwoBytes) {
  TextFixture f;
  f.Open();
  f.Convert("caf\xe9 x");
  // Three letters, two bytes for the escaped character, a blank and the x make 7.
  EXPECT_EQ(f.page.charsAvailableInItem, 498 - 7);
}

TEST(TextItem, ValueMode) {
  struct Case {
    const char* what;
    std::string text;
    std::string token;
  } cases[] = {
      {"plain", "Yes", "\"Yes\""},
      {"phrases", "<b>Yes</b>", "C_oB \"Yes\" C_xB"},
      {"extended run is escaped", "\xe9\xe9", "\"\\373\\351\\373\\351\""},
      {"several lines", std::string(60, 'a') + " " + std::string(60, 'b'),
       "\"" + std::string(60, 'a') + " \" \"" + std::string(60, 'b') + "\""},
      {"nothing collected", "", ""},
  };
  for (const Case& c : cases) {
    TextFixture f;
    f.Open();
    // An old token must not remain: with nothing collected, Finish still has to leave it empty.
    f.builder.tempToken = "stale";
    EXPECT_FALSE(f.Add(c.text));
    EXPECT_FALSE(f.Finish(true)) << c.what;
    EXPECT_EQ(f.builder.tempToken, c.token) << c.what;
    EXPECT_EQ(f.PageText(), "") << c.what;
    EXPECT_EQ(f.page.currentItemNumber, 0) << c.what;
  }
}

// The first value has 117 + 1 + 116 = 234 bytes and fits; one more letter makes 235 and fails. The
// second value starts from nothing, because finishing the first one ended its run.
TEST(TextItem, ValueTooLong) {
  TextFixture f;
  f.Open();
  // 234 bytes fit, over all lines of the value.
  EXPECT_FALSE(f.Add(std::string(117, 'a') + " " + std::string(116, 'b')));
  EXPECT_FALSE(f.Finish(true));
  EXPECT_FALSE(f.Add(std::string(117, 'a') + " " + std::string(117, 'b')));
  EXPECT_TRUE(f.Finish(true));
  EXPECT_EQ(
      f.Console(),
      "Error on line 1:  value of \"<OPTION >\" tag too long -- try increasing the size of an item "
      "(\"MaxBytesInItem\")\n");
}

// Two separate limits: collecting fails on character 5001, and replacing phrases fails in Finish
// when the result outgrows its buffer. For the second, 1000 letters pass Add but would each become
// a name of 24 characters. That failure must still close the run and leave the page empty.
TEST(TextItem, FullBuffers) {
  TextFixture f;
  f.Open();
  EXPECT_FALSE(f.Add(std::string(5000, 'a')));
  EXPECT_TRUE(f.Add("b"));
  EXPECT_EQ(f.Console(),
            "no more room in a buffer -- try increasing the buffer size multiplier "
            "(\"BufferSizeMultiplier\")\n");
  PurgeNullTerminatedItem(f.builder);

  // A one-character user phrase with a long name overflows the compressed run.
  TextFixture g;
  g.Open();
  g.LoadUserDictionary("A_RATHER_LONG_MACRO_NAME = \"a\"\n");
  EXPECT_FALSE(g.Add(std::string(1000, 'a')));
  EXPECT_TRUE(g.Finish());
  EXPECT_NE(g.Console().find(
                "no more room in a buffer -- try increasing the the buffer size multiplier\n"),
            std::string::npos);
  EXPECT_EQ(g.PageText(), "");
  EXPECT_FALSE(g.builder.runOpenFlag);
}

}  // namespace
}  // namespace tagsmith
