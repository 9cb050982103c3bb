// The page tokenizer: single blanks, line ends, runs of other characters, and
// among the runs the few tags the conversion acts on. It also counts source
// lines for messages.
#pragma once

#include <cstddef>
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
    {"<!--", eTokenCode_CommentStart},
    {"<OPTION>", eTokenCode_OptionStart},
    {"<OPTION", eTokenCode_OptionStartKeywords},
    {"</SELECT>", eTokenCode_SelectEnd},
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

// Reads run.source.sourceFilePtr and advances run.source.sourceLineNumber.
// The line-end flags are shared by both readers, so a CR LF pair split
// between them still counts once.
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
  // token of any other kind is returned as GetToken returns it. Each call of
  // the collector returns true to stop, and eTokenCode_EndOfList is then
  // returned. The modes must stay as they are while plain text goes by.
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
    const std::size_t n =
        lFFoundFlag_ || cRFoundFlag_ ? 0 : run_.source.sourceFilePtr->Buffered(in);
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
  bool lFFoundFlag_ = false;
  bool cRFoundFlag_ = false;
  int zeroByteLineNumber_ = 0;  // the line last warned about
  bool heldFlag_ = false;       // HoldToken: the next token is this one
  eTokenCode heldCode_ = eTokenCode_EOF;
  char heldValue_ = 0;
};

// A page that starts with the byte order mark of UTF-16 or UTF-32 is
// refused with a message that names its encoding: read byte by byte it would
// turn into a few bytes of garbage. Checked before anything is read.
Result CheckPageEncoding(Run& run);

template <typename Collector>
eTokenCode Tokenizer::GetTokenCollecting(eDetectSet theDetectSet, const TokenizerModes& modes,
                                         char& theTokenValue, Collector& collector) {
  InputFile& source = *run_.source.sourceFilePtr;
  for (;;) {
    const unsigned char* in = nullptr;
    bool stopFlag = false;
    // While the buffer holds any run and the character after it, the token
    // is read straight from it, as GetToken would read it.
    bool fromBufferFlag = !heldFlag_ && source.Buffered(in) >= kRunLimit + 2;
    if (fromBufferFlag) {
      const unsigned char c = in[0];
      if (c == '\0') {
        source.Skip(1);
        LeaveOutZeroByte();
        continue;
      }
      if ((lFFoundFlag_ && c == '\r') || (cRFoundFlag_ && c == '\n')) {
        source.Skip(1);  // completes a line end already counted
        lFFoundFlag_ = cRFoundFlag_ = false;
        continue;
      }
      lFFoundFlag_ = cRFoundFlag_ = false;
      if (c == ' ' || c == '\t') {
        source.Skip(1);
        theTokenValue = static_cast<char>(c);
        stopFlag = collector.WhiteSpace(theTokenValue);
      } else if (c == '\n' || c == '\r') {
        source.Skip(1);
        (c == '\n' ? lFFoundFlag_ : cRFoundFlag_) = true;
        theTokenValue = '\n';
        ++run_.source.sourceLineNumber;
        stopFlag = collector.LineEnd();
      } else {
        std::size_t n = 1;
        while (n < kRunLimit && !kRunStops.table[in[n]]) ++n;
        if (in[n] == '\0') {
          // The run goes on after the zero byte, which GetToken leaves out.
          fromBufferFlag = false;
        } else {
          if (in[n] == '>') ++n;
          if (c == '<' || c == '-') {
            // Perhaps a tag: the run goes through the string buffer.
            std::memcpy(stringBuffer_, in, n);
            stringBuffer_[n] = '\0';
            stringLength_ = n;
            source.Skip(n);
            const eTokenCode code = GetTagToken(theDetectSet, modes);
            if (code != eTokenCode_String) return code;
            stopFlag = collector.Run(StringBuffer());
          } else {
            // No tag: the collector reads the run where it stands.
            source.Skip(n);
            stopFlag = collector.Run(std::string_view(reinterpret_cast<const char*>(in), n));
          }
        }
      }
    }
    if (!fromBufferFlag) {
      // Near the end of the buffer or of the file: one token as GetToken reads it.
      const eTokenCode code = GetToken(theDetectSet, modes, theTokenValue);
      switch (code) {
        case eTokenCode_WhiteSpace: stopFlag = collector.WhiteSpace(theTokenValue); break;
        case eTokenCode_EOL: stopFlag = collector.LineEnd(); break;
        case eTokenCode_String: stopFlag = collector.Run(StringBuffer()); break;
        default: return code;
      }
    }
    if (stopFlag) return eTokenCode_EndOfList;
  }
}

}  // namespace tagsmith
