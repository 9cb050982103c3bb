#include "tags/tag_checks.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/c_escape.h"
#include "common/c_names.h"
#include "common/diagnostics.h"
#include "tags/handlers.h"
#include "tags/keyword_values.h"
#include "tags/page_context.h"

namespace tagsmith {

namespace {

// What the C files make of a keyword's value.
enum eValueKind : unsigned char {
  eValueKind_Name,              // an item or object defined elsewhere is named by it
  eValueKind_DefinedName,       // what the page defines or declares is named by it
  eValueKind_GetAccess,         // GETPTR: by the get type, a name, an OID or a static value
  eValueKind_SetAccess,         // SETPTR: by the set type, a name or an OID
  eValueKind_ObjectIdentifier,  // numbers or macro names between dots
  eValueKind_HeaderNames,       // "#include" lines
  eValueKind_Number,            // a field of the range below
  eValueKind_MaxItems,          // an array's length and a loop's count
};

struct ValueRule {
  std::string TagValues::*fToken;
  eValueKind fKind;
  long long fMin = 0;
  long long fMax = 0;
};

constexpr long long kUnsigned8Max = 255;
constexpr long long kUnsigned16Max = 65535;
constexpr long long kUnsigned32Max = 4294967295LL;
constexpr long long kSigned16Min = -32768;
constexpr long long kSigned16Max = 32767;
constexpr long long kIntMax = INT_MAX;

// The values with a meaning in C; every other string is text that the
// writers quote and escape. The ranges are those of the record fields that
// the numbers fill.
constexpr ValueRule kValueRules[] = {
    {&TagValues::wvIdentifierToken, eValueKind_DefinedName},
    {&TagValues::wvGetPtrToken, eValueKind_GetAccess},
    {&TagValues::wvSetPtrToken, eValueKind_SetAccess},
    {&TagValues::wvResetPtrToken, eValueKind_DefinedName},
    {&TagValues::wvObjectPtrToken, eValueKind_Name},
    {&TagValues::wvFunctionPtrToken, eValueKind_DefinedName},
    {&TagValues::wvGroupPtrToken, eValueKind_Name},
    {&TagValues::wvJavaScriptPtrToken, eValueKind_Name},
    {&TagValues::wvNextPagePtrToken, eValueKind_Name},
    {&TagValues::wvRefreshPageToken, eValueKind_Name},
    {&TagValues::wvDefaultPageToken, eValueKind_Name},
    {&TagValues::wvItemPageToken, eValueKind_Name},
    {&TagValues::wvOidToken, eValueKind_ObjectIdentifier},
    {&TagValues::wvIncludeToken, eValueKind_HeaderNames},
    {&TagValues::colsToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::rowsToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::maxLengthToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::sizeToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::size_ListLengthToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::wvFieldWidthToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::wvSizeToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::wvPortToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::wvItemNumberToken, eValueKind_Number, 0, kUnsigned16Max},
    {&TagValues::wvStartToken, eValueKind_Number, kSigned16Min, kSigned16Max},
    {&TagValues::wvLimitToken, eValueKind_Number, kSigned16Min, kSigned16Max},
    {&TagValues::wvIncrementToken, eValueKind_Number, kSigned16Min, kSigned16Max},
    {&TagValues::wvItemCountToken, eValueKind_Number, 0, kUnsigned8Max},
    {&TagValues::wvRadiusToken, eValueKind_Number, 0, kIntMax},
    {&TagValues::wvRefreshTimeToken, eValueKind_Number, 0, kUnsigned32Max},
    {&TagValues::wvMaxItemsToken, eValueKind_MaxItems},
};

const ValueRule* FindValueRule(std::string TagValues::*theToken) {
  for (const ValueRule& rule : kValueRules) {
    if (rule.fToken == theToken) return &rule;
  }
  return nullptr;
}

// The text a value starts from before each tag.
std::string_view ResetText(std::string TagValues::*theToken) {
  for (const TagTokenStart& start : kTagTokenStarts) {
    if (static_cast<std::string TagValues::*>(start.fMember) == theToken) return start.fText;
  }
  return {};
}

// The first piece of a message about a value; ParseTag adds the tag.
Result RefuseValue(Run& run, const char* theKeyword, std::string_view theValue,
                   const char* theReason) {
  PrintLineErr(run, 1, "value \"%s=%s\" %s", theKeyword, CStringText(theValue).c_str(), theReason);
  return Result::Failed;
}

// The names the server's declarations give that the generated files use
// besides its types ("wv..."), enumerators ("eWv...") and constants
// ("kWv...").
constexpr std::string_view kServerNames[] = {
    "Boolean",
    "CharPtr",
    "False",
    "Signed16",
    "Signed16Ptr",
    "Signed32",
    "Signed64",
    "Signed8",
    "True",
    "Unsigned16",
    "Unsigned32",
    "Unsigned32Ptr",
    "Unsigned64",
    "Unsigned8",
    "WV_MEMCPY",
    "WV_PRINTF",
    "WebvaneServer",
    "WvGetQueryIndexLevel",
    "WvGetRequestCookie",
    "WvStructuredAccessDebug",
    "gUserPhrasesEnglish",
    "ktSnmpAccessItem",
};

// Whether the server's declarations or the phrase macros of the two
// dictionaries, which every page file includes, define theName already.
bool IsDefinedForPages(const PageContext& cx, std::string_view theName) {
  for (const std::string_view name : kServerNames) {
    if (name == theName) return true;
  }
  if (theName.starts_with("eWv") || theName.starts_with("kWv") ||
      (theName.starts_with("wv") && theName.size() > 2 && theName[2] >= 'A' && theName[2] <= 'Z'))
    return true;
  int length = 0;
  return cx.userDict.FindPhraseLength(theName, length);
}

Result CheckName(PageContext& cx, const char* theKeyword, std::string_view theValue) {
  Run& run = cx.run;
  if (!IsCIdentifier(theValue)) return RefuseValue(run, theKeyword, theValue, "is not a C name");
  if (IsCKeyword(theValue)) return RefuseValue(run, theKeyword, theValue, "is a C keyword");
  if (IsDefinedForPages(cx, theValue)) {
    return RefuseValue(run, theKeyword, theValue,
                       "is a name that the server or a dictionary defines");
  }
  return Result::Ok;
}

// A name for something the page defines or declares: besides a C name, none
// of the names the tool gives the page's own objects, "Pg<page>" and
// "Pg<page>_..." (items, forms, static values), which the page may only
// refer to.
bool IsOwnName(const Run& run, std::string_view theName) {
  const std::string own = "Pg" + run.source.pageNameBuffer;
  return theName.starts_with(own) && (theName.size() == own.size() || theName[own.size()] == '_');
}

Result CheckDefinedName(PageContext& cx, const char* theKeyword, std::string_view theValue) {
  Run& run = cx.run;
  RETURN_IF_FAILED(CheckName(cx, theKeyword, theValue));
  if (IsOwnName(run, theValue)) {
    const std::string own = "Pg" + run.source.pageNameBuffer;
    PrintLineErr(run, 1, "value \"%s=%s\" is a name the page's own objects take (\"%s...\")",
                 theKeyword, CStringText(theValue).c_str(), own.c_str());
    return Result::Failed;
  }
  return Result::Ok;
}

// Whether a tag's identifier names an item defined elsewhere, or nothing,
// rather than something the tag defines.
bool RefersByIdentifier(const TagParseInfo& theTagInfo) {
  for (const TagHandler handler :
       {&ProcessWvUseIdentifier, &ProcessWvUseId, &ProcessWvFormItem, &ProcessWvNamedIndirect,
        &ProcessWvLastItemInGroup, &ProcessWvImageSource}) {
    if (theTagInfo.fProcessFunc == handler) return true;
  }
  return false;
}

// A number for a field of theMin to theMax, or where macro names may stand
// for numbers, a macro name.
Result CheckNumber(PageContext& cx, const char* theKeyword, std::string_view theValue,
                   bool theMacroNameFlag, long long theMin, long long theMax) {
  Run& run = cx.run;
  if (theMacroNameFlag && IsCIdentifier(theValue)) return CheckName(cx, theKeyword, theValue);
  const std::optional<long long> number = WholeDecimalNumber(theValue);
  int shortNumber = 0;
  if (!number && !ConvertsToInteger(theValue, shortNumber)) {
    return RefuseValue(run, theKeyword, theValue,
                       theMacroNameFlag ? "is not a number or a C name" : "is not a number");
  }
  if (!IsValidCDigits(theValue)) {
    return RefuseValue(run, theKeyword, theValue, "is not a C number (a leading 0 makes it octal)");
  }
  if (!number || *number < theMin || *number > theMax) {
    PrintLineErr(run, 1, "value \"%s=%s\" is out of range (%lld to %lld)", theKeyword,
                 CStringText(theValue).c_str(), theMin, theMax);
    return Result::Failed;
  }
  return Result::Ok;
}

// A dotted object identifier as the SNMP access record lists it: its pieces
// up to the end or the first empty one, each a number or a macro name.
Result CheckObjectIdentifier(PageContext& cx, const char* theKeyword, std::string_view theValue) {
  Run& run = cx.run;
  int count = 0;
  std::string_view rest = theValue;
  for (;;) {
    const std::size_t dot = rest.find('.');
    const std::string_view piece = rest.substr(0, dot);
    if (piece.empty()) break;
    const std::optional<long long> number = WholeDecimalNumber(piece);
    const bool numberFlag = number && *number >= 0 && *number <= kUnsigned32Max &&
                            piece[0] >= '0' && piece[0] <= '9' && IsValidCDigits(piece);
    // A name is a macro of the firmware's for a number.
    if (!numberFlag && (!IsCName(piece) || IsDefinedForPages(cx, piece) || IsOwnName(run, piece))) {
      return RefuseValue(run, theKeyword, theValue,
                         "is not an object identifier of numbers or C names");
    }
    ++count;
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  if (count == 0) {
    return RefuseValue(run, theKeyword, theValue,
                       "is not an object identifier of numbers or C names");
  }
  return Result::Ok;
}

// The pieces of INCLUDE, each "<name>" or "\"name\"" of printable characters.
Result CheckHeaderNames(Run& run, const char* theKeyword, std::string_view theValue) {
  constexpr std::string_view kSeparators = " \t,";
  std::size_t start = 0;
  while ((start = theValue.find_first_not_of(kSeparators, start)) != std::string_view::npos) {
    std::size_t end = theValue.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = theValue.size();
    const std::string_view piece = theValue.substr(start, end - start);
    const char closer = piece[0] == '<' ? '>' : piece[0] == '"' ? '"' : 0;
    bool headerFlag = closer != 0 && piece.size() > 2 && piece.back() == closer;
    for (std::size_t i = 1; headerFlag && i + 1 < piece.size(); ++i) {
      headerFlag = piece[i] >= ' ' && piece[i] <= '~' && piece[i] != closer;
    }
    if (!headerFlag) return RefuseValue(run, theKeyword, theValue, "is not a list of header names");
    start = end;
  }
  return Result::Ok;
}

// GETTYPE=STATIC: the value becomes the initial value of a variable.
Result CheckStaticValue(PageContext& cx, const char* theKeyword, std::string_view theValue,
                        const StaticValueType& theType) {
  Run& run = cx.run;
  if (!theType.fAllowedFlag) {
    PrintLineErr(run, 1, "value \"GETTYPE=STATIC\" gives a value this tag cannot read");
    return Result::Failed;
  }
  if (theType.fTypeName == nullptr || theValue.empty()) return Result::Ok;
  // The lowest number of a type of 64 bits has no decimal constant in C.
  return CheckNumber(cx, theKeyword, theValue, true,
                     theType.fMin == LLONG_MIN ? -LLONG_MAX : theType.fMin, theType.fMax);
}

Result CheckValue(PageContext& cx, const TagParseInfo& theTagInfo, const KeywordInfo& theKeyword,
                  const ValueRule& theRule, const std::string& theValue) {
  Run& run = cx.run;
  const TagValues& tag = cx.tag;
  const char* keyword = theKeyword.fKeywordNamePtr;
  const bool macroNameFlag = run.settings.allowMacroNameForNumbersFlag;
  switch (theRule.fKind) {
    case eValueKind_GetAccess:
      // Checked even when empty: the variable is made all the same.
      if (tag.getType == eVarWvType_Static)
        return CheckStaticValue(cx, keyword, theValue, StaticValueTypeOf(theTagInfo, tag));
      [[fallthrough]];
    case eValueKind_SetAccess: {
      if (theValue.empty()) return Result::Ok;  // made from NAME where it is needed
      const eVarWvType type = theRule.fKind == eValueKind_GetAccess ? tag.getType : tag.setType;
      if (type == eVarWvType_Snmp) return CheckObjectIdentifier(cx, keyword, theValue);
      if (type == eVarWvType_Null || type == eVarWvType_Custom) return Result::Ok;  // not written
      return CheckDefinedName(cx, keyword, theValue);
    }
    case eValueKind_Name: return theValue.empty() ? Result::Ok : CheckName(cx, keyword, theValue);
    case eValueKind_DefinedName:
      if (theValue.empty()) return Result::Ok;
      // The page header's identifier names the page's object itself.
      if (theRule.fToken == &TagValues::wvIdentifierToken &&
          (RefersByIdentifier(theTagInfo) || theTagInfo.fProcessFunc == &ProcessWvPageHeader))
        return CheckName(cx, keyword, theValue);
      return CheckDefinedName(cx, keyword, theValue);
    case eValueKind_ObjectIdentifier:
      return theValue.empty() ? Result::Ok : CheckObjectIdentifier(cx, keyword, theValue);
    case eValueKind_HeaderNames: return CheckHeaderNames(run, keyword, theValue);
    case eValueKind_Number:
    case eValueKind_MaxItems: {
      // An empty value is one not given, unless the value starts as a number.
      if (theValue.empty() && ResetText(theRule.fToken).empty()) return Result::Ok;
      if (theRule.fKind == eValueKind_Number)
        return CheckNumber(cx, keyword, theValue, macroNameFlag, theRule.fMin, theRule.fMax);
      // A repeat group repeats up to its count; a variable list's options
      // are counted in one byte.
      const bool groupFlag = theTagInfo.fItemType == eWvItemType_RepeatGroupDynamic ||
                             theTagInfo.fItemType == eWvItemType_RepeatGroupWhile;
      return CheckNumber(cx, keyword, theValue, macroNameFlag, 1,
                         groupFlag ? kSigned16Max : kUnsigned8Max);
    }
  }
  return Result::Ok;
}

// An identifier that the tag defines may name nothing else on the page.
Result EnterIdentifier(PageContext& cx, const TagParseInfo& theTagInfo) {
  const std::string& identifier = cx.tag.wvIdentifierToken;
  if (identifier.empty() || RefersByIdentifier(theTagInfo)) return Result::Ok;
  DeclaredNamesState& names = cx.page.declared;
  if (const DeclaredName* earlier = names.Find(identifier)) {
    PrintLineErr(cx.run, 1,
                 earlier->fItemFlag ? "identifier \"%s\" was given on line %d already"
                                    : "identifier \"%s\" is an access name declared on line %d",
                 identifier.c_str(), earlier->fLineNumber);
    return Result::Failed;
  }
  names.EnterItem(identifier, cx.run.source.sourceLineNumber);
  return Result::Ok;
}

}  // namespace

StaticValueType StaticValueTypeOf(const TagParseInfo& theTagInfo, const TagValues& tag) {
  const TagHandler handler = theTagInfo.fProcessFunc;
  const bool inputFlag = handler == &ProcessWvFormInput;
  if (handler == &ProcessWvFormTextArea || handler == &ProcessWvFormTextAreaBuf ||
      handler == &ProcessWvFormVariableSelect || handler == &ProcessWvFormVarValueSelect) {
    return {false};
  }
  if (handler == &ProcessWvDynamicDisplay) return {true, "Unsigned8 ", 0, kUnsigned8Max};
  if (handler == &ProcessWvMultiSelectOption ||
      (inputFlag && tag.type == eWvItemType_FormCheckbox)) {
    return {true, "Boolean ", 0, kUnsigned8Max};
  }
  if (handler == &ProcessWvFormRadioGroupDyn || handler == &ProcessWvRadioButtonGroup ||
      handler == &ProcessWvFormSingleSelect ||
      (inputFlag && tag.type == eWvItemType_FormRadioButton)) {
    return {true, "wvOneOfSeveral ", 0, kUnsigned8Max};
  }
  switch (tag.wvTextType) {
    case eWvTextType_Signed8: return {true, "Signed8 ", SCHAR_MIN, SCHAR_MAX};
    case eWvTextType_Signed16: return {true, "Signed16 ", kSigned16Min, kSigned16Max};
    case eWvTextType_Signed32: return {true, "Signed32 ", INT32_MIN, INT32_MAX};
    case eWvTextType_Signed64: return {true, "Signed64 ", LLONG_MIN, LLONG_MAX};
    case eWvTextType_Unsigned8: return {true, "Unsigned8 ", 0, kUnsigned8Max};
    case eWvTextType_Unsigned16: return {true, "Unsigned16 ", 0, kUnsigned16Max};
    case eWvTextType_Unsigned32: return {true, "Unsigned32 ", 0, kUnsigned32Max};
    case eWvTextType_Unsigned64: return {true, "Unsigned64 ", 0, LLONG_MAX};
    default: return {};
  }
}

Result CheckTagValues(PageContext& cx, const TagParseInfo& theTagInfo) {
  const KeywordInfo* list = theTagInfo.fKeywordInfoPtr;
  for (const KeywordInfo* keyword = list; keyword->fKeywordNamePtr != nullptr; ++keyword) {
    if (keyword->fTokenPtr == nullptr) continue;
    // A value that two keywords fill (ID and WVID) is checked once, under
    // the first.
    bool seenFlag = false;
    for (const KeywordInfo* earlier = list; earlier != keyword && !seenFlag; ++earlier)
      seenFlag = earlier->fTokenPtr == keyword->fTokenPtr;
    if (seenFlag) continue;
    const std::string& value = cx.tag.*keyword->fTokenPtr;
    if (value.find('\0') != std::string::npos)
      return RefuseValue(cx.run, keyword->fKeywordNamePtr, value, "holds a zero byte");
    if (const ValueRule* rule = FindValueRule(keyword->fTokenPtr))
      RETURN_IF_FAILED(CheckValue(cx, theTagInfo, *keyword, *rule, value));
  }
  // A custom access is written as the pointer 1, which C takes only with a
  // cast in front of it.
  if (cx.tag.getType == eVarWvType_Custom &&
      cx.run.settings.explicitVoidPointersStringPtr.empty()) {
    PrintLineErr(cx.run, 1,
                 "value \"GETTYPE=CUSTOM\" needs a pointer cast in \"ExplicitVoidPointers\"");
    return Result::Failed;
  }
  return EnterIdentifier(cx, theTagInfo);
}

}  // namespace tagsmith
