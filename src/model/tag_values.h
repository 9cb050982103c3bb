// The values of the comment tag being handled: the keyword variables that the
// tag parser fills before each tag and the item and record writers read.
// Every member starts at its reset value, so `tag = TagValues{}` resets them;
// ResetKeywordValues does the same in place, without copying each string.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tagsmith {

// How an item reaches its device value (GETTYPE, SETTYPE).
enum eVarWvType : unsigned char {
  eVarWvType_Complex = 0,
  eVarWvType_Direct = 1,
  eVarWvType_Function = 2,
  eVarWvType_Null = 3,
  eVarWvType_Snmp = 4,
  eVarWvType_Custom = 5,
  eVarWvType_Static = 6,
};

// Display form of a value (TEXTTYPE); the codes are the server's.
enum eWvTextType : unsigned char {
  eWvTextType_ASCII = 0,
  eWvTextType_Hex = 1,
  eWvTextType_HexColonForm = 2,
  eWvTextType_DotForm = 3,
  eWvTextType_Signed8 = 4,
  eWvTextType_Signed16 = 5,
  eWvTextType_Signed32 = 6,
  eWvTextType_Signed64 = 7,
  eWvTextType_Unsigned64 = 8,
  eWvTextType_Unsigned8 = 9,
  eWvTextType_Unsigned16 = 10,
  eWvTextType_Unsigned32 = 11,
  eWvTextType_ASCII_Extended = 12,
  eWvTextType_ASCII_Fixed = 13,
};

// Data types of form objects (ENCTYPE and the form's method); the codes are
// the server's.
enum eWvDataType : unsigned char {
  eWvDataTypeForm = 8,
  eWvDataTypeMap = 19,
  eWvDataTypeFormGet = 20,
  eWvDataTypeFormMultipart = 21,
};

enum eWvUrlScheme : unsigned char {
  eWvUrlScheme_Http = 0,
  eWvUrlScheme_Https = 1,
};

// Form methods (METHOD).
enum eWvMethod : unsigned char {
  eWvMethod_Get = 0,
  eWvMethod_Post = 1,
};

// One point of an image map area; an x of kWvPointNotGiven marks a
// coordinate keyword that was not given.
inline constexpr int kWvPointNotGiven = INT_MAX;
struct WvPoint {
  int fX = kWvPointNotGiven;
  int fY = 0;
  bool operator==(const WvPoint&) const = default;
};
inline constexpr int kWvMaxPoints = 64;

// The keyword values held as text, each with the text a new tag starts it
// with: the one list both the strings and their reset are made from.
#define TAGSMITH_TAG_TOKENS(X)                                            \
  /* Attributes of the HTML form tags. */                                 \
  X(actionToken, "")           /* ACTION */                               \
  X(colsToken, "40")           /* COLS */                                 \
  X(maxLengthToken, "")        /* MAXLENGTH */                            \
  X(nameToken, "")             /* NAME */                                 \
  X(rowsToken, "1")            /* ROWS */                                 \
  X(sizeToken, "20")           /* SIZE outside the select tags */         \
  X(size_ListLengthToken, "1") /* SIZE of the select tags */              \
  X(valueToken, "")            /* VALUE */                                \
  /* The keywords of the comment tags, also written with a leading WV. */ \
  X(wvDefaultPageToken, "")                                               \
  X(wvFieldWidthToken, "")                                                \
  X(wvFileNameToken, "")                                                  \
  X(wvFunctionPtrToken, "")                                               \
  X(wvGetPtrToken, "")                                                    \
  X(wvGroupPtrToken, "")                                                  \
  X(wvIdentifierToken, "") /* ID, IDENTIFIER */                           \
  X(wvImgKeywordsToken, "")                                               \
  X(wvIncludeToken, "")                                                   \
  X(wvIncrementToken, "1")                                                \
  X(wvItemCountToken, "")                                                 \
  X(wvItemNumberToken, "")                                                \
  X(wvItemPageToken, "")                                                  \
  X(wvJavaScriptPtrToken, "")                                             \
  X(wvLimitToken, "")                                                     \
  X(wvMaxItemsToken, "1")                                                 \
  X(wvNameToken, "") /* WVNAME of WvNamedDisplayText */                   \
  X(wvNextPagePtrToken, "")                                               \
  X(wvObjectPtrToken, "")                                                 \
  X(wvOidToken, "")                                                       \
  X(wvParseLevelToken, "1") /* PARSE */                                   \
  X(wvPortToken, "0")                                                     \
  X(wvRadiusToken, "")                                                    \
  X(wvRefreshPageToken, "")                                               \
  X(wvRefreshTimeToken, "0")                                              \
  X(wvResetPtrToken, "")                                                  \
  X(wvSetPtrToken, "")                                                    \
  X(wvSizeToken, "") /* WVSIZE of the display text tags */                \
  X(wvStartToken, "")                                                     \
  X(wvTextToken, "")                                                      \
  X(wvUrlToken, "")

struct TagTokenValues {
#define TAGSMITH_TAG_TOKEN_MEMBER(name, start) std::string name = start;
  TAGSMITH_TAG_TOKENS(TAGSMITH_TAG_TOKEN_MEMBER)
#undef TAGSMITH_TAG_TOKEN_MEMBER

  bool operator==(const TagTokenValues&) const = default;
};

// The other keyword values: plain data, reset by one copy.
struct TagCodeValues {
  // Attributes of the HTML form tags.
  unsigned char enctype = eWvDataTypeForm;  // ENCTYPE
  unsigned char method = eWvMethod_Post;    // METHOD
  bool multipleFlag = false;                // MULTIPLE
  unsigned char type = 8;                   // TYPE: an item type, eWvItemType_FormAsciiText
  // CHECKED and SELECTED are accepted and have no effect.
  bool checkedFlag = false;
  bool selectedFlag = false;

  eVarWvType getType = eVarWvType_Direct;  // GETTYPE
  eVarWvType setType = eVarWvType_Direct;  // SETTYPE

  // The keywords of the comment tags, also written with a leading WV.
  unsigned char wvAccess = 0;  // ACCESS: realms, one bit each, added up
  bool wvAggregateFlag = false;
  int coordinateCount = 0;  // points read by the last coordinate keyword
  bool wvDebugFlowFlag = false;
  bool wvDirectFlag = false;
  bool wvDispositionFlag = false;
  bool wvDynamicFlag = false;
  bool wvIndependentFlag = false;  // INDEPENDENT: the item takes no place in any list
  unsigned char wvItemType = 0;    // ITEMTYPE: an item type; 0 when not given
  bool wvNoSampleFlag = false;     // NOSAMPLE: the HTML after the tag is kept
  unsigned char wvObjectType = 1;  // OBJECTTYPE: DYNAMIC
  bool wvRedirectPageFlag = false;
  bool wvServerPushFlag = false;
  bool wvSoftPageFlag = false;
  bool wvStructuredAccessFlag = false;
  eWvTextType wvTextType = eWvTextType_ASCII;
  bool wvTrimLeadingFlag = false;   // TRIMLEADING of the static text tags
  bool wvTrimTrailingFlag = false;  // TRIMTRAILING of the static text tags
  eWvUrlScheme wvUrlScheme = eWvUrlScheme_Http;

  bool operator==(const TagCodeValues&) const = default;
};
static_assert(std::is_trivially_copyable_v<TagCodeValues>,
              "TagCodeValues is reset by one copy: a string belongs in TagTokenValues");

// The points of the coordinate keywords: reset point by point, in wide stores.
struct TagPointValues {
  std::array<WvPoint, 1> wvCenter{};             // CENTER
  std::array<WvPoint, 2> wvCorners{};            // CORNERS
  std::array<WvPoint, kWvMaxPoints> wvPoints{};  // POINTS

  void Reset() {
    ResetPoints(wvCenter);
    ResetPoints(wvCorners);
    ResetPoints(wvPoints);
  }
  bool operator==(const TagPointValues&) const = default;

 private:
  // One store for each point, with no loop around them.
  template <std::size_t Count>
  static void ResetPoints(std::array<WvPoint, Count>& thePoints) {
    ResetEach(thePoints, std::make_index_sequence<Count>());
  }
  template <std::size_t Count, std::size_t... Index>
  static void ResetEach(std::array<WvPoint, Count>& thePoints, std::index_sequence<Index...>) {
    ((thePoints[Index] = WvPoint{}), ...);
  }
};

struct TagValues : TagTokenValues, TagCodeValues, TagPointValues {
  bool operator==(const TagValues&) const = default;
};

// One string of TagTokenValues and the text a new TagTokenValues gives it.
struct TagTokenStart {
  std::string TagTokenValues::*fMember;
  const char* fText;
};

// Every member of TagTokenValues, once, with its starting text.
inline constexpr TagTokenStart kTagTokenStarts[] = {
#define TAGSMITH_TAG_TOKEN_START(name, start) {&TagTokenValues::name, start},
    TAGSMITH_TAG_TOKENS(TAGSMITH_TAG_TOKEN_START)
#undef TAGSMITH_TAG_TOKEN_START
};

// The reset of the strings: each is cleared or refilled in place, so that it
// keeps its room from one tag to the next. The starting texts are known at
// compile time: a string that starts empty is cleared, one that starts with a
// text is refilled only when it holds another.
struct AllTagTokens {
  static constexpr std::size_t kCount = std::size(kTagTokenStarts);
  static constexpr bool Distinct() {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (kTagTokenStarts[i].fMember == nullptr || kTagTokenStarts[i].fText == nullptr)
        return false;
      for (std::size_t j = i + 1; j < kCount; ++j) {
        if (kTagTokenStarts[i].fMember == kTagTokenStarts[j].fMember) return false;
      }
    }
    return true;
  }
  // Each value back to its starting text.
  static void Reset(TagTokenValues& theValues) {
    ResetEach(theValues, std::make_index_sequence<kCount>());
  }

 private:
  template <std::size_t... Index>
  static void ResetEach(TagTokenValues& theValues, std::index_sequence<Index...>) {
    (ResetOne<Index>(theValues), ...);
  }
  template <std::size_t Index>
  static void ResetOne(TagTokenValues& theValues) {
    constexpr TagTokenStart kStart = kTagTokenStarts[Index];
    constexpr std::string_view kText = kStart.fText;
    std::string& value = theValues.*kStart.fMember;
    if constexpr (kText.empty()) {
      value.clear();
    } else if (std::string_view(value) != kText) {
      value.assign(kText);
    }
  }
};
static_assert(AllTagTokens::Distinct() &&
                  sizeof(TagTokenValues) == AllTagTokens::kCount * sizeof(std::string),
              "every string of TagTokenValues is in kTagTokenStarts, once");

}  // namespace tagsmith
