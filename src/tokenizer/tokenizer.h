// The page tokenizer: single blanks, line ends, runs of other characters, and
// among the runs the few tags the conversion acts on. It also counts source
// lines for messages.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/result.h"
#include "common/run.h"
#include "tokenizer/tokens.h"

namespace tagsmith {

struct TagDetectInfo {
  const char* fTagStringPtr;  // upper case; null ends a table
  eTokenCode fTokenCode;
};

inline constexpr TagDetectInfo gTagDetectInfo[] = {
    {"<FORM", eTokenCode_FormStart},
    {"</FORM>", eTokenCode_FormEnd},
    {"<INPUT", eTokenCode_InputStart},
    {"<OPTION>", eTokenCode_OptionStart},
    {"<OPTION/>", eTokenCode_OptionStart},  // the slash of an empty element means nothing
    {"<OPTION", eTokenCode_OptionStartKeywords},
    {"<SELECT", eTokenCode_SelectStart},
    {"</OPTION>", eTokenCode_OptionEnd},
    {"</SELECT>", eTokenCode_SelectEnd},
    {"<TEXTAREA", eTokenCode_TextareaStart},
    {"<!--", eTokenCode_CommentStart},
    {"-->", eTokenCode_CommentEnd},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gIgnoreHtmlDetectInfo[] = {
    {"<!--", eTokenCode_CommentStart},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gInCommentTagDetectInfo[] = {
    {"-->", eTokenCode_CommentEnd},
    {"<!--", eTokenCode_CommentStart},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gInTextAreaTagDetectInfo[] = {
    {"</TEXTAREA>", eTokenCode_TextareaEnd},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gIgnoreSelectDetectInfo[] = {
    {"<!--", eTokenCode_CommentStart},     {"<OPTION>", eTokenCode_OptionStart},
    {"<OPTION/>", eTokenCode_OptionStart}, {"<OPTION", eTokenCode_OptionStartKeywords},
    {"</SELECT>", eTokenCode_SelectEnd},   {nullptr, eTokenCode_EndOfList},
};
// In page text the starts of a script and of a style sheet are tags too.
// Inside one, the tags are those of an ordinary comment and its own end;
// while sample text is dropped there, "<!--" and its end.
inline constexpr TagDetectInfo gRawTextStartDetectInfo[] = {
    {"<SCRIPT", eTokenCode_ScriptStart}, {"<SCRIPT>", eTokenCode_ScriptStart},
    {"<STYLE", eTokenCode_StyleStart},   {"<STYLE>", eTokenCode_StyleStart},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gScriptEndDetectInfo[] = {
    {"</SCRIPT", eTokenCode_RawTextEnd},
    {"</SCRIPT>", eTokenCode_RawTextEnd},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gStyleEndDetectInfo[] = {
    {"</STYLE", eTokenCode_RawTextEnd},
    {"</STYLE>", eTokenCode_RawTextEnd},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gSoftPageTagDetectInfo[] = {
    {"<WVDF", eTokenCode_BeginningStartIgnoreTag},
    {"</WVDF>", eTokenCode_EndIgnore},
    {"<WVDV", eTokenCode_BeginningStartIgnoreTag},
    {"</WVDV>", eTokenCode_EndIgnore},
    {"<WVSM>", eTokenCode_WholeStartIgnoreTag},
    {"</WVSM>", eTokenCode_WholeEndIgnore},
    {"<WVSNMP", eTokenCode_BeginningStartIgnoreTag},
    {"</WVSNMP>", eTokenCode_EndIgnore},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gArbitraryTextTagDetectInfo[] = {
    {nullptr, eTokenCode_EndOfList},
};

// Tokens that may stand inside a selection list, and inside a text area.
inline constexpr eTokenCode gSelectTokens[] = {
    eTokenCode_EOL,
    eTokenCode_WhiteSpace,
    eTokenCode_CommentStart,
    eTokenCode_CommentEnd,
    eTokenCode_String,
    eTokenCode_OptionStart,
    eTokenCode_OptionStartKeywords,
    eTokenCode_EndOfList,
};
inline constexpr eTokenCode gTextAreaTokens[] = {eTokenCode_TextareaEnd, eTokenCode_EndOfList};

// True when the token is not in the list, so the mode the list belongs to ends.
bool ModeTerminatingTokenDiscovered(const eTokenCode* theTokenList, eTokenCode theTokenCode);

// What of the page chooses the detection table.
struct TokenizerModes {
  eParseMode currentParseMode = eParseMode_NormalHtml;
  bool ignoreHtmlFlag = false;
  bool variableAccessStructuresFlag = false;
  eRawTextElement rawTextElement = eRawTextElement_None;
};

// A run holds at most this many characters before its closing ">".
inline constexpr std::size_t kRunLimit = 233;

// The characters that end a run.
inline constexpr struct RunStops {
  bool table[256] = {};
  constexpr RunStops() {
    // A zero byte ends a run too, as the tokenizer leaves it out.
    for (unsigned char c : {' ', '\t', '\r', '\n', '<', '>', '\0'}) table[c] = true;
  }
} kRunStops;

// A tag as two words of its characters (zero after its end), so that a run
// is compared with a tag in a few steps.
struct TagKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  eTokenCode code = eTokenCode_String;
};
inline constexpr std::size_t kTagKeyLength = 16;  // longer runs are never tags

// A detection table's tags ordered by length, table order kept among tags of
// one length (only those can equal a run); first[n] to first[n + 1] are the
// tags of length n. secondChars[n] has bit (c & 31) set for the second
// character c of each of them (the same bit for both cases of a letter):
// most runs that begin like a tag are told apart by it at once.
struct TagKeyTable {
  std::array<TagKey, 16> keys{};
  std::array<unsigned char, kTagKeyLength + 2> first{};
  std::array<std::uint32_t, kTagKeyLength + 1> secondChars{};
};

// The tags that the detection set recognises in these modes (a table
// without any when none).
const TagKeyTable& DetectedTags(eDetectSet theDetectSet, const TokenizerModes& modes);

// The tag that a run equals, upper-cased, or eTokenCode_String. Sixteen bytes
// from `theRun` on must be readable, whatever the run's length.
inline eTokenCode MatchTag(const TagKeyTable& tags, const char* theRun, std::size_t theLength) {
  if (theLength > kTagKeyLength) return eTokenCode_String;
  // Every tag has a second character; no bit is set for a length without tags.
  if (!((tags.secondChars[theLength] >> (theRun[1] & 31)) & 1)) return eTokenCode_String;
  const std::size_t begin = tags.first[theLength];
  const std::size_t end = tags.first[theLength + 1];
  // Only the run's own characters count: a zero character in it cannot
  // stand for a tag's end, as only tags of its length are compared.
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&low, theRun, 8);
    std::memcpy(&high, theRun + 8, 8);
  } else {
    for (std::size_t i = 0; i < 8; ++i) {
      low |= std::uint64_t{static_cast<unsigned char>(theRun[i])} << (8 * i);
      high |= std::uint64_t{static_cast<unsigned char>(theRun[8 + i])} << (8 * i);
    }
  }
  if (theLength < 8) {
    low &= (std::uint64_t{1} << (8 * theLength)) - 1;
    high = 0;
  } else if (theLength < 16) {
    high &= (std::uint64_t{1} << (8 * (theLength - 8))) - 1;
  }
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  // Tags are plain ASCII: a run with any other character is none.
  if ((low | high) & kHighBits) return eTokenCode_String;
  // Eight characters upper-cased at once: a letter from "a" to "z" loses
  // its 0x20 bit.
  const auto upperCased = [](std::uint64_t word) {
    const std::uint64_t lowerCase =
        (word + kOnes * (0x80 - 'a')) & ~(word + kOnes * (0x7F - 'z')) & kHighBits;
    return word ^ (lowerCase >> 2);
  };
  low = upperCased(low);
  high = upperCased(high);
  for (std::size_t k = begin; k < end; ++k) {
    if (tags.keys[k].low == low && tags.keys[k].high == high) return tags.keys[k].code;
  }
  return eTokenCode_String;
}

// Reads run.source.sourceFilePtr and advances run.source.sourceLineNumber.
// The pending half of a line end is shared by both readers, so a CR LF pair
// split between them still counts once.
class Tokenizer {
 public:
  explicit Tokenizer(Run& run) : run_(run) {}

  // For eTokenCode_WhiteSpace the blank or tab, for eTokenCode_EOL a line
  // feed, is stored in theTokenValue; other runs are in StringBuffer().
  eTokenCode GetToken(eDetectSet theDetectSet, const TokenizerModes& modes, char& theTokenValue);
  // GetToken for a reader that takes plain page text as it comes: blanks,
  // line ends and runs that are no tag go to `collector` as WhiteSpace(c),
  // LineEnd() and Run(text), in order and with the values GetToken would
  // give them (a run's text is valid only during the call), and the first
  // token of any other kind is returned as GetToken returns it. A call of
  // the collector that fails stops the reading, and eTokenCode_EndOfList is
  // then returned. The modes must stay as they are while plain text goes by.
  template <typename Collector>
  eTokenCode GetTokenCollecting(eDetectSet theDetectSet, const TokenizerModes& modes,
                                char& theTokenValue, Collector& collector);
  // Gives the token just read once more: the next GetToken (or
  // GetTokenCollecting) returns it with its value, its text still in
  // StringBuffer(). For a reader that stops at a token it does not own. A
  // held line end counts when it is given back, so that messages until then
  // name the line it ends.
  void HoldToken(eTokenCode theTokenCode, char theTokenValue) {
    heldFlag_ = true;
    heldCode_ = theTokenCode;
    heldValue_ = theTokenValue;
    if (theTokenCode == eTokenCode_EOL) --run_.source.sourceLineNumber;
  }
  // The next character that is not white space; true at the end of the file
  // (the character is then 0).
  bool ReadNonWhiteSpaceCharacter(char& theCharacter) {
    // Between the words of a tag: blanks and tabs, then a character that
    // needs no care, taken straight from the buffer.
    const unsigned char* in = nullptr;
    const std::size_t n = lineEndPair_ != 0 ? 0 : run_.source.sourceFilePtr->Buffered(in);
    std::size_t i = 0;
    while (i < n && (in[i] == ' ' || in[i] == '\t')) ++i;
    if (i < n && in[i] != '\0' && in[i] != '\n' && in[i] != '\r') {
      theCharacter = static_cast<char>(in[i]);
      run_.source.sourceFilePtr->Skip(i + 1);
      return false;
    }
    return ReadNonWhiteSpaceCharacterSlow(theCharacter);
  }

  std::string_view StringBuffer() const { return std::string_view(stringBuffer_, stringLength_); }

 private:
  bool ReadNonWhiteSpaceCharacterSlow(char& theCharacter);
  // One token taken straight from the input buffer while it holds any run
  // and the character after it, as GetTokenSlow would read it; a run's text
  // is left in theText, where it stands in the buffer, and is not matched
  // with the tags. eTokenCode_EndOfList, nothing read, when the buffer
  // cannot serve.
  eTokenCode ReadBufferedToken(char& theTokenValue, std::string_view& theText);
  eTokenCode GetTokenSlow(eDetectSet theDetectSet, const TokenizerModes& modes,
                          char& theTokenValue);
  void GetTokenString(int theFirstCharacter);
  eTokenCode GetTagToken(eDetectSet theDetectSet, const TokenizerModes& modes) const;
  int ReadPastCountedLineEnd();
  int ReadPageCharacter();
  // A zero byte cannot be held in a zero-terminated item: it is dropped with
  // a warning, once for each line that has any.
  void LeaveOutZeroByte();

  Run& run_;
  char stringBuffer_[kRunLimit + 2] = {};
  std::size_t stringLength_ = 0;
  // After a line end's LF the CR that would pair with it, after a CR the LF;
  // 0 when the last character read was no line end.
  int lineEndPair_ = 0;
  int zeroByteLineNumber_ = 0;  // the line last warned about
  bool heldFlag_ = false;       // HoldToken: the next token is this one
  eTokenCode heldCode_ = eTokenCode_EOF;
  char heldValue_ = 0;
};

// A page that starts with the byte order mark of UTF-16 or UTF-32 is
// refused with a message that names its encoding: read byte by byte it would
// turn into a few bytes of garbage. Checked before anything is read.
Result CheckPageEncoding(Run& run);

inline eTokenCode Tokenizer::ReadBufferedToken(char& theTokenValue, std::string_view& theText) {
  InputFile& source = *run_.source.sourceFilePtr;
  for (;;) {
    const unsigned char* in = nullptr;
    if (source.Buffered(in) < kRunLimit + 2) return eTokenCode_EndOfList;
    const unsigned char c = in[0];
    if (c == '\0') {
      source.Skip(1);
      LeaveOutZeroByte();
      continue;
    }
    if (c == lineEndPair_) {
      source.Skip(1);  // completes a line end already counted
      lineEndPair_ = 0;
      continue;
    }
    lineEndPair_ = 0;
    if (c == ' ' || c == '\t') {
      source.Skip(1);
      theTokenValue = static_cast<char>(c);
      return eTokenCode_WhiteSpace;
    }
    if (c == '\n' || c == '\r') {
      source.Skip(1);
      lineEndPair_ = c == '\n' ? '\r' : '\n';
      theTokenValue = '\n';
      ++run_.source.sourceLineNumber;
      return eTokenCode_EOL;
    }
    // Four characters a step; the limit falls on a step's end.
    static_assert((kRunLimit - 1) % 4 == 0);
    std::size_t n = 1;
    while (n < kRunLimit) {
      const bool* const stops = kRunStops.table;
      if (stops[in[n]]) break;
      if (stops[in[n + 1]]) {
        n += 1;
        break;
      }
      if (stops[in[n + 2]]) {
        n += 2;
        break;
      }
      if (stops[in[n + 3]]) {
        n += 3;
        break;
      }
      n += 4;
    }
    // The run goes on after a zero byte, which GetTokenSlow leaves out.
    if (in[n] == '\0') return eTokenCode_EndOfList;
    if (in[n] == '>') ++n;
    source.Skip(n);
    theText = std::string_view(reinterpret_cast<const char*>(in), n);
    return eTokenCode_String;
  }
}

template <typename Collector>
eTokenCode Tokenizer::GetTokenCollecting(eDetectSet theDetectSet, const TokenizerModes& modes,
                                         char& theTokenValue, Collector& collector) {
  // The modes stay as they are while plain text goes by: the tags are
  // chosen once.
  const TagKeyTable& tags = DetectedTags(theDetectSet, modes);
  for (;;) {
    std::string_view text;
    eTokenCode code = heldFlag_ ? eTokenCode_EndOfList : ReadBufferedToken(theTokenValue, text);
    if (code == eTokenCode_String && (text[0] == '<' || text[0] == '-')) {
      // Perhaps a tag, which is handed on in the string buffer.
      code = MatchTag(tags, text.data(), text.size());
      if (code != eTokenCode_String) {
        std::memcpy(stringBuffer_, text.data(), text.size());
        stringBuffer_[text.size()] = '\0';
        stringLength_ = text.size();
        return code;
      }
    } else if (code == eTokenCode_EndOfList) {
      // Near the end of the buffer or of the file, or a token held.
      code = GetTokenSlow(theDetectSet, modes, theTokenValue);
      text = StringBuffer();
    }
    Result taken = Result::Ok;
    switch (code) {
      case eTokenCode_WhiteSpace: taken = collector.WhiteSpace(theTokenValue); break;
      case eTokenCode_EOL: taken = collector.LineEnd(); break;
      case eTokenCode_String: taken = collector.Run(text); break;
      default: return code;
    }
    if (Failed(taken)) return eTokenCode_EndOfList;
  }
}

}  // namespace tagsmith
