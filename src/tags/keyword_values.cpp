#include "tags/keyword_values.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "common/c_names.h"
#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "common/text.h"
#include "tags/page_context.h"

namespace tagsmith {

namespace {

constexpr CharSet kLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr CharSet kAttributeNameCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-");
constexpr CharSet kUnquotedValueEnds(" \t\r\n>");
constexpr CharSet kDoubleQuote("\"");
constexpr CharSet kSingleQuote("'");

InputFile& Source(PageContext& cx) { return *cx.run.source.sourceFilePtr; }

// The keyword name, upper case, as messages name it.
const char* NameOf(const KeywordInfo& theKeywordInfo) { return theKeywordInfo.fKeywordNamePtr; }

// A value that lies whole in the source buffer, as most do: in quotes, with
// its closing quote and no backslash before that, or without quotes, with the
// character that ends it. `first`, the character that opens it, has been
// read. The value is viewed in the buffer and read past; false for any other,
// with the source as it was, but for the first character of a value without
// quotes, which is put back.
bool TakeBufferedValue(InputFile& theSource, int first, std::string_view& theValue) {
  const unsigned char* buffered = nullptr;
  if (first == '"' || first == '\'') {
    const std::size_t limit = std::min<std::size_t>(theSource.Buffered(buffered), kKeywordRoom);
    std::size_t n = 0;
    while (n < limit && buffered[n] != first) ++n;
    if (n < limit && (n == 0 || buffered[n - 1] != '\\')) {
      theValue = std::string_view(reinterpret_cast<const char*>(buffered), n);
      theSource.Skip(n + 1);
      return true;
    }
    return false;
  }
  theSource.Ungetc(first);
  const std::size_t limit = std::min<std::size_t>(theSource.Buffered(buffered), kKeywordRoom);
  std::size_t n = 0;
  while (n < limit && !kUnquotedValueEnds.in[buffered[n]]) ++n;
  if (n > 0 && n < limit) {
    theValue = std::string_view(reinterpret_cast<const char*>(buffered), n);
    theSource.Skip(n);
    return true;
  }
  return false;
}

// The rest of ReadString for a value that TakeBufferedValue did not take,
// read character by character into theDestination.
Result ReadValueRest(PageContext& cx, int first, std::string& theDestination) {
  InputFile& source = Source(cx);
  theDestination.clear();
  if (first == '"' || first == '\'') {
    const int quote = first;
    const CharSet& quoteSet = quote == '"' ? kDoubleQuote : kSingleQuote;
    int room = kKeywordRoom;
    std::string piece;
    for (;;) {
      const int c = source.Getc();
      if (c == InputFile::kEOF) {
        PrintErr(cx.run, "detected end of file -- expected a character after quote (%c) following ",
                 quote);
        return Result::Failed;
      }
      if (c == quote) return Result::Ok;
      source.Ungetc(c);
      int count = room;
      const int end = GetStringOfChars(source, piece, quoteSet, false, count);
      theDestination += piece;
      if (count == room) {
        PrintLineErr(cx.run, 1, "value starting with \"%s\" is too long, ", theDestination.c_str());
        return Result::Failed;
      }
      if (end != quote) {
        PrintLineErr(cx.run, 1, "expected a string terminated by quote (%c) after \"%s\"\n", quote,
                     theDestination.c_str());
        return Result::Failed;
      }
      room -= count;
      // A backslash before the quote keeps the quote in the value.
      if (piece.empty() || piece.back() != '\\') return Result::Ok;
      theDestination.back() = static_cast<char>(quote);
    }
  }
  // Without quotes: the first character is back in the source.
  int count = kKeywordRoom;
  const int end = GetStringOfChars(source, theDestination, kUnquotedValueEnds, false, count);
  if (count == kKeywordRoom) {
    PrintLineErr(cx.run, 1, "string starting with \"%s\" is too long after ",
                 theDestination.c_str());
    return Result::Failed;
  }
  if (end == InputFile::kEOF || count == 0) {
    PrintLineErr(cx.run, 1, "expected a string terminated by white space, got \"%s\", ",
                 theDestination.c_str());
    return Result::Failed;
  }
  source.Ungetc(end);  // a ">" still ends the tag
  return Result::Ok;
}

// One value as ReadString reads it, without a copy where it can be had: a
// value that lies whole in the source buffer is viewed there, valid until the
// next read; any other is read into theSpill, which theValue then views. On
// failure theSpill holds what was read.
inline Result ReadValue(PageContext& cx, std::string& theSpill, std::string_view& theValue) {
  char first = 0;
  if (cx.tokenizer.ReadNonWhiteSpaceCharacter(first)) {
    theSpill.clear();
    PrintErr(cx.run, "detected end of file -- expected a character after ");
    return Result::Failed;
  }
  if (TakeBufferedValue(Source(cx), static_cast<unsigned char>(first), theValue)) return Result::Ok;
  RETURN_IF_FAILED(ReadValueRest(cx, static_cast<unsigned char>(first), theSpill));
  theValue = theSpill;
  return Result::Ok;
}

// The same for a keyword; a failure gets the keyword added to its message.
Result ReadKeywordValue(PageContext& cx, const char* theKeywordName, std::string& theSpill,
                        std::string_view& theValue) {
  if (Failed(ReadValue(cx, theSpill, theValue))) {
    PrintErr(cx.run, "keyword \"%s=\" ", theKeywordName);
    return Result::Failed;
  }
  return Result::Ok;
}

// A value read for a keyword; a failure gets the keyword added to its message.
Result ReadKeywordString(PageContext& cx, const char* theKeywordName, std::string& theDestination) {
  if (Failed(ReadString(cx, theDestination))) {
    PrintErr(cx.run, "keyword \"%s=\" ", theKeywordName);
    return Result::Failed;
  }
  return Result::Ok;
}

// A string value; a keyword written without "=" keeps its reset value.
Result GetKeywordStringValue(PageContext& cx, const char* theKeywordName,
                             std::string& theDestination, eKeywordType& theKeywordType,
                             int theCharacter) {
  if (theCharacter != '=') {
    Source(cx).Ungetc(theCharacter);
    theKeywordType = eKeywordType_Unknown;
    return Result::Ok;
  }
  return ReadKeywordString(cx, theKeywordName, theDestination);
}

Result GetKeywordNumberValue(PageContext& cx, const KeywordInfo& theKeywordInfo,
                             eKeywordType& theKeywordType, int theCharacter) {
  std::string& value = cx.tag.*theKeywordInfo.fTokenPtr;
  // A macro name for a number is taken as it stands.
  if (cx.run.settings.allowMacroNameForNumbersFlag) {
    return GetKeywordStringValue(cx, NameOf(theKeywordInfo), value, theKeywordType, theCharacter);
  }
  if (theCharacter != '=') {
    PrintLineErr(cx.run, 1, "missing '=' after keyword \"%s\" ", NameOf(theKeywordInfo));
    return Result::Failed;
  }
  RETURN_IF_FAILED(ReadKeywordString(cx, NameOf(theKeywordInfo), value));
  int number = 0;
  if (!ConvertsToInteger(value, number)) {
    PrintLineErr(cx.run, 1, "cannot convert value string to number \"%s=%s\" ",
                 NameOf(theKeywordInfo), value.c_str());
    return Result::Failed;
  }
  return Result::Ok;
}

Result GetKeywordFlagValue(PageContext& cx, const KeywordInfo& theKeywordInfo, int theCharacter) {
  bool flag = true;
  if (theCharacter != '=') {
    Source(cx).Ungetc(theCharacter);
  } else {
    std::string value;
    RETURN_IF_FAILED(ReadKeywordString(cx, NameOf(theKeywordInfo), value));
    MakeUpperCase(value);
    if (value == "TRUE" || value == "CHECKED") {
      flag = true;
    } else if (value == "FALSE") {
      flag = false;
    } else {
      PrintLineErr(cx.run, 1,
                   "expected \"=true\", \"=false\", or nothing to follow keyword \"%s=%s\" ",
                   NameOf(theKeywordInfo), value.c_str());
      return Result::Failed;
    }
  }
  cx.tag.*theKeywordInfo.fFlagPtr = flag;
  return Result::Ok;
}

Result GetKeywordEnumValue(PageContext& cx, const KeywordInfo& theKeywordInfo,
                           eKeywordType& theKeywordType, int theCharacter) {
  if (theCharacter != '=') {
    Source(cx).Ungetc(theCharacter);
    theKeywordType = eKeywordType_Unknown;
    return Result::Ok;
  }
  // The value as written, then upper case on the stack (a longer value, which
  // no value has, in a string).
  std::string spill;
  std::string_view written;
  RETURN_IF_FAILED(ReadKeywordValue(cx, NameOf(theKeywordInfo), spill, written));
  char room[kKeywordRoom + 1];
  std::string longValue;
  std::string_view value;
  if (written.size() < sizeof room) {
    for (std::size_t i = 0; i < written.size(); ++i) room[i] = ToUpperAscii(written[i]);
    room[written.size()] = '\0';
    value = std::string_view(room, written.size());
  } else {
    longValue = UpperCased(written);
    value = longValue;
  }
  const NameKey key(value);
  const EnumItem& item = *theKeywordInfo.fEnumItemPtr;
  for (const EnumInfoItem* entry = item.fEnumInfoItemPtr; entry->fEnumStringPtr != nullptr;
       ++entry) {
    if (!SameName(value, key, entry->fEnumStringPtr, entry->fNameKey)) continue;
    const auto code = static_cast<unsigned char>(entry->fEnumData);
    switch (item.fEnumType) {
      case eEnumType_WvAccessType:
        // Realms add up, so that one tag may name several.
        item.fStorePtr(cx.tag, static_cast<unsigned char>(item.fLoadPtr(cx.tag) | code));
        break;
      case eEnumType_WvDataType: TAGSMITH_INTERNAL_ERROR("no keyword reads a data type");
      default: item.fStorePtr(cx.tag, code); break;
    }
    return Result::Ok;
  }
  PrintLineErr(cx.run, 1, "illegal value (\"%s\") for keyword \"%s\"", value.data(),
               NameOf(theKeywordInfo));
  return Result::Failed;
}

bool IsScanSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// White space as a scan format's blank skips it, line ends included.
void SkipScanSpace(InputFile& theSource) {
  int c = theSource.Getc();
  while (IsScanSpace(c)) c = theSource.Getc();
  theSource.Ungetc(c);
}

// A decimal integer with an optional sign after optional white space; one
// beyond the range of int does not read.
bool ScanInteger(InputFile& theSource, int& theValue) {
  SkipScanSpace(theSource);
  int c = theSource.Getc();
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = theSource.Getc();
  if (c < '0' || c > '9') {
    theSource.Ungetc(c);
    return false;
  }
  constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 2;
  long long value = 0;
  for (; c >= '0' && c <= '9'; c = theSource.Getc())
    value = std::min(value * 10 + (c - '0'), kBeyond);
  theSource.Ungetc(c);
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return false;
  theValue = static_cast<int>(value);
  return true;
}

// "(X,Y)" with white space allowed around every part, and the white space
// after it.
bool ScanPoint(InputFile& theSource, WvPoint& thePoint) {
  SkipScanSpace(theSource);
  int c = theSource.Getc();
  if (c != '(') {
    theSource.Ungetc(c);
    return false;
  }
  int x = 0;
  int y = 0;
  if (!ScanInteger(theSource, x)) return false;
  SkipScanSpace(theSource);
  c = theSource.Getc();
  if (c != ',') {
    theSource.Ungetc(c);
    return false;
  }
  if (!ScanInteger(theSource, y)) return false;
  SkipScanSpace(theSource);
  const int closer = theSource.Getc();
  if (closer == InputFile::kEOF) return false;
  SkipScanSpace(theSource);
  if (closer != ')') return false;
  thePoint.fX = x;
  thePoint.fY = y;
  return true;
}

// CENTER (one point), CORNERS (two) and POINTS (three to 64): points
// separated by commas. A keyword without "=" keeps its points not given.
Result GetCoordinateValues(PageContext& cx, const KeywordInfo& theKeywordInfo,
                           eKeywordType& theKeywordType, int theCharacter) {
  InputFile& source = Source(cx);
  if (theCharacter != '=') {
    source.Ungetc(theCharacter);
    theKeywordType = eKeywordType_Unknown;
    return Result::Ok;
  }
  const eKeywordType kind = theKeywordInfo.fKeywordType;
  const std::size_t allowed = kind == eKeywordType_Coord1   ? 1
                              : kind == eKeywordType_Coord2 ? 2
                                                            : kWvMaxPoints;
  const std::size_t minimum = kind == eKeywordType_Coord1 ? 1 : kind == eKeywordType_Coord2 ? 2 : 3;
  const char* keyword = kind == eKeywordType_Coord1   ? "Center"
                        : kind == eKeywordType_Coord2 ? "Rectangle"
                                                      : "Polygon";
  const std::span<WvPoint> points = theKeywordInfo.fPointsPtr(cx.tag);
  const std::size_t room = std::min(allowed, points.size());
  std::size_t count = 0;
  bool failed = false;
  for (;;) {
    if (!ScanPoint(source, points[count])) {
      PrintLineErr(cx.run, 1, "could not read coordinate [format must be (X,Y)]");
      failed = true;
      break;
    }
    ++count;
    char next = 0;
    if (cx.tokenizer.ReadNonWhiteSpaceCharacter(next)) {
      PrintErr(cx.run, "detected end of file -- expected a keyword or \"-->\" ");
      failed = true;
      break;
    }
    if (next != ',') {
      source.Ungetc(static_cast<unsigned char>(next));
      break;
    }
    if (count == room) {
      PrintLineErr(cx.run, 1, "too many coordinates detected");
      failed = true;
      break;
    }
  }
  if (!failed) {
    cx.tag.coordinateCount = static_cast<int>(count);
    if (count < minimum) {
      PrintLineErr(cx.run, 1, "too few coordinates detected");
      failed = true;
    }
  }
  if (!failed) return Result::Ok;
  PrintErr(cx.run, " for keyword \"Wv%s\"\n", keyword);
  return Result::Failed;
}

}  // namespace

bool ConvertsToInteger(std::string_view theText, int& theValue) {
  // A number beyond an int's range is read as the nearest end of it.
  const std::optional<DecimalText> number = ReadWholeDecimal(theText);
  if (!number) return false;
  const long long magnitude =
      static_cast<long long>(std::min<unsigned long long>(number->magnitude, 1ull << 32));
  const long long value = number->negative ? -magnitude : magnitude;
  theValue = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
  return true;
}

int GetStringOfChars(InputFile& theSource, std::string& theDestination, const CharSet& theSet,
                     bool theInclusionFlag, int& theRoom) {
  const std::size_t room = theRoom > 0 ? static_cast<std::size_t>(theRoom) : 0;
  const bool(&stops)[256] = theInclusionFlag ? theSet.out : theSet.in;
  std::size_t count = 0;
  theDestination.clear();
  // The room used up: the last character read is dropped.
  auto full = [&] {
    theDestination.pop_back();
    theRoom = static_cast<int>(count);
    return InputFile::kEOF;
  };
  if (room == 0) {
    theRoom = 0;
    return InputFile::kEOF;
  }
  char chunk[256];
  for (;;) {
    // Stretches of characters in one copy each; the first other character is
    // then read on its own.
    const std::size_t want = std::min(sizeof chunk, room - count);
    const std::size_t n = theSource.ReadRun(chunk, want, stops);
    theDestination.append(chunk, n);
    count += n;
    if (count >= room) return full();
    if (n == want) continue;
    const int c = theSource.Getc();
    if (c == InputFile::kEOF || theSet.in[c] != theInclusionFlag) {
      theRoom = static_cast<int>(count);
      return c;
    }
    // A carriage return, which a text-mode read holds back, that belongs to
    // the string.
    theDestination.push_back(static_cast<char>(c));
    if (++count >= room) return full();
  }
}

Result ReadString(PageContext& cx, std::string& theDestination) {
  std::string_view value;
  RETURN_IF_FAILED(ReadValue(cx, theDestination, value));
  if (value.data() != theDestination.data()) theDestination.assign(value);
  return Result::Ok;
}

Result GetKeywordValue(PageContext& cx, const KeywordInfo& theKeywordInfo,
                       eKeywordType& theKeywordType) {
  char c = 0;
  if (cx.tokenizer.ReadNonWhiteSpaceCharacter(c)) {
    PrintErr(cx.run, "detected end of file -- expected a character after keyword \"%s\" ",
             NameOf(theKeywordInfo));
    return Result::Failed;
  }
  const int character = static_cast<unsigned char>(c);
  switch (theKeywordInfo.fKeywordType) {
    case eKeywordType_String:
      return GetKeywordStringValue(cx, NameOf(theKeywordInfo), cx.tag.*theKeywordInfo.fTokenPtr,
                                   theKeywordType, character);
    case eKeywordType_Number:
      return GetKeywordNumberValue(cx, theKeywordInfo, theKeywordType, character);
    case eKeywordType_Flag: return GetKeywordFlagValue(cx, theKeywordInfo, character);
    case eKeywordType_Enum:
      return GetKeywordEnumValue(cx, theKeywordInfo, theKeywordType, character);
    case eKeywordType_Coord1:
    case eKeywordType_Coord2:
    case eKeywordType_CoordN:
      return GetCoordinateValues(cx, theKeywordInfo, theKeywordType, character);
    default: break;
  }
  TAGSMITH_INTERNAL_ERROR("keyword kind %d has no reader", theKeywordInfo.fKeywordType);
}

namespace {

// A keyword that the tag's own list lacks: one of those every tag accepts,
// or an attribute the tag does not know, which is script for a tag that
// allows it, otherwise a warning; its value is read either way.
Result GetOtherKeyword(PageContext& cx, eKeywordType& theKeywordType,
                       const TagParseInfo& theTagInfo, std::string_view written) {
  InputFile& source = Source(cx);
  const std::string name = UpperCased(written);
  const KeywordInfo* keyword = nullptr;
  const KeywordInfo* universal[] = {&gNoSampleKeywordInfo, &gWvNoSampleKeywordInfo,
                                    &gIndependentKeywordInfo, &gWvIndependentKeywordInfo};
  const int universalCount = (theTagInfo.fTagFlags & eTagFlags_BothLists) != 0 ? 4 : 2;
  for (int i = 0; i < universalCount && keyword == nullptr; ++i) {
    if (SameName(name, universal[i]->fKeywordNamePtr)) {
      keyword = universal[i];
      cx.tag.*keyword->fFlagPtr = true;
    }
  }
  if (keyword != nullptr) {
    theKeywordType = keyword->fKeywordType;
    if (theKeywordType == eKeywordType_EndOfTag) return Result::Ok;
    return GetKeywordValue(cx, *keyword, theKeywordType);
  }

  const std::string attribute(written);  // out of the buffer before reading on
  const bool scriptFlag =
      cx.run.settings.useJavaScriptFlag && (theTagInfo.fTagFlags & eTagFlags_ScriptAllowed) != 0;
  if (scriptFlag) {
    RETURN_IF_FAILED(ProcessNullTerminatedItemCharacter(cx.text, ' ', true));
    cx.page.parsingJavaScript = true;
    RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, attribute));
  } else {
    PrintLineErr(cx.run, 0, "unexpected attribute \"%s\"\n", attribute.c_str());
  }
  char next = 0;
  if (cx.tokenizer.ReadNonWhiteSpaceCharacter(next)) {
    PrintErr(cx.run, "detected end of file -- expected a character after keyword \"%s\" ",
             attribute.c_str());
    return Result::Failed;
  }
  source.Ungetc(static_cast<unsigned char>(next));
  if (next != '=') {
    theKeywordType = eKeywordType_Flag;
    return Result::Ok;
  }
  if (scriptFlag) {
    RETURN_IF_FAILED(ProcessNullTerminatedItemCharacter(cx.text, '=', true));
    RETURN_IF_FAILED(ProcessNullTerminatedItemCharacter(cx.text, '"', false));
  }
  theKeywordType = eKeywordType_String;
  std::string value;
  char c = 0;
  if (cx.tokenizer.ReadNonWhiteSpaceCharacter(c)) {  // the "=" just seen
    PrintErr(cx.run, "detected end of file -- expected a character after keyword \"%s\" ",
             attribute.c_str());
    return Result::Failed;
  }
  RETURN_IF_FAILED(GetKeywordStringValue(cx, attribute.c_str(), value, theKeywordType, '='));
  if (scriptFlag) {
    RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, value));
    RETURN_IF_FAILED(ProcessNullTerminatedItemCharacter(cx.text, '"', true));
  }
  return Result::Ok;
}

}  // namespace

Result GetKeywordToken(PageContext& cx, eKeywordType& theKeywordType,
                       const TagParseInfo& theTagInfo) {
  InputFile& source = Source(cx);
  const bool htmlTagFlag = (theTagInfo.fTagFlags & eTagFlags_WvComment) == 0;
  char first = 0;
  for (;;) {
    if (cx.tokenizer.ReadNonWhiteSpaceCharacter(first)) {
      PrintErr(cx.run, "detected end of file -- expected a keyword, \">\", or \"-->\"");
      return Result::Failed;
    }
    // A slash between the attributes of an HTML tag stands for nothing, as
    // in "<INPUT ... />": before the ">" it only marks an empty element.
    if (first != '/' || !htmlTagFlag) break;
    const int next = source.Getc();
    if (next == '>') {
      first = '>';
      break;
    }
    source.Ungetc(next);
  }
  if (first == '>') {
    theKeywordType = eKeywordType_EndOfTag;
    return Result::Ok;
  }
  if (first == '-') {
    // "--" and ">", white space allowed before the ">".
    const int second = source.Getc();
    char closer = 0;
    if (second == '-' && !cx.tokenizer.ReadNonWhiteSpaceCharacter(closer) && closer == '>') {
      theKeywordType = eKeywordType_EndOfCommentTag;
      return Result::Ok;
    }
    if (second != '-') source.Ungetc(second);
    PrintLineErr(cx.run, 1, "detected '-', expected \"-->\"");
    return Result::Failed;
  }

  source.Ungetc(static_cast<unsigned char>(first));
  // An HTML attribute's name may go on with hyphens ("data-bind"); no
  // keyword has one, so such a name is always an attribute the tag does not
  // know.
  const CharSet& nameCharacters = htmlTagFlag ? kAttributeNameCharacters : kLetters;
  // The name as written: keywords are letters and fit the room. A name that
  // lies whole in the source buffer, with the character after it, is read
  // from there; `written` then points into the buffer, which the next read
  // may refill.
  std::string_view written;
  std::string copied;
  const unsigned char* buffered = nullptr;
  const std::size_t limit = std::min<std::size_t>(source.Buffered(buffered), kKeywordRoom);
  std::size_t length = 0;
  while (length < limit && nameCharacters.in[buffered[length]]) ++length;
  if (length > 0 && length < limit) {
    written = std::string_view(reinterpret_cast<const char*>(buffered), length);
    source.Skip(length);
  } else {
    int count = kKeywordRoom;
    const int end = GetStringOfChars(source, copied, nameCharacters, true, count);
    if (count == kKeywordRoom) {
      PrintLineErr(cx.run, 1, "keyword starting with \"%s\" is too long\n", copied.c_str());
      return Result::Failed;
    }
    if (end == InputFile::kEOF || count == 0) {
      PrintLineErr(cx.run, 1, "expected a complete keyword, got \"%s\"\n", copied.c_str());
      return Result::Failed;
    }
    source.Ungetc(end);
    written = copied;
  }
  const KeywordInfo* keyword = written.find('-') != std::string_view::npos
                                   ? nullptr
                                   : FindKeywordInfoOfLetters(theTagInfo.fKeywordInfoPtr, written);
  if (keyword == nullptr) return GetOtherKeyword(cx, theKeywordType, theTagInfo, written);
  theKeywordType = keyword->fKeywordType;
  if (theKeywordType == eKeywordType_EndOfTag) return Result::Ok;
  return GetKeywordValue(cx, *keyword, theKeywordType);
}

}  // namespace tagsmith
