// The tag language: the comment tags with the parse modes that recognise
// them, the keywords each tag accepts and the keyword value each fills, the
// enumerated keyword values, and the records of the HTML form tags. All of it
// is constant tables of records, each ended by a record without a name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/result.h"
#include "common/text.h"
#include "model/items.h"
#include "model/tag_values.h"

namespace tagsmith {

struct PageContext;

// Every tag's handler: reads the keyword values of its tag and the page.
using TagHandler = Result (*)(PageContext& cx);

enum eKeywordType : unsigned char {
  eKeywordType_EndOfTag = 0,         // also: ">" was read
  eKeywordType_EndOfCommentTag = 1,  // also: "-->" was read
  eKeywordType_Unknown = 2,          // also: a keyword was written without its value
  eKeywordType_String = 3,
  eKeywordType_Number = 4,
  eKeywordType_Flag = 5,
  eKeywordType_VarTypeString = 6,
  eKeywordType_Enum = 7,
  eKeywordType_Coord1 = 8,
  eKeywordType_Coord2 = 9,
  eKeywordType_CoordN = 10,
  eKeywordType_Point = 11,
  eKeywordType_Rectangle = 12,
  eKeywordType_Coordinates = 13,
};

enum eTagFlags : unsigned char {
  eTagFlags_None = 0,
  eTagFlags_PageList = 1,  // the item takes a place in the current item list
  eTagFlags_FormList = 2,  // ... and in the current form's item list
  eTagFlags_BothLists = 3,
  eTagFlags_WvComment = 4,       // written as a comment, ends with "-->"
  eTagFlags_Sample = 8,          // the HTML after the tag is sample text
  eTagFlags_StaticText = 16,     // opens a static text block; no handler
  eTagFlags_ScriptAllowed = 32,  // unknown attributes may be script
  eTagFlags_WvCommentAndSample = 12,
  eTagFlags_WvStaticTextComment = 20,
  eTagFlags_WvCommentSampleScript = 44,
};

enum eEnumType : unsigned char {
  eEnumType_HtmlInputType = 0,
  eEnumType_WvItemType = 1,
  eEnumType_WvTextType = 2,
  eEnumType_WvVariableType = 3,
  eEnumType_WvObjectType = 4,
  eEnumType_WvAccessType = 5,  // values add up instead of replacing
  eEnumType_WvDataType = 6,    // used by no keyword
  eEnumType_WvMethod = 7,
  eEnumType_WvEnctype = 8,
  eEnumType_WvUrlScheme = 9,
};

// One enumerated value: its text in upper case and its code.
struct EnumInfoItem {
  const char* fEnumStringPtr;
  int fEnumData;
  NameKey fNameKey = NameKey(fEnumStringPtr);  // for the look-up
};

// An enumerated keyword: its values and the one-byte keyword value it fills.
struct EnumItem {
  eEnumType fEnumType;
  const EnumInfoItem* fEnumInfoItemPtr;
  unsigned char (*fLoadPtr)(const TagValues& tag);
  void (*fStorePtr)(TagValues& tag, unsigned char theCode);
};

struct KeywordInfo {
  const char* fKeywordNamePtr;  // upper case
  eKeywordType fKeywordType;
  // The keyword value that receives the value; the one of the keyword's kind
  // is set: a token for String and Number, a flag for Flag, an enumerated
  // keyword for Enum, points for the coordinate kinds.
  std::string TagValues::*fTokenPtr = nullptr;
  bool TagValues::*fFlagPtr = nullptr;
  const EnumItem* fEnumItemPtr = nullptr;
  std::span<WvPoint> (*fPointsPtr)(TagValues& tag) = nullptr;
  NameKey fNameKey = NameKey(fKeywordNamePtr);  // for the look-up
};

struct TagParseInfo {
  const char* fCommentStringPtr;  // upper case; empty for the HTML form tags
  TagHandler fProcessFunc;        // none for the static text tags
  const KeywordInfo* fKeywordInfoPtr;
  eWvItemType fItemType;  // recorded for the tag's item before its handler runs
  unsigned char fTagFlags;
  NameKey fNameKey = NameKey(fCommentStringPtr);  // for the look-up
};

// The parse-mode tables.
extern const TagParseInfo gNormalTagParseInfos[];
extern const TagParseInfo gVariableAccessTagParseInfos[];
extern const TagParseInfo gSingleSelectTagParseInfos[];
extern const TagParseInfo gSingleSelectSampleTagParseInfos[];
extern const TagParseInfo gMultiSelectTagParseInfos[];
extern const TagParseInfo gMultiSelectSampleTagParseInfos[];
extern const TagParseInfo gFormImageMapTagParseInfos[];
extern const TagParseInfo gFormImageMapSampleTagParseInfos[];
extern const TagParseInfo gRawEndTagParseInfos[];
// The tables searched for a tag out of its context, in order; ends with null.
extern const TagParseInfo* const gTagParseInfoPtrs[];

// The HTML form tags, parsed like the comment tags.
extern const TagParseInfo gHtmlFormStartTagParseInfo;
extern const TagParseInfo gHtmlFormInputTagParseInfo;
extern const TagParseInfo gHtmlFormSelectTagParseInfo;
extern const TagParseInfo gHtmlFormTextAreaTagParseInfo;
extern const TagParseInfo gHtmlSelectOptionTagParseInfo;

// Keywords every tag accepts, looked up after the tag's own list; the
// INDEPENDENT pair only in tags whose item takes a place in a list.
extern const KeywordInfo gNoSampleKeywordInfo;
extern const KeywordInfo gWvNoSampleKeywordInfo;
extern const KeywordInfo gIndependentKeywordInfo;
extern const KeywordInfo gWvIndependentKeywordInfo;

// The enumerated keywords.
extern const EnumItem gWvTextEnumItem;
extern const EnumItem gGetTypeEnumItem;
extern const EnumItem gGetNullTypeEnumItem;
extern const EnumItem gSetTypeEnumItem;
extern const EnumItem gWvObjectEnumItem;
extern const EnumItem gWvAccessEnumItem;
extern const EnumItem gWvUrlSchemeEnumItem;
extern const EnumItem gTypeEnumItem;
extern const EnumItem gMethodEnumItem;
extern const EnumItem gEnctypeEnumItem;
extern const EnumItem gWvItemTypeEnumItem;

// The record of a tag name (upper case) in one table, or none.
const TagParseInfo* FindTagParseInfo(const TagParseInfo* theTable,
                                     std::string_view theUpperCaseName);
// The record of a keyword name (upper case) in one list, or none.
const KeywordInfo* FindKeywordInfo(const KeywordInfo* theList, std::string_view theUpperCaseName);
// The same for a name of ASCII letters as written, in any case.
const KeywordInfo* FindKeywordInfoOfLetters(const KeywordInfo* theList,
                                            std::string_view theLetters);

}  // namespace tagsmith
