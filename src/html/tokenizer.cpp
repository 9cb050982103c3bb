#include "html/tokenizer.h"

#include "common/text.h"

namespace tagsmith {

bool ModeTerminatingTokenDiscovered(const eTokenCode* theTokenList, eTokenCode theTokenCode) {
  for (; *theTokenList != eTokenCode_EndOfList; ++theTokenList) {
    if (*theTokenList == theTokenCode) return false;
  }
  return true;
}

// A line end is a CR, an LF, or either pair of them; the second character of
// a pair was counted with the first and is skipped.
int Tokenizer::ReadPastCountedLineEnd() {
  InputFile& source = *run_.source.sourceFilePtr;
  int c = source.Getc();
  if ((lFFoundFlag_ && c == '\r') || (cRFoundFlag_ && c == '\n')) c = source.Getc();
  lFFoundFlag_ = cRFoundFlag_ = false;
  return c;
}

eTokenCode Tokenizer::GetToken(eDetectSet theDetectSet, const TokenizerModes& modes, char& theTokenValue) {
  int c = ReadPastCountedLineEnd();
  switch (c) {
    case InputFile::kEOF:
      return eTokenCode_EOF;
    case ' ':
    case '\t':
      theTokenValue = static_cast<char>(c);
      return eTokenCode_WhiteSpace;
    case '\n':
    case '\r':
      (c == '\n' ? lFFoundFlag_ : cRFoundFlag_) = true;
      theTokenValue = '\n';
      ++run_.source.sourceLineNumber;
      return eTokenCode_EOL;
    default:
      GetTokenString(c);
      return GetTagToken(theDetectSet, modes);
  }
}

namespace {

// The characters that end a run.
constexpr struct RunStops {
  bool table[256] = {};
  constexpr RunStops() {
    for (unsigned char c : {' ', '\t', '\r', '\n', '<', '>'}) table[c] = true;
  }
} kRunStops;

bool EndsRun(int c) { return c == InputFile::kEOF || kRunStops.table[static_cast<unsigned char>(c)]; }

}  // namespace

void Tokenizer::GetTokenString(int theFirstCharacter) {
  InputFile& source = *run_.source.sourceFilePtr;
  std::size_t n = 0;
  stringBuffer_[n++] = static_cast<char>(theFirstCharacter);
  // The character that ends the run is read even when the run is full, so
  // that a ">" right after the limit still closes it.
  int c;
  for (;;) {
    n += source.ReadRun(stringBuffer_ + n, kRunLimit - n, kRunStops.table);
    c = source.Getc();
    if (EndsRun(c) || n >= kRunLimit) break;
    stringBuffer_[n++] = static_cast<char>(c);
  }
  if (c == '>') {
    stringBuffer_[n++] = '>';
  } else {
    source.Ungetc(c);
  }
  stringBuffer_[n] = '\0';
  stringLength_ = n;
}

eTokenCode Tokenizer::GetTagToken(eDetectSet theDetectSet, const TokenizerModes& modes) const {
  const TagDetectInfo* table = gArbitraryTextTagDetectInfo;
  if (theDetectSet == eDetectSet_SoftPage) {
    table = gSoftPageTagDetectInfo;
  } else if (theDetectSet == eDetectSet_Html) {
    if (modes.variableAccessStructuresFlag) {
      table = gTagDetectInfo;
    } else if (!modes.ignoreHtmlFlag) {
      switch (modes.currentParseMode) {
        case eParseMode_HtmlComment: table = gInCommentTagDetectInfo; break;
        case eParseMode_ImageMap:
        case eParseMode_NormalHtml:
        case eParseMode_SingleSelect:
        case eParseMode_MultiSelect: table = gTagDetectInfo; break;
        case eParseMode_TextArea: table = gInTextAreaTagDetectInfo; break;
        case eParseMode_Raw: table = gIgnoreHtmlDetectInfo; break;
      }
    } else if (modes.currentParseMode == eParseMode_SingleSelect ||
               modes.currentParseMode == eParseMode_MultiSelect) {
      table = gIgnoreSelectDetectInfo;
    } else {
      table = gIgnoreHtmlDetectInfo;
    }
  }
  // Every tag begins with "<" or "-": most runs are decided at once.
  if (stringBuffer_[0] != '<' && stringBuffer_[0] != '-') return eTokenCode_String;
  // The whole run, upper-cased, must equal the tag.
  for (; table->fTagStringPtr != nullptr; ++table) {
    const char* tag = table->fTagStringPtr;
    std::size_t i = 0;
    while (i < stringLength_ && tag[i] != '\0' && ToUpperAscii(stringBuffer_[i]) == tag[i]) ++i;
    if (i == stringLength_ && tag[i] == '\0') return table->fTokenCode;
  }
  return eTokenCode_String;
}

bool Tokenizer::ReadNonWhiteSpaceCharacter(char& theCharacter) {
  int c;
  for (;;) {
    c = ReadPastCountedLineEnd();
    if (c == '\n' || c == '\r') {
      (c == '\n' ? lFFoundFlag_ : cRFoundFlag_) = true;
      ++run_.source.sourceLineNumber;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
  }
  theCharacter = c == InputFile::kEOF ? '\0' : static_cast<char>(c);
  return c == InputFile::kEOF;
}

}  // namespace tagsmith
