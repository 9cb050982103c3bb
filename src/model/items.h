// The item model of a page: item types, the list entry of an item, the
// nesting levels of item lists, and the head, accounting and list entries of
// every item definition.
//
// The order for every item: the caller fills the entry at index
// page.currentListItemNumber of page.CurrentItems(), calls StartItem, writes
// the item's fields and closing, then calls FinishItem.
#pragma once

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/run.h"
#include "common/text.h"
#include "model/tag_values.h"

namespace tagsmith {

struct Page;

// Written into the output by name; the values are the server's.
enum eWvItemType : unsigned char {
  eWvItemType_LastItemInList = 0,  // ends every written list; in memory also "no item"
  eWvItemType_DataZeroTerminated = 1,
  eWvItemType_DataLengthEncoded = 2,
  eWvItemType_ExtendedAscii = 3,
  eWvItemType_DisplayText = 4,
  eWvItemType_NamedDisplayText = 5,
  eWvItemType_BufferDisplay = 6,
  eWvItemType_FormHeader = 7,
  eWvItemType_FormAsciiText = 8,
  eWvItemType_FormPasswordText = 9,
  eWvItemType_FormHiddenText = 10,
  eWvItemType_FormSubmit = 11,
  eWvItemType_FormReset = 12,
  eWvItemType_FormImage = 13,
  eWvItemType_FormCheckbox = 14,
  eWvItemType_FormNamedSubmit = 15,
  eWvItemType_FormRadioButton = 16,
  eWvItemType_FormButton = 17,
  eWvItemType_FormFixedSingleSelect = 18,
  eWvItemType_FormFixedSingleDyn = 19,
  eWvItemType_FormFixedMultiSelect = 20,
  eWvItemType_FormFixedMultiDyn = 21,
  eWvItemType_FormVariableSingleSelect = 22,
  eWvItemType_FormVariableMultiSelect = 23,
  eWvItemType_FormVariableSingleDyn = 24,
  eWvItemType_FormVariableMultiDyn = 25,
  eWvItemType_FormVarValueSingleSelect = 26,
  eWvItemType_FormVarValueMultiSelect = 27,
  eWvItemType_FormVarValueSingleDyn = 28,
  eWvItemType_FormVarValueMultiDyn = 29,
  eWvItemType_FormTextArea = 30,
  eWvItemType_FormTextAreaBuf = 31,
  eWvItemType_FormImageMap = 32,
  eWvItemType_FormRadioGroupDyn = 33,
  eWvItemType_FormRadioButtonDyn = 34,
  eWvItemType_FormCheckboxDyn = 35,
  eWvItemType_FormTextDyn = 36,
  eWvItemType_FormPasswordDyn = 37,
  eWvItemType_FormHiddenDyn = 38,
  eWvItemType_FormFile = 39,
  eWvItemType_File = 40,
  eWvItemType_ImageSource = 41,
  eWvItemType_HtmlReferer = 42,
  eWvItemType_DynamicDisplay = 43,
  eWvItemType_UrlState = 44,
  eWvItemType_SlaveIdentity = 45,
  eWvItemType_SnmpDisplay = 46,
  eWvItemType_EndOfList = 47,  // ends lists of item types; never written as an item
  eWvItemType_NamedIndirect = 48,
  eWvItemType_RepeatGroup = 49,
  eWvItemType_RepeatGroupDynamic = 50,
  eWvItemType_RepeatGroupWhile = 51,
  eWvItemType_IndexDisplay_0 = 52,
  eWvItemType_IndexDisplay_1 = 53,
  eWvItemType_IndexDisplay_2 = 54,
  eWvItemType_IndexDisplay_3 = 55,
  eWvItemType_IndexDisplay_4 = 56,
  eWvItemType_IndexDisplay_5 = 57,
  eWvItemType_QueryDisplay = 58,
  eWvItemType_HostName = 59,
  eWvItemType_FullUrl = 60,
  eWvItemType_ItemGroup = 61,
};
inline constexpr int kWvItemTypeCount = 62;

// The C names of the item types that are written as list entries: every type
// but eWvItemType_LastItemInList and eWvItemType_EndOfList, alphabetically.
inline constexpr OneOfEntry kWvItemTypeWriteOneList[] = {
    {"eWvItemType_BufferDisplay", eWvItemType_BufferDisplay},
    {"eWvItemType_DataLengthEncoded", eWvItemType_DataLengthEncoded},
    {"eWvItemType_DataZeroTerminated", eWvItemType_DataZeroTerminated},
    {"eWvItemType_DisplayText", eWvItemType_DisplayText},
    {"eWvItemType_DynamicDisplay", eWvItemType_DynamicDisplay},
    {"eWvItemType_ExtendedAscii", eWvItemType_ExtendedAscii},
    {"eWvItemType_File", eWvItemType_File},
    {"eWvItemType_FormAsciiText", eWvItemType_FormAsciiText},
    {"eWvItemType_FormButton", eWvItemType_FormButton},
    {"eWvItemType_FormCheckbox", eWvItemType_FormCheckbox},
    {"eWvItemType_FormCheckboxDyn", eWvItemType_FormCheckboxDyn},
    {"eWvItemType_FormFile", eWvItemType_FormFile},
    {"eWvItemType_FormFixedMultiDyn", eWvItemType_FormFixedMultiDyn},
    {"eWvItemType_FormFixedMultiSelect", eWvItemType_FormFixedMultiSelect},
    {"eWvItemType_FormFixedSingleDyn", eWvItemType_FormFixedSingleDyn},
    {"eWvItemType_FormFixedSingleSelect", eWvItemType_FormFixedSingleSelect},
    {"eWvItemType_FormHeader", eWvItemType_FormHeader},
    {"eWvItemType_FormHiddenDyn", eWvItemType_FormHiddenDyn},
    {"eWvItemType_FormHiddenText", eWvItemType_FormHiddenText},
    {"eWvItemType_FormImage", eWvItemType_FormImage},
    {"eWvItemType_FormImageMap", eWvItemType_FormImageMap},
    {"eWvItemType_FormNamedSubmit", eWvItemType_FormNamedSubmit},
    {"eWvItemType_FormPasswordDyn", eWvItemType_FormPasswordDyn},
    {"eWvItemType_FormPasswordText", eWvItemType_FormPasswordText},
    {"eWvItemType_FormRadioButton", eWvItemType_FormRadioButton},
    {"eWvItemType_FormRadioButtonDyn", eWvItemType_FormRadioButtonDyn},
    {"eWvItemType_FormRadioGroupDyn", eWvItemType_FormRadioGroupDyn},
    {"eWvItemType_FormReset", eWvItemType_FormReset},
    {"eWvItemType_FormSubmit", eWvItemType_FormSubmit},
    {"eWvItemType_FormTextArea", eWvItemType_FormTextArea},
    {"eWvItemType_FormTextAreaBuf", eWvItemType_FormTextAreaBuf},
    {"eWvItemType_FormTextDyn", eWvItemType_FormTextDyn},
    {"eWvItemType_FormVarValueMultiDyn", eWvItemType_FormVarValueMultiDyn},
    {"eWvItemType_FormVarValueMultiSelect", eWvItemType_FormVarValueMultiSelect},
    {"eWvItemType_FormVarValueSingleDyn", eWvItemType_FormVarValueSingleDyn},
    {"eWvItemType_FormVarValueSingleSelect", eWvItemType_FormVarValueSingleSelect},
    {"eWvItemType_FormVariableMultiDyn", eWvItemType_FormVariableMultiDyn},
    {"eWvItemType_FormVariableMultiSelect", eWvItemType_FormVariableMultiSelect},
    {"eWvItemType_FormVariableSingleDyn", eWvItemType_FormVariableSingleDyn},
    {"eWvItemType_FormVariableSingleSelect", eWvItemType_FormVariableSingleSelect},
    {"eWvItemType_FullUrl", eWvItemType_FullUrl},
    {"eWvItemType_HostName", eWvItemType_HostName},
    {"eWvItemType_HtmlReferer", eWvItemType_HtmlReferer},
    {"eWvItemType_ImageSource", eWvItemType_ImageSource},
    {"eWvItemType_IndexDisplay_0", eWvItemType_IndexDisplay_0},
    {"eWvItemType_IndexDisplay_1", eWvItemType_IndexDisplay_1},
    {"eWvItemType_IndexDisplay_2", eWvItemType_IndexDisplay_2},
    {"eWvItemType_IndexDisplay_3", eWvItemType_IndexDisplay_3},
    {"eWvItemType_IndexDisplay_4", eWvItemType_IndexDisplay_4},
    {"eWvItemType_IndexDisplay_5", eWvItemType_IndexDisplay_5},
    {"eWvItemType_ItemGroup", eWvItemType_ItemGroup},
    {"eWvItemType_NamedDisplayText", eWvItemType_NamedDisplayText},
    {"eWvItemType_NamedIndirect", eWvItemType_NamedIndirect},
    {"eWvItemType_QueryDisplay", eWvItemType_QueryDisplay},
    {"eWvItemType_RepeatGroup", eWvItemType_RepeatGroup},
    {"eWvItemType_RepeatGroupDynamic", eWvItemType_RepeatGroupDynamic},
    {"eWvItemType_RepeatGroupWhile", eWvItemType_RepeatGroupWhile},
    {"eWvItemType_SlaveIdentity", eWvItemType_SlaveIdentity},
    {"eWvItemType_SnmpDisplay", eWvItemType_SnmpDisplay},
    {"eWvItemType_UrlState", eWvItemType_UrlState},
    {nullptr, 0},
};

// One entry of an item list.
struct ItemInfo {
  // The item's C name when the page gave one (owned by the entry); empty for
  // a default name. An image source always carries the object it shows.
  std::string fIdentifierPtr;
  // Page-wide number of the item, from 0; for a form header the form's
  // number, from 1.
  int fItemNumber = 0;
  eWvItemType fItemType = eWvItemType_LastItemInList;
};

enum eItemListType : unsigned char {
  eItemListType_Page = 0,
  eItemListType_Group = 1,
  eItemListType_RepeatGroup = 2,
  eItemListType_RepeatGroupDynamic = 3,
  eItemListType_RepeatGroupStructured = 4,
  eItemListType_RepeatGroupWhile = 5,
  eItemListType_DynamicDisplay = 6,
};

// A group tag's own values, kept in its level until the group ends; which
// fields are used depends on the level's list type.
struct SavedItems {
  std::string fStartToken;                  // repeat group
  std::string fLimitToken;                  // repeat group
  std::string fIncrementToken;              // repeat group
  std::string fFunctionPtrToken;            // dynamic, structured and while repeat groups
  std::string fGetPtrToken;                 // dynamic display
  eVarWvType fGetType = eVarWvType_Direct;  // dynamic display
  std::string fItemCountToken;              // dynamic display
};

// One nesting level of item lists: level 0 is the page's own list, levels 1
// to 11 are open groups.
struct ItemListInfo {
  // While a deeper level is open: this level's own list type, saved here.
  eItemListType fItemListType = eItemListType_Page;
  std::string fIdentifierToken;  // C name of the group item that owns the level
  SavedItems fSavedItems;
  std::string fItemsIdentifierToken;  // C name of the level's array of item references
  int fRepeatGroupInfoIndex = -1;     // the level's record in page.repeatGroupInfoPtr
  // While a deeper level is open: this level's entry count, saved here.
  int fItemNumber = 0;
  std::vector<ItemInfo> fItemInfoPtr;  // 100 x buffer size multiplier entries
  // The group was given no identifier: its items array has a default name
  // and is written static.
  bool fForceStaticFlag = false;
};

// "Pg<page><kind><number>", built in one string.
inline std::string BuildPageNumberedName(const Run& run, std::string_view theKind, int theNumber) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, theNumber).ptr;
  std::string name;
  name.reserve(2 + run.source.pageNameBuffer.size() + theKind.size() + sizeof digits);
  name.append("Pg").append(run.source.pageNameBuffer).append(theKind);
  name.append(digits, end);
  return name;
}

// "Pg<page>_Item_<number>": the name of an item the page did not name. Items
// are numbered from 1 in names, in the order in which they finish.
inline std::string BuildDefaultItemIdentifier(const Run& run, int theNumber) {
  return BuildPageNumberedName(run, "_Item_", theNumber);
}

// Copies text to `to` and returns the end, for records put together in room
// reserved in an output buffer.
inline char* Append(char* to, std::string_view text) {
  // An empty view may hold no pointer at all, which memcpy must not get.
  if (text.empty()) return to;
  std::memcpy(to, text.data(), text.size());
  return to + text.size();
}
// The default item name "Pg<page>_Item_<number>" put at `to`: room for the
// page name and 24 characters more.
inline char* AppendDefaultItemIdentifier(char* to, std::string_view thePageName, int theNumber) {
  to = Append(to, "Pg");
  to = Append(to, thePageName);
  to = Append(to, "_Item_");
  return std::to_chars(to, to + 16, theNumber).ptr;
}

// The same name written straight to a file.
inline void WriteDefaultItemIdentifier(OutputFile* file, const Run& run, int theNumber) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, theNumber).ptr;
  Fputs("Pg", file);
  Fputs(std::string_view(run.source.pageNameBuffer.c_str()), file);
  Fputs("_Item_", file);
  Fputs(std::string_view(digits, static_cast<std::size_t>(end - digits)), file);
}

// "Pg<page>_Form_<number>": the object of a form, numbered from 1.
inline std::string CreateFormObjectIdentifier(const Run& run, int theFormNumber) {
  return BuildPageNumberedName(run, "_Form_", theFormNumber);
}

// Writes the head of an item's definition to the page file, for example
// "static wvTextDisplayItem PgIndex_Item_4 =": the storage class, the type
// name, the identifier (the default name of the next item when it is empty)
// and "[]" for an array. Opens the item.
void StartItem(Run& run, Page& page, TagValues& tag, std::string_view theTypeNamePtr,
               std::string_view theIdentifierPtr, bool theArrayFlag);

// Accounts for the item just written and closes it. With both flags set the
// item takes the next page-wide number and, unless it is independent, the
// next place in the current list; a full list is reported.
Result FinishItem(Run& run, Page& page, TagValues& tag, bool theListFlag,
                  bool theAllowMultipleNtcLinesFlag);

// Makes a C identifier of an HTML name: at most 234 characters, a leading
// non-letter and every character outside the name characters replaced by
// "_". An empty name is reported.
Result CreateVariableName(Run& run, std::string_view theItemNamePtr,
                          std::string& theVariableNamePtr);

}  // namespace tagsmith
