/*
 * Checks the phrase matcher on two levels. The DictMachine tests read the event table, its
 * dispatch tables and the phrase list directly; the PhraseMatcher tests run text through
 * MatchSystemPhrases and compare what reaches a RecordingSink. Entries() turns a string into
 * flagged characters, and Match() joins the steps for ordinary input. InputFor() builds inputs
 * from the dictionary's own patterns, so a new phrase is tried without a new case.
 */
#include "text/phrase_matcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tagsmith {
namespace {

// Writes what the matcher reports as text: phrases as "{MACRO}", everything
// else as the characters themselves.
class RecordingSink : public PhraseSink {
 public:
  std::string text;
  int writesBeforeFailure = -1;  // fail on this write when >= 0

  Result WriteWhiteSpace(const CharEntry& entry) override {
    // Together with the check in WriteLiteral() this tests which of the two calls the matcher
    // chose, which the recorded text alone wouldn't show.
    if (!IsDictWhiteSpace(entry.fCharacter)) ADD_FAILURE() << "white space expected";
    text.push_back(static_cast<char>(entry.fCharacter));
    return FailedIf(Fail());
  }
  Result WriteLiteral(const CharEntry& entry) override {
    if (IsDictWhiteSpace(entry.fCharacter)) ADD_FAILURE() << "white space written as a literal";
    text.push_back(static_cast<char>(entry.fCharacter));
    return FailedIf(Fail());
  }
  Result WritePhrase(unsigned char code) override {
    text += "{" + std::string(SystemPhraseForCode(code).fMacroIdentifierPtr) + "}";
    return FailedIf(Fail());
  }

 private:
  // With 2, the first two writes count down to 0 and the third fails, leaving -1. Later writes
  // succeed again, so a matcher that went on after a failure would add to text and be noticed.
  bool Fail() { return writesBeforeFailure >= 0 && writesBeforeFailure-- == 0; }
};

CharEntries Entries(const std::string& text,
                    unsigned char flags = eCharFlag_QuotedText | eCharFlag_CountAsData) {
  CharEntries run;
  for (char c : text) run.push_back({static_cast<unsigned char>(c), flags});
  return run;
}

std::string Match(const std::string& input, bool caseSensitive = false, bool minimize = false) {
  RecordingSink sink;
  CharEntries run = Entries(input);
  EXPECT_EQ(MatchSystemPhrases(run, {caseSensitive, minimize}, sink), Result::Ok);
  return sink.text;
}

// An input the pattern of a phrase accepts: white space written as `ws`,
// optional white space as `optionalWs`, a value bare or quoted.
std::string InputFor(const char* pattern, const std::string& ws, const std::string& optionalWs,
                     bool quoteValue, bool upperCase) {
  // Entities keep their case even when upperCase is set, since the matcher does not take the nbsp
  // entity in capitals as a phrase.
  std::string input;
  bool inEntity = false;
  // In a pattern, an underscore is needed white space, a tilde optional white space, and square
  // brackets enclose a value. With a blank as optionalWs and quoteValue set, align~=~[center]
  // becomes align = "center".
  for (const char* p = pattern; *p; ++p) {
    char c = *p;
    if (c == '_') {
      input += ws;
    } else if (c == '~') {
      input += optionalWs;
    } else if (c == '[' || c == ']') {
      if (quoteValue) input += '"';
    } else {
      if (c == '&') inEntity = true;
      if (c == ';') inEntity = false;
      input +=
          (upperCase && !inEntity && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return input;
}

TEST(DictMachine, EveryStateIsWellFormedAndReachable) {
  // State 0 is where matching starts, so it is put in by hand and need not be the target of an
  // event.
  std::set<std::size_t> stateStarts = {0};
  for (const DictEvent& e : gDictEvents) {
    if (e.fNextState >= 0) stateStarts.insert(static_cast<std::size_t>(e.fNextState));
  }
  std::set<unsigned char> selected;
  std::size_t events = 0;
  for (std::size_t start : stateStarts) {
    ASSERT_LT(start, gDictEvents.size());
    // Comes after the bounds check because it reads the table. A state must begin right after the
    // last event of another, so that no transition lands in the middle of one.
    ASSERT_TRUE(start == 0 || (gDictEvents[start - 1].fFlags & kDictEvent_LastInState)) << start;
    std::set<int> seen;
    for (std::size_t i = start;; ++i) {
      const DictEvent& e = gDictEvents[i];
      // States can't overlap, as they start after a last event, so a total equal to the table's
      // size means that no event is left out.
      ++events;
      bool last = e.fFlags & kDictEvent_LastInState;
      // Trying events in order stops at these two whatever the input is, so an event behind them
      // in the same state could not be reached.
      if (e.fMatchChar == kDictMatch_End || e.fMatchChar == kDictMatch_WhiteSpace) {
        EXPECT_TRUE(last) << "white space and end events come last, state " << start;
      }
      EXPECT_TRUE(seen.insert(e.fMatchChar).second)
          << "two events for one input in state " << start;
      bool complete = e.fFlags & kDictEvent_Complete;
      EXPECT_EQ(complete, e.fNextState < 0) << i;
      // A macro name belongs to an event in just two situations: the phrase is complete, or it is
      // the one to fall back to when a longer attempt breaks off.
      EXPECT_EQ(e.fMacroIdentifierPtr != nullptr, complete || (e.fFlags & kDictEvent_Fallback))
          << i;
      if (e.fMacroIdentifierPtr != nullptr) {
        EXPECT_STREQ(SystemPhraseForCode(e.fPhraseCode).fMacroIdentifierPtr, e.fMacroIdentifierPtr);
        selected.insert(e.fPhraseCode);
      }
      if (last) break;
    }
  }
  // Every event belongs to exactly one reachable state, and every phrase can
  // be selected.
  EXPECT_EQ(events, gDictEvents.size());
  EXPECT_EQ(stateStarts.size(), kDictStateCount);
  EXPECT_EQ(selected.size(), kSystemPhraseCount);
  // Entities, tags, and the phrases that open with white space.
  EXPECT_EQ(gState_Initial[2].fMatchChar, kDictMatch_WhiteSpace);
  EXPECT_TRUE(gState_Initial[2].fFlags & kDictEvent_LeadingWhiteSpace);
  EXPECT_TRUE(gState_Initial[2].fFlags & kDictEvent_LastInState);
}

TEST(DictMachine, MacroNamesAndLengths) {
  std::set<std::string> names;
  for (const SystemDictEntry& entry : gSystemDictEntries) {
    EXPECT_TRUE(names.insert(entry.fMacroIdentifierPtr).second) << entry.fMacroIdentifierPtr;
  }
  int length = 0;
  EXPECT_TRUE(GetSystemPhraseLength("C_oP_NBSP_xP", length));
  EXPECT_EQ(length, 14);
  EXPECT_TRUE(GetSystemPhraseLength("C_BGCOLOR", length));
  // Counts the characters the phrase stands for: a blank, bgcolor, the equals sign, a quote and #
  // make 1 + 7 + 1 + 1 + 1 = 11.
  EXPECT_EQ(length, 11);
  EXPECT_TRUE(GetSystemPhraseLength("C_oDIV_", length));
  EXPECT_EQ(length, 4);
  EXPECT_FALSE(GetSystemPhraseLength("C_oDIV__", length));
  EXPECT_FALSE(GetSystemPhraseLength("c_otd", length));
  EXPECT_EQ(SystemPhraseForCode(0x80).fMacroIdentifierPtr, std::string("C_oP_NBSP_xP"));
  EXPECT_EQ(SystemPhraseForCode(0xDF).fMacroIdentifierPtr, std::string("C_BGCOLOR"));
}

// Each phrase alone, followed by a character that continues none, in its
// plainest form and in a tolerant one (white space everywhere it may be,
// upper case, quoted values).
// The matcher looks events up in tables instead of trying them in order:
// for every event, input byte and case option, the table must name the event
// that trying them in order stops at, and the step table its next state
// exactly when that event does nothing more.
TEST(DictMachine, DispatchTablesAgreeWithTryingEventsInOrder) {
  using namespace phrase_matcher_detail;
  for (bool caseSensitive : {false, true}) {
    const auto& classes = caseSensitive ? kCharClasses.exact : kCharClasses.folded;
    // Rows exist for all events, not just for the first of a state, so the search may start in the
    // middle of one.
    for (std::size_t row = 0; row < kDictEventCount; ++row) {
      for (unsigned c = 0; c < 256; ++c) {
        const auto folded =
            static_cast<unsigned char>(!caseSensitive && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        std::size_t expected = 0;
        for (std::size_t i = row;; ++i) {
          const DictEvent& e = gDictEvents[i];
          const bool takes = e.fMatchChar == kDictMatch_End ||
                             e.fMatchChar == kDictMatch_WhiteSpace ||
                             static_cast<unsigned char>(e.fMatchChar) == c ||
                             (!(e.fFlags & kDictEvent_Exact) &&
                              static_cast<unsigned char>(e.fMatchChar) == folded);
          if (takes) {
            // Counts from 1 relative to the row, as 0 stands for no event: a row of 5 that stops
            // at event 7 expects 3.
            expected = i - row + 1;
            break;
          }
          if (e.fFlags & kDictEvent_LastInState) break;
        }
        const std::size_t k = classes[c];
        ASSERT_EQ(kEventDispatch[row][k], expected) << row << " " << c << " " << caseSensitive;
        const DictEvent* stop = expected == 0 ? nullptr : &gDictEvents[row + expected - 1];
        const bool plain = stop != nullptr && stop->fMatchChar != kDictMatch_End &&
                           stop->fMatchChar != kDictMatch_WhiteSpace &&
                           !(stop->fFlags & kEventsThatDoMore);
        // A plain event leads straight to the row of its next state. The others give kStopBase
        // plus the position, so kStopBase alone means that no event takes the byte.
        EXPECT_EQ(
            kEventSteps[RowStart(row) + k],
            plain ? RowStart(static_cast<std::size_t>(stop->fNextState)) : kStopBase + expected)
            << row << " " << c;
      }
    }
  }
}

TEST(PhraseMatcher, RecognisesEveryPhrase) {
  for (const SystemDictEntry& entry : gSystemDictEntries) {
    const char* pattern = entry.fRecognisedInputPtr;
    std::string macro = std::string("{") + entry.fMacroIdentifierPtr + "}";
    bool leadingWs = pattern[0] == '_';
    bool hasValue = std::string(pattern).find('[') != std::string::npos;

    std::string plain = InputFor(pattern, " ", "", false, false);
    EXPECT_EQ(Match(plain + "x"), macro + "x") << pattern;
    EXPECT_EQ(Match(plain + "x", true), macro + "x") << pattern << " (case-sensitive)";

    // The two characters of needed white space differ, so the result shows which of them was kept.
    std::string tolerant = InputFor(pattern, "\t ", "\r\n \f", hasValue, true);
    // The phrase's own blank replaces the last held-back white space.
    std::string expected = (leadingWs ? "\t" : "") + macro + "x";
    EXPECT_EQ(Match(tolerant + "x"), expected) << pattern;

    // Only lower case matches in files compared exactly.
    if (tolerant != InputFor(pattern, "\t ", "\r\n \f", hasValue, false)) {
      // Skipped for patterns without a letter to capitalise, such as a lone entity, which exact
      // comparison does accept.
      EXPECT_EQ(Match(tolerant + "x", true).find('{'), std::string::npos) << pattern;
    }
  }
}

// When a longer attempt breaks off, the longest complete phrase is written and the rest is read
// anew: a closing table tag that breaks off after {C_xTD_oP_xTR} comes out as literals. White
// space is given back in the same way: of the three blanks before width=5, two are written and the
// third belongs to {C_WIDTH}.
TEST(PhraseMatcher, LongestMatchAndFallbacks) {
  struct Case {
    const char* input;
    const char* output;
  } cases[] = {
      {"</TD>\n  x", "{C_xTD}x"},
      {"&NBSP;", "&NBSP;"},
      {"&nbsp;&Nbsp;", "{C_NBSP}&Nbsp;"},
      {"&quot;", "{C_QUOTE}"},
      {"<td    ALIGN = \"center\">", "{C_oTD_ALIGN_CENTER}>"},
      {"<td align=center>", "{C_oTD_ALIGN_CENTER}>"},
      {"<td width=5>", "<td{C_WIDTH}5>"},
      {"<td   width=5>", "<td  {C_WIDTH}5>"},
      {"<b>  x</b>  y", "{C_oB}  x{C_xB}  y"},
      {"<p>&amp;", "{C_oP}&amp;"},
      {"<p> & nbsp; </p>x", "{C_oP_NBSP_xP}x"},
      {"</td><p></tr></table x", "{C_xTD_oP_xTR}</table x"},
      {"</td>\n<p>\n</tr>\n</table>\n", "{C_xTD_oP_xTR_xTABLE}"},
      {"<td>\n<br>\n</td>", "{C_oTD_oBR_xTD}"},
      {"<td> <a href = \"x", "{C_oTD_oANCHOR_HREF}x"},
      {"<td><a name=", "{C_oTD}<a{C_NAME}"},
      {"</a></td>", "{C_xANCHOR_xTD}"},
      {"</a></b>", "{C_xANCHOR}{C_xB}"},
      {"<html><head><title>", "{C_oHTML_oHEAD_oTITLE}"},
      {"<html><body", "{C_oHTML}{C_oBODY}"},
      {"</title></head><body>", "{C_xTITLE_xHEAD_oBODY}"},
      {"</title></h1>", "{C_xTITLE}{C_xH1}"},
      {"<divx", "{C_oDIV_}x"},
      {"<div class=a>", "{C_oDIV_} class=a>"},
      {"<div>  x", "{C_oDIV}x"},
      {"<tr align=justify>", "<tr{C_ALIGN}justify>"},
      {"<img src=\"a.gif\" alt=\"b\">", "{C_oIMG_SRC}a.gif\"{C_ALT}b\">"},
      {"<table border=0 bgcolor=\"#fff\">", "{C_oTABLE_BORDER}0{C_BGCOLOR}fff\">"},
      {"<frame scrolling=no><frameset>", "{C_oFRAME_SCROLLING}no>{C_oFRAMESET}"},
      {"<font size=2></font>", "{C_oFONT_SIZE}2>{C_xFONT}"},
      {"<<td>", "<{C_oTD}"},
      {"a&b<c", "a&b<c"},
  };
  for (const Case& c : cases) EXPECT_EQ(Match(c.input), c.output) << c.input;
}

// A fallback to " align=" keeps the rule of every phrase that opens with white
// space: its own blank stands for the last held-back character.
TEST(PhraseMatcher, FallbackToPhraseWithLeadingSpaceKeepsTextLength) {
  EXPECT_EQ(Match("a align=\"x\""), "a{C_ALIGN}\"x\"");
  // The attempt at a whole align value breaks off after cent. The first of the two blanks is
  // written, the blanks around the equals sign go into the phrase, and the quoted cent comes out
  // as literals.
  EXPECT_EQ(Match("a  align = \"cent\""), "a {C_ALIGN}\"cent\"");
  EXPECT_EQ(Match("a align=\"left"), "a{C_ALIGN}\"left");
}

// The end of a run breaks off an attempt as a wrong character does. A complete phrase is written,
// and white space after a closing td is used up, while an unfinished phrase comes out as it was
// read, trailing blanks included.
TEST(PhraseMatcher, EndOfRun) {
  struct Case {
    const char* input;
    const char* output;
  } cases[] = {
      {"", ""},
      {"<div", "<div"},  // the end event is not the first of its state
      {"<td>", "{C_oTD}"},
      {"</td>  \n", "{C_xTD}"},
      {"<td  ", "<td  "},
      {"x  ", "x  "},
      {"<tr align= ", "<tr align= "},
      {"a align=", "a{C_ALIGN}"},
      {"<td><br></t", "{C_oTD}<br></t"},  // the rest of an attempt is given back as it was read
      {"  \n ", "  \n "},
  };
  for (const Case& c : cases) EXPECT_EQ(Match(c.input), c.output) << c.input;
}

// A stretch of white space shrinks to one character: its first line break if it has one, otherwise
// a blank. Tab, CR, LF, blank, LF thus gives CR. A phrase that opens with white space uses up that
// single character, so nothing stands between x and {C_WIDTH}.
TEST(PhraseMatcher, MinimizeWhiteSpace) {
  struct Case {
    const char* input;
    const char* output;
  } cases[] = {
      {"a \t b", "a b"},
      {"a \t\r\n \n b", "a\rb"},
      {"a  \n b", "a\nb"},
      {"  \n ", "\n"},
      {"x \t width=1", "x{C_WIDTH}1"},
      {"  <b>  </b>", " {C_oB} {C_xB}"},
      {"</td>  \n  x", "{C_xTD}x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Match(c.input, false, true), c.output) << c.input;
}

TEST(PhraseMatcher, ExtendedStringCharactersNeverJoinAPhrase) {
  CharEntries run = Entries("<td>");
  // The tail holds the same characters, so the flag alone makes the difference between literals
  // and a phrase.
  for (CharEntry& e : run) e.fFlags |= eCharFlag_ExtendedString;
  CharEntries tail = Entries("<td>");
  run.insert(run.end(), tail.begin(), tail.end());
  RecordingSink sink;
  EXPECT_EQ(MatchSystemPhrases(run, {}, sink), Result::Ok);
  EXPECT_EQ(sink.text, "<td>{C_oTD}");

  // A phrase attempt stops where an extended run begins.
  CharEntries broken = Entries("</td");
  broken.push_back({'>', eCharFlag_ExtendedString});
  sink.text.clear();
  EXPECT_EQ(MatchSystemPhrases(broken, {}, sink), Result::Ok);
  EXPECT_EQ(sink.text, "</td>");
}

TEST(PhraseMatcher, SinkFailureStopsMatching) {
  // Indexed by failAt: the four writes are a, the blank, the phrase and b, and the failing one is
  // included, as the sink appends before it fails. The input goes on after b, so even the last
  // case shows that nothing more is written.
  const char* written[] = {"a", "a ", "a {C_oTD}", "a {C_oTD}b"};
  for (int failAt = 0; failAt < 4; ++failAt) {
    RecordingSink sink;
    sink.writesBeforeFailure = failAt;
    CharEntries run = Entries("a <td>b c");
    EXPECT_EQ(MatchSystemPhrases(run, {}, sink), Result::Failed) << failAt;
    EXPECT_EQ(sink.text, written[failAt]);
  }
}

}  // namespace
}  // namespace tagsmith
