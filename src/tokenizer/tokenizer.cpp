#include "tokenizer/tokenizer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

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
  if ((lFFoundFlag_ && c == '\r') || (cRFoundFlag_ && c == '\n')) c = ReadPageCharacter();
  lFFoundFlag_ = cRFoundFlag_ = false;
  return c;
}

eTokenCode Tokenizer::GetToken(eDetectSet theDetectSet, const TokenizerModes& modes,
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
      (c == '\n' ? lFFoundFlag_ : cRFoundFlag_) = true;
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

// A tag as two words of its characters (zero after its end) and its length,
// so that a run is compared with a tag in three steps.
struct TagKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::size_t length = 0;
  eTokenCode code = eTokenCode_String;
};
constexpr std::size_t kTagKeyLength = 16;  // longer runs are never tags

// A detection table's tags ordered by length, table order kept among tags of
// one length (only those can equal a run); first[n] to first[n + 1] are the
// tags of length n.
template <std::size_t Count>
struct TagKeyTable {
  std::array<TagKey, Count> keys{};
  std::array<std::size_t, kTagKeyLength + 2> first{};
};

template <std::size_t N>
constexpr TagKeyTable<N - 1> TagKeys(const TagDetectInfo (&table)[N]) {
  std::array<TagKey, N - 1> inTableOrder{};
  for (std::size_t t = 0; t + 1 < N; ++t) {
    TagKey& key = inTableOrder[t];
    const char* tag = table[t].fTagStringPtr;
    for (; tag[key.length] != '\0'; ++key.length) {
      const auto c = static_cast<std::uint64_t>(static_cast<unsigned char>(tag[key.length]));
      if (key.length < 8) {
        key.low |= c << (8 * key.length);
      } else {
        key.high |= c << (8 * (key.length - 8));
      }
    }
    if (key.length > kTagKeyLength) throw "tag too long for its key";
    key.code = table[t].fTokenCode;
  }
  TagKeyTable<N - 1> sorted;
  std::size_t k = 0;
  for (std::size_t length = 0; length <= kTagKeyLength; ++length) {
    sorted.first[length] = k;
    for (const TagKey& key : inTableOrder) {
      if (key.length == length) sorted.keys[k++] = key;
    }
  }
  sorted.first[kTagKeyLength + 1] = k;
  return sorted;
}

// The tags of one length in a table.
template <std::size_t Count>
std::span<const TagKey> TagsOfLength(const TagKeyTable<Count>& table, std::size_t length) {
  return std::span<const TagKey>(table.keys.data() + table.first[length],
                                 table.first[length + 1] - table.first[length]);
}

// Eight ASCII characters (each below 128) with their letters upper-cased,
// all at once: a letter from "a" to "z" loses its 0x20 bit.
std::uint64_t UpperCasedAsciiWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  const std::uint64_t atLeastA = word + kOnes * (0x80 - 'a');
  const std::uint64_t aboveZ = word + kOnes * (0x7F - 'z');
  const std::uint64_t lowerCase = atLeastA & ~aboveZ & kHighBits;
  return word ^ (lowerCase >> 2);
}

constexpr auto kTagKeys = TagKeys(gTagDetectInfo);
constexpr auto kIgnoreHtmlKeys = TagKeys(gIgnoreHtmlDetectInfo);
constexpr auto kInCommentTagKeys = TagKeys(gInCommentTagDetectInfo);
constexpr auto kInTextAreaTagKeys = TagKeys(gInTextAreaTagDetectInfo);
constexpr auto kIgnoreSelectKeys = TagKeys(gIgnoreSelectDetectInfo);
constexpr auto kSoftPageTagKeys = TagKeys(gSoftPageTagDetectInfo);

}  // namespace

eTokenCode Tokenizer::GetTagToken(eDetectSet theDetectSet, const TokenizerModes& modes) const {
  // Every tag begins with "<" or "-": most runs are decided at once.
  if (stringBuffer_[0] != '<' && stringBuffer_[0] != '-') return eTokenCode_String;
  if (stringLength_ > kTagKeyLength) return eTokenCode_String;
  // The table's tags of the run's length (gArbitraryTextTagDetectInfo has none).
  std::span<const TagKey> table;
  if (theDetectSet == eDetectSet_SoftPage) {
    table = TagsOfLength(kSoftPageTagKeys, stringLength_);
  } else if (theDetectSet == eDetectSet_Html) {
    if (modes.variableAccessStructuresFlag) {
      table = TagsOfLength(kTagKeys, stringLength_);
    } else if (!modes.ignoreHtmlFlag) {
      switch (modes.currentParseMode) {
        case eParseMode_HtmlComment: table = TagsOfLength(kInCommentTagKeys, stringLength_); break;
        case eParseMode_ImageMap:
        case eParseMode_NormalHtml:
        case eParseMode_SingleSelect:
        case eParseMode_MultiSelect: table = TagsOfLength(kTagKeys, stringLength_); break;
        case eParseMode_TextArea: table = TagsOfLength(kInTextAreaTagKeys, stringLength_); break;
        case eParseMode_Raw: table = TagsOfLength(kIgnoreHtmlKeys, stringLength_); break;
      }
    } else if (modes.currentParseMode == eParseMode_SingleSelect ||
               modes.currentParseMode == eParseMode_MultiSelect) {
      table = TagsOfLength(kIgnoreSelectKeys, stringLength_);
    } else {
      table = TagsOfLength(kIgnoreHtmlKeys, stringLength_);
    }
  }
  if (table.empty()) return eTokenCode_String;
  // The whole run, upper-cased, must equal the tag. A zero character in the
  // run cannot stand for a tag's end, as only tags of its length are compared.
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::memcpy(&low, stringBuffer_, 8);
  std::memcpy(&high, stringBuffer_ + 8, 8);
  if (stringLength_ < 8) {
    low &= (std::uint64_t{1} << (8 * stringLength_)) - 1;
    high = 0;
  } else if (stringLength_ < 16) {
    high &= (std::uint64_t{1} << (8 * (stringLength_ - 8))) - 1;
  }
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  // Tags are plain ASCII: a run with any other character is none.
  if ((low | high) & kHighBits) return eTokenCode_String;
  low = UpperCasedAsciiWord(low);
  high = UpperCasedAsciiWord(high);
  for (const TagKey& key : table) {
    if (key.low == low && key.high == high) return key.code;
  }
  return eTokenCode_String;
}

bool Tokenizer::ReadNonWhiteSpaceCharacterSlow(char& theCharacter) {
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
