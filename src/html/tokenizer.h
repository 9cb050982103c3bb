// The page tokenizer: single blanks, line ends, runs of other characters, and
// among the runs the few tags the conversion acts on. It also counts source
// lines for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/run.h"
#include "html/tokens.h"

namespace tagsmith {

struct TagDetectInfo {
  const char* fTagStringPtr;  // upper case; null ends a table
  eTokenCode fTokenCode;
};

inline constexpr TagDetectInfo gTagDetectInfo[] = {
    {"<FORM", eTokenCode_FormStart},         {"</FORM>", eTokenCode_FormEnd},
    {"<INPUT", eTokenCode_InputStart},       {"<OPTION>", eTokenCode_OptionStart},
    {"<OPTION", eTokenCode_OptionStartKeywords}, {"<SELECT", eTokenCode_SelectStart},
    {"</OPTION>", eTokenCode_OptionEnd},     {"</SELECT>", eTokenCode_SelectEnd},
    {"<TEXTAREA", eTokenCode_TextareaStart}, {"<!--", eTokenCode_CommentStart},
    {"-->", eTokenCode_CommentEnd},          {nullptr, eTokenCode_EndOfList},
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
    {"<!--", eTokenCode_CommentStart},       {"<OPTION>", eTokenCode_OptionStart},
    {"<OPTION", eTokenCode_OptionStartKeywords}, {"</SELECT>", eTokenCode_SelectEnd},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gSoftPageTagDetectInfo[] = {
    {"<WVDF", eTokenCode_BeginningStartIgnoreTag},   {"</WVDF>", eTokenCode_EndIgnore},
    {"<WVDV", eTokenCode_BeginningStartIgnoreTag},   {"</WVDV>", eTokenCode_EndIgnore},
    {"<WVSM>", eTokenCode_WholeStartIgnoreTag},      {"</WVSM>", eTokenCode_WholeEndIgnore},
    {"<WVSNMP", eTokenCode_BeginningStartIgnoreTag}, {"</WVSNMP>", eTokenCode_EndIgnore},
    {nullptr, eTokenCode_EndOfList},
};
inline constexpr TagDetectInfo gArbitraryTextTagDetectInfo[] = {
    {nullptr, eTokenCode_EndOfList},
};

// Tokens that may stand inside a selection list, and inside a text area.
inline constexpr eTokenCode gSelectTokens[] = {
    eTokenCode_EOL,    eTokenCode_WhiteSpace,  eTokenCode_CommentStart,        eTokenCode_CommentEnd,
    eTokenCode_String, eTokenCode_OptionStart, eTokenCode_OptionStartKeywords, eTokenCode_EndOfList,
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

// Reads run.source.sourceFilePtr and advances run.source.sourceLineNumber.
// The line-end flags are shared by both readers, so a CR LF pair split
// between them still counts once.
class Tokenizer {
 public:
  explicit Tokenizer(Run& run) : run_(run) {}

  // For eTokenCode_WhiteSpace the blank or tab, for eTokenCode_EOL a line
  // feed, is stored in theTokenValue; other runs are in StringBuffer().
  eTokenCode GetToken(eDetectSet theDetectSet, const TokenizerModes& modes, char& theTokenValue);
  // The next character that is not white space; true at the end of the file
  // (the character is then 0).
  bool ReadNonWhiteSpaceCharacter(char& theCharacter);

  std::string_view StringBuffer() const { return std::string_view(stringBuffer_, stringLength_); }

 private:
  void GetTokenString(int theFirstCharacter);
  eTokenCode GetTagToken(eDetectSet theDetectSet, const TokenizerModes& modes) const;
  int ReadPastCountedLineEnd();

  Run& run_;
  char stringBuffer_[kRunLimit + 2] = {};
  std::size_t stringLength_ = 0;
  bool lFFoundFlag_ = false;
  bool cRFoundFlag_ = false;
};

}  // namespace tagsmith
