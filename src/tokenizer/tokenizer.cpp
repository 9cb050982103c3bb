#include "tokenizer/tokenizer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>

#include "common/diagnostics.h"
#include "common/text.h"

namespace tagsmith {

bool ModeTerminatingTokenDiscovered(const eTokenCode* theTokenList, eTokenCode theTokenCode) {
  for (; *theTokenList != eTokenCode_EndOfList; ++theTokenList) {
    if (*theTokenList == theTokenCode) return false;
  }
  return true;
}

void Tokenizer::LeaveOutZeroByte() {
  if (zeroByteLineNumber_ == run_.source.sourceLineNumber) return;
  zeroByteLineNumber_ = run_.source.sourceLineNumber;
  PrintLineErr(run_, 0, "a zero byte cannot stand in page text and is left out\n");
}

// The next character of the page; zero bytes are left out as if they were
// not there, so they never part a line end pair either.
int Tokenizer::ReadPageCharacter() {
  InputFile& source = *run_.source.sourceFilePtr;
  int c = source.Getc();
  while (c == '\0') {
    LeaveOutZeroByte();
    c = source.Getc();
  }
  return c;
}

// A line end is a CR, an LF, or either pair of them; the second character of
// a pair was counted with the first and is skipped.
int Tokenizer::ReadPastCountedLineEnd() {
  int c = ReadPageCharacter();
  if (c == lineEndPair_) c = ReadPageCharacter();
  lineEndPair_ = 0;
  return c;
}

eTokenCode Tokenizer::GetToken(eDetectSet theDetectSet, const TokenizerModes& modes,
                               char& theTokenValue) {
  std::string_view text;
  const eTokenCode code = heldFlag_ ? eTokenCode_EndOfList : ReadBufferedToken(theTokenValue, text);
  if (code == eTokenCode_EndOfList) return GetTokenSlow(theDetectSet, modes, theTokenValue);
  if (code != eTokenCode_String) return code;
  std::memcpy(stringBuffer_, text.data(), text.size());
  stringBuffer_[text.size()] = '\0';
  stringLength_ = text.size();
  return GetTagToken(theDetectSet, modes);
}

eTokenCode Tokenizer::GetTokenSlow(eDetectSet theDetectSet, const TokenizerModes& modes,
                                   char& theTokenValue) {
  if (heldFlag_) {
    heldFlag_ = false;
    theTokenValue = heldValue_;
    if (heldCode_ == eTokenCode_EOL) ++run_.source.sourceLineNumber;
    return heldCode_;
  }
  int c = ReadPastCountedLineEnd();
  switch (c) {
    case InputFile::kEOF: return eTokenCode_EOF;
    case ' ':
    case '\t': theTokenValue = static_cast<char>(c); return eTokenCode_WhiteSpace;
    case '\n':
    case '\r':
      lineEndPair_ = c == '\n' ? '\r' : '\n';
      theTokenValue = '\n';
      ++run_.source.sourceLineNumber;
      return eTokenCode_EOL;
    default: GetTokenString(c); return GetTagToken(theDetectSet, modes);
  }
}

namespace {

bool EndsRun(int c) {
  return c == InputFile::kEOF || kRunStops.table[static_cast<unsigned char>(c)];
}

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
    if (c == '\0') {
      LeaveOutZeroByte();  // the run goes on as if it were not there
      continue;
    }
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

namespace {

// A detection table without its null end, or two tables one after the other.
template <std::size_t N>
constexpr std::array<TagDetectInfo, N - 1> Tags(const TagDetectInfo (&table)[N]) {
  std::array<TagDetectInfo, N - 1> tags{};
  for (std::size_t t = 0; t + 1 < N; ++t) tags[t] = table[t];
  return tags;
}
template <std::size_t N, std::size_t M>
constexpr std::array<TagDetectInfo, N + M - 2> Tags(const TagDetectInfo (&first)[N],
                                                    const TagDetectInfo (&second)[M]) {
  std::array<TagDetectInfo, N + M - 2> tags{};
  for (std::size_t t = 0; t + 1 < N; ++t) tags[t] = first[t];
  for (std::size_t t = 0; t + 1 < M; ++t) tags[N - 1 + t] = second[t];
  return tags;
}

template <std::size_t N>
constexpr TagKeyTable TagKeys(const std::array<TagDetectInfo, N>& table) {
  static_assert(N <= std::tuple_size_v<decltype(TagKeyTable::keys)>, "too many tags");
  std::array<TagKey, N> inTableOrder{};
  std::array<std::size_t, N> lengths{};
  for (std::size_t t = 0; t < N; ++t) {
    TagKey& key = inTableOrder[t];
    std::size_t& length = lengths[t];
    const char* tag = table[t].fTagStringPtr;
    for (; tag[length] != '\0'; ++length) {
      const auto c = static_cast<std::uint64_t>(static_cast<unsigned char>(tag[length]));
      if (length < 8) {
        key.low |= c << (8 * length);
      } else {
        key.high |= c << (8 * (length - 8));
      }
    }
    if (length < 2 || length > kTagKeyLength) throw "tag too short or too long for its key";
    key.code = table[t].fTokenCode;
  }
  TagKeyTable sorted;
  std::size_t k = 0;
  for (std::size_t length = 0; length <= kTagKeyLength; ++length) {
    sorted.first[length] = static_cast<unsigned char>(k);
    for (std::size_t t = 0; t < N; ++t) {
      if (lengths[t] != length) continue;
      sorted.keys[k++] = inTableOrder[t];
      // The low five bits of a letter are those of either case.
      sorted.secondChars[length] |= std::uint32_t{1} << (table[t].fTagStringPtr[1] & 31);
    }
  }
  sorted.first[kTagKeyLength + 1] = static_cast<unsigned char>(k);
  return sorted;
}

constexpr TagKeyTable kTagKeys = TagKeys(Tags(gTagDetectInfo));
constexpr TagKeyTable kPageTextTagKeys = TagKeys(Tags(gTagDetectInfo, gRawTextStartDetectInfo));
constexpr TagKeyTable kIgnoreHtmlKeys = TagKeys(Tags(gIgnoreHtmlDetectInfo));
constexpr TagKeyTable kInCommentTagKeys = TagKeys(Tags(gInCommentTagDetectInfo));
constexpr TagKeyTable kInScriptTagKeys =
    TagKeys(Tags(gInCommentTagDetectInfo, gScriptEndDetectInfo));
constexpr TagKeyTable kIgnoreScriptKeys =
    TagKeys(Tags(gIgnoreHtmlDetectInfo, gScriptEndDetectInfo));
constexpr TagKeyTable kInStyleTagKeys = TagKeys(Tags(gInCommentTagDetectInfo, gStyleEndDetectInfo));
constexpr TagKeyTable kIgnoreStyleKeys = TagKeys(Tags(gIgnoreHtmlDetectInfo, gStyleEndDetectInfo));
constexpr TagKeyTable kInTextAreaTagKeys = TagKeys(Tags(gInTextAreaTagDetectInfo));
constexpr TagKeyTable kIgnoreSelectKeys = TagKeys(Tags(gIgnoreSelectDetectInfo));
constexpr TagKeyTable kSoftPageTagKeys = TagKeys(Tags(gSoftPageTagDetectInfo));
constexpr TagKeyTable kArbitraryTextTagKeys = TagKeys(Tags(gArbitraryTextTagDetectInfo));

}  // namespace

const TagKeyTable& DetectedTags(eDetectSet theDetectSet, const TokenizerModes& modes) {
  if (theDetectSet == eDetectSet_SoftPage) return kSoftPageTagKeys;
  if (theDetectSet != eDetectSet_Html) return kArbitraryTextTagKeys;
  if (modes.variableAccessStructuresFlag) return kTagKeys;
  // A script or a style sheet is page text, perhaps with comments in it;
  // the modes of lists, text areas and raw text keep their own tags.
  if (modes.rawTextElement != eRawTextElement_None &&
      (modes.currentParseMode == eParseMode_NormalHtml ||
       modes.currentParseMode == eParseMode_HtmlComment)) {
    if (modes.rawTextElement == eRawTextElement_Script)
      return modes.ignoreHtmlFlag ? kIgnoreScriptKeys : kInScriptTagKeys;
    return modes.ignoreHtmlFlag ? kIgnoreStyleKeys : kInStyleTagKeys;
  }
  if (!modes.ignoreHtmlFlag) {
    switch (modes.currentParseMode) {
      case eParseMode_HtmlComment: return kInCommentTagKeys;
      case eParseMode_NormalHtml: return kPageTextTagKeys;
      case eParseMode_ImageMap:
      case eParseMode_SingleSelect:
      case eParseMode_MultiSelect: return kTagKeys;
      case eParseMode_TextArea: return kInTextAreaTagKeys;
      case eParseMode_Raw: return kIgnoreHtmlKeys;
    }
    return kArbitraryTextTagKeys;
  }
  if (modes.currentParseMode == eParseMode_SingleSelect ||
      modes.currentParseMode == eParseMode_MultiSelect) {
    return kIgnoreSelectKeys;
  }
  return kIgnoreHtmlKeys;
}

eTokenCode Tokenizer::GetTagToken(eDetectSet theDetectSet, const TokenizerModes& modes) const {
  // Every tag begins with "<" or "-": most runs are decided at once.
  if (stringBuffer_[0] != '<' && stringBuffer_[0] != '-') return eTokenCode_String;
  // The string buffer has room for sixteen bytes.
  return MatchTag(DetectedTags(theDetectSet, modes), stringBuffer_, stringLength_);
}

bool Tokenizer::ReadNonWhiteSpaceCharacterSlow(char& theCharacter) {
  int c;
  for (;;) {
    c = ReadPastCountedLineEnd();
    if (c == '\n' || c == '\r') {
      lineEndPair_ = c == '\n' ? '\r' : '\n';
      ++run_.source.sourceLineNumber;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
  }
  theCharacter = c == InputFile::kEOF ? '\0' : static_cast<char>(c);
  return c == InputFile::kEOF;
}

namespace {

struct ByteOrderMark {
  unsigned char bytes[4];
  std::size_t length;
  const char* encoding;
};

// The four-byte marks first: the UTF-32 little-endian one begins with the
// UTF-16 little-endian one.
constexpr ByteOrderMark kWideByteOrderMarks[] = {
    {{0x00, 0x00, 0xFE, 0xFF}, 4, "UTF-32 (big-endian)"},
    {{0xFF, 0xFE, 0x00, 0x00}, 4, "UTF-32 (little-endian)"},
    {{0xFE, 0xFF}, 2, "UTF-16 (big-endian)"},
    {{0xFF, 0xFE}, 2, "UTF-16 (little-endian)"},
};

}  // namespace

Result CheckPageEncoding(Run& run) {
  unsigned char start[4] = {};
  const std::size_t n = run.source.sourceFilePtr->PeekStart(start, sizeof start);
  for (const ByteOrderMark& mark : kWideByteOrderMarks) {
    if (n >= mark.length && std::memcmp(start, mark.bytes, mark.length) == 0) {
      PrintErr(run, "the page is in %s, which cannot be converted: save it as UTF-8 or Latin-1\n",
               mark.encoding);
      return Result::Failed;
    }
  }
  return Result::Ok;
}

}  // namespace tagsmith
