// The pieces of item records: framing, one-line fields, type names and extern
// declarations, written to the page file. Item records are composed of them:
// the head from StartItem, " {\n" (WriteItemStartStruct), one line per field
// (each starting with a tab and, except the last, ending with a comma), then
// "};\n\n" (WriteItemEndStruct).
//
// Values come from the current tag (TagValues), the settings, or the page.
// Nothing here fails on user input: the values were checked when the tag was
// read.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/run.h"
#include "common/text.h"
#include "model/items.h"
#include "model/page.h"
#include "model/tag_values.h"

namespace tagsmith {

// One-of lists of this writer family.
inline constexpr OneOfEntry kVarTypeWriteOneList[] = {
    {"\teWvVarType_Complex", eVarWvType_Complex},
    {"\teWvVarType_Direct", eVarWvType_Direct},
    {"\teWvVarType_Function", eVarWvType_Function},
    // A null access is a direct access through a zero pointer.
    {"\teWvVarType_Direct", eVarWvType_Null},
    {"\teWvVarType_Snmp", eVarWvType_Snmp},
    {"\teWvVarType_Custom", eVarWvType_Custom},
    {"\teWvVarType_Static", eVarWvType_Static},
    {nullptr, 0},
};

inline constexpr OneOfEntry kWvTextTypeWriteOneList[] = {
    {"\teWvTextType_ASCII", eWvTextType_ASCII},
    {"\teWvTextType_ASCII_Extended", eWvTextType_ASCII_Extended},
    {"\teWvTextType_ASCII_Fixed", eWvTextType_ASCII_Fixed},
    {"\teWvTextType_Hex", eWvTextType_Hex},
    {"\teWvTextType_HexColonForm", eWvTextType_HexColonForm},
    {"\teWvTextType_DotForm", eWvTextType_DotForm},
    {"\teWvTextType_Signed8", eWvTextType_Signed8},
    {"\teWvTextType_Signed16", eWvTextType_Signed16},
    {"\teWvTextType_Signed32", eWvTextType_Signed32},
    {"\teWvTextType_Signed64", eWvTextType_Signed64},
    {"\teWvTextType_Unsigned8", eWvTextType_Unsigned8},
    {"\teWvTextType_Unsigned16", eWvTextType_Unsigned16},
    {"\teWvTextType_Unsigned32", eWvTextType_Unsigned32},
    {"\teWvTextType_Unsigned64", eWvTextType_Unsigned64},
    {nullptr, 0},
};

// Written after the fixed text "\teWvDataType".
inline constexpr OneOfEntry kWvDataTypeWriteOneList[] = {
    {"Map", eWvDataTypeMap},
    {"Form", eWvDataTypeForm},
    {"FormGet", eWvDataTypeFormGet},
    {"FormMultipart", eWvDataTypeFormMultipart},
    {nullptr, 0},
};

inline constexpr OneOfEntry kUrlSchemeWriteOneList[] = {
    {"\teWvUrlScheme_Http,\n", eWvUrlScheme_Http},
    {"\teWvUrlScheme_Https,\n", eWvUrlScheme_Https},
    {nullptr, 0},
};

// C types of structure fields: the identifier form (part of generated
// function names) and the type form, each as pointer and array variant.
inline constexpr OneOfEntry kVarCTypePointerIdentifierWriteOneList[] = {
    {"Boolean", eVarCType_Boolean},           {"CharPtr", eVarCType_CharPtr},
    {"OneOfSeveral", eVarCType_OneOfSeveral}, {"Signed8", eVarCType_Signed8},
    {"Signed16", eVarCType_Signed16},         {"Signed32", eVarCType_Signed32},
    {"Signed64", eVarCType_Signed64},         {"Unsigned8", eVarCType_Unsigned8},
    {"Unsigned16", eVarCType_Unsigned16},     {"Unsigned32", eVarCType_Unsigned32},
    {"Unsigned64", eVarCType_Unsigned64},     {nullptr, 0},
};

inline constexpr OneOfEntry kVarCTypeArrayIdentifierWriteOneList[] = {
    {"Boolean", eVarCType_Boolean},           {"CharArray", eVarCType_CharPtr},
    {"OneOfSeveral", eVarCType_OneOfSeveral}, {"Signed8", eVarCType_Signed8},
    {"Signed16", eVarCType_Signed16},         {"Signed32", eVarCType_Signed32},
    {"Signed64", eVarCType_Signed64},         {"Unsigned8", eVarCType_Unsigned8},
    {"Unsigned16", eVarCType_Unsigned16},     {"Unsigned32", eVarCType_Unsigned32},
    {"Unsigned64", eVarCType_Unsigned64},     {nullptr, 0},
};

inline constexpr OneOfEntry kVarCTypePointerTypeWriteOneList[] = {
    {"Boolean", eVarCType_Boolean},
    {"char *", eVarCType_CharPtr},
    {"wvOneOfSeveral", eVarCType_OneOfSeveral},
    {"Signed8", eVarCType_Signed8},
    {"Signed16", eVarCType_Signed16},
    {"Signed32", eVarCType_Signed32},
    {"Signed64", eVarCType_Signed64},
    {"Unsigned8", eVarCType_Unsigned8},
    {"Unsigned16", eVarCType_Unsigned16},
    {"Unsigned32", eVarCType_Unsigned32},
    {"Unsigned64", eVarCType_Unsigned64},
    {nullptr, 0},
};

inline constexpr OneOfEntry kVarCTypeArrayTypeWriteOneList[] = {
    {"Boolean", eVarCType_Boolean},
    {"char", eVarCType_CharPtr},
    {"wvOneOfSeveral", eVarCType_OneOfSeveral},
    {"Signed8", eVarCType_Signed8},
    {"Signed16", eVarCType_Signed16},
    {"Signed32", eVarCType_Signed32},
    {"Signed64", eVarCType_Signed64},
    {"Unsigned8", eVarCType_Unsigned8},
    {"Unsigned16", eVarCType_Unsigned16},
    {"Unsigned32", eVarCType_Unsigned32},
    {"Unsigned64", eVarCType_Unsigned64},
    {nullptr, 0},
};

// Tabs that align a field name after its type.
inline constexpr OneOfEntry kVarCTypeTabsWriteOneList[] = {
    {"\t\t\t", eVarCType_Boolean},  {"\t\t\t", eVarCType_CharPtr},  {"\t", eVarCType_OneOfSeveral},
    {"\t\t\t", eVarCType_Signed8},  {"\t\t", eVarCType_Signed16},   {"\t\t", eVarCType_Signed32},
    {"\t\t", eVarCType_Signed64},   {"\t\t", eVarCType_Unsigned8},  {"\t\t", eVarCType_Unsigned16},
    {"\t\t", eVarCType_Unsigned32}, {"\t\t", eVarCType_Unsigned64}, {nullptr, 0},
};

// The C type of the object an item type declares.
inline constexpr OneOfEntry kWvItemTypeExternWriteOneList[] = {
    {"char", eWvItemType_DataZeroTerminated},
    {"char", eWvItemType_DataLengthEncoded},
    {"char", eWvItemType_ExtendedAscii},
    {"char", eWvItemType_File},
    {"char", eWvItemType_HtmlReferer},
    {"char", eWvItemType_IndexDisplay_0},
    {"char", eWvItemType_IndexDisplay_1},
    {"char", eWvItemType_IndexDisplay_2},
    {"char", eWvItemType_IndexDisplay_3},
    {"char", eWvItemType_IndexDisplay_4},
    {"char", eWvItemType_IndexDisplay_5},
    {"char", eWvItemType_QueryDisplay},
    {"char", eWvItemType_UrlState},
    {"char", eWvItemType_SlaveIdentity},
    // A host name item is a text item like the other server-supplied texts.
    {"char", eWvItemType_HostName},
    {"wvItem", eWvItemType_ItemGroup},
    {"wvTextDisplayItem", eWvItemType_DisplayText},
    {"wvNamedTextDisplayItem", eWvItemType_NamedDisplayText},
    {"wvBufferDisplayItem", eWvItemType_BufferDisplay},
    {"wvDynamicDisplayItem", eWvItemType_DynamicDisplay},
    {"wvObjectDescription", eWvItemType_FormHeader},
    {"wvObjectDescription", eWvItemType_ImageSource},
    {"wvTextFormItem", eWvItemType_FormAsciiText},
    {"wvTextFormItem", eWvItemType_FormPasswordText},
    {"wvTextFormItem", eWvItemType_FormHiddenText},
    {"wvTextFormItem", eWvItemType_FormTextDyn},
    {"wvTextFormItem", eWvItemType_FormPasswordDyn},
    {"wvTextFormItem", eWvItemType_FormHiddenDyn},
    {"wvCheckboxFormItem", eWvItemType_FormCheckbox},
    {"wvCheckboxFormItem", eWvItemType_FormNamedSubmit},
    {"wvCheckboxFormItem", eWvItemType_FormButton},
    {"wvDynCheckboxFormItem", eWvItemType_FormCheckboxDyn},
    {"wvButtonFormItem", eWvItemType_FormSubmit},
    {"wvButtonFormItem", eWvItemType_FormReset},
    {"wvImageFormItem", eWvItemType_FormImage},
    {"wvImageMapFormItem", eWvItemType_FormImageMap},
    {"wvRadioButtonFormItem", eWvItemType_FormRadioButton},
    {"wvRadioButtonFormItem", eWvItemType_FormRadioButtonDyn},
    {"wvRadioGroupInfo", eWvItemType_FormRadioGroupDyn},
    {"wvFileFormItem", eWvItemType_FormFile},
    {"wvFixedSingleSelectFormItem", eWvItemType_FormFixedSingleSelect},
    {"wvFixedSingleSelectFormItem", eWvItemType_FormFixedSingleDyn},
    {"wvFixedMultiSelectFormItem", eWvItemType_FormFixedMultiSelect},
    {"wvFixedMultiDynSelectFormItem", eWvItemType_FormFixedMultiDyn},
    {"wvVariableSelectFormItem", eWvItemType_FormVariableSingleSelect},
    {"wvVariableSelectFormItem", eWvItemType_FormVariableMultiSelect},
    {"wvVariableSelectFormItem", eWvItemType_FormVariableSingleDyn},
    {"wvVariableSelectFormItem", eWvItemType_FormVariableMultiDyn},
    {"wvVariableSelectFormItem", eWvItemType_FormVarValueSingleSelect},
    {"wvVariableSelectFormItem", eWvItemType_FormVarValueMultiSelect},
    {"wvVariableSelectFormItem", eWvItemType_FormVarValueSingleDyn},
    {"wvVariableSelectFormItem", eWvItemType_FormVarValueMultiDyn},
    {"wvTextAreaFormItem", eWvItemType_FormTextArea},
    {"wvTextAreaFormItem", eWvItemType_FormTextAreaBuf},
    {"wvFullUrlItem", eWvItemType_FullUrl},
    {"wvNamedIndirectItem", eWvItemType_NamedIndirect},
    {"wvRepeatGroupItem", eWvItemType_RepeatGroup},
    {"wvRepeatGroupDynItem", eWvItemType_RepeatGroupDynamic},
    {"wvRepeatGroupDynItem", eWvItemType_RepeatGroupWhile},
    {nullptr, 0},
};

// Whether an item type's object is declared as an array ("[]").
bool IsWvItemTypeArray(eWvItemType theItemType);
// Whether an item type's object can be declared (WriteWvItemTypeNamedExtern):
// every type but the SNMP record, which is file-local, and the list ends.
bool HasWvItemTypeExtern(eWvItemType theItemType);
// The enumerator of an item type, for messages; "" for the list ends.
const char* WvItemTypeName(eWvItemType theItemType);

// WriteOneOfList for a code that must be in the list. A missing code is an
// internal inconsistency, never an input error: it stops the program with a
// message naming the list and the caller, instead of writing half a name.
void WriteKnownOneOf(OutputFile* file, int code, const OneOfEntry* list, const char* theListNamePtr,
                     const char* theCallerFile = __builtin_FILE(),
                     int theCallerLine = __builtin_LINE());

// The text of each small code in a constant list, found once when the
// program is compiled: the first entry with that code, as the scan finds it.
template <const auto& kList>
inline constexpr auto kOneOfTexts = [] {
  std::array<std::string_view, 256> texts{};
  std::array<bool, 256> found{};
  for (const OneOfEntry& entry : kList) {
    if (entry.fStringPtr == nullptr) break;
    if (entry.fCode < 0 || entry.fCode >= 256 || found[static_cast<std::size_t>(entry.fCode)])
      continue;
    found[static_cast<std::size_t>(entry.fCode)] = true;
    texts[static_cast<std::size_t>(entry.fCode)] = entry.fStringPtr;
  }
  return texts;
}();

// WriteKnownOneOf for a constant list: no scan for the codes of every record.
template <const auto& kList>
void WriteKnownOneOf(OutputFile* file, int code, const char* theListNamePtr,
                     const char* theCallerFile = __builtin_FILE(),
                     int theCallerLine = __builtin_LINE()) {
  if (code >= 0 && code < 256 && !kOneOfTexts<kList>[static_cast<std::size_t>(code)].empty()) {
    Fputs(kOneOfTexts<kList>[static_cast<std::size_t>(code)], file);
    return;
  }
  WriteKnownOneOf(file, code, kList, theListNamePtr, theCallerFile, theCallerLine);
}

// Framing.
void WriteItemStartStruct(Run& run);  // " {\n"
void WriteItemEndStruct(Run& run);    // "};\n\n"
// "\t<items array of the current level>\n": the last field of a group record.
void WriteItemsIdentifierToken(Run& run, const Page& page);
// "extern wvItem <items array of the current level>[];\n"
void WriteItemsIdentifierTokenExtern(Run& run, const Page& page);

// Single-field writers.
void WriteNameToken(Run& run, const TagValues& tag);       // "\t\"NAME\",\n"
void WriteObjectPtrToken(Run& run, const TagValues& tag);  // "\t&OBJECTPTR,\n"
void WriteValueToken(Run& run, const TagValues& tag, bool theQuoteFlag, bool theCommaFlag);
void WriteWvSize(Run& run, const TagValues& tag);  // WVSIZE, else SIZE
void WriteListLength(Run& run, const TagValues& tag, bool theCommaFlag);
void WriteWvTextType(Run& run, const TagValues& tag);
void WriteWvType(Run& run, eVarWvType theType, bool theCommaFlag);  // no line end
void WriteWvGetType(Run& run, const TagValues& tag, bool theCommaFlag);
void WriteWvSetType(Run& run, const TagValues& tag, bool theCommaFlag);
void WriteWvTypes(Run& run, const TagValues& tag, bool theCommaFlag);
void WriteWvGetPtrToken(Run& run, const TagValues& tag);
void WriteWvSetPtrToken(Run& run, const TagValues& tag);
void WriteWvResetPtrToken(Run& run, const TagValues& tag, bool theCommaFlag, bool theCastFlag);
// The fields of a value shown as text, as WriteWvGetPtrToken, WriteWvGetType
// (with a comma), WriteWvTextType and WriteWvSize write them one after the
// other.
void WriteTextDisplayFields(Run& run, const TagValues& tag);
// Writes the ITEMNUMBER field, filling an empty ITEMNUMBER with the current
// number plus one; returns the number the caller keeps as its current one.
int WriteWvItemNumber(Run& run, TagValues& tag, int theCurrentNumber, bool theCommaFlag);
void WriteWvUrlScheme(Run& run, eWvUrlScheme theScheme);
void WriteWvDataType(Run& run, unsigned char theWvDataType);  // "\teWvDataType<name>,\n"
// "\tkWvPageAccess_Unprotected,\n" or the realms of the set bits, joined by " | ".
void WriteAccess(Run& run, unsigned char theAccess);
// A reference to another object description, or a null one for an empty token.
void WritePageField(Run& run, const std::string& thePageToken);
// The referenced form object of a form header or image source entry: its
// identifier, else "Pg<page>_Form_<number>". No tab, no line end.
void WriteFormIdentifier(Run& run, const ItemInfo& theItemInfo);
// With script support on: "\t(char *) <token>\n", "0" for an empty token.
void WriteGivenJavaScriptPtrToken(Run& run, const std::string& theToken);
void WriteWvJavaScriptPtrToken(Run& run, const TagValues& tag);

// Declarations.
// "extern <lead-in>wvObjectDescription <token>;\n"; nothing for an empty token.
void WritePageExtern(Run& run, const std::string& thePageToken);
// With script support on, a script defined outside the page
// (page.javaScriptPtrProvidedFlag) and a name: "extern <char> <name>[];\n".
void WriteGivenJavaScriptPtrTokenExtern(Run& run, const Page& page, const std::string& theToken);
void WriteWvJavaScriptPtrTokenExtern(Run& run, const Page& page, const TagValues& tag);
void WriteWvItemTypeNamedExtern(Run& run, eWvItemType theItemType, const std::string& theName,
                                bool theBlankLineFlag);
void WriteWvItemTypeExtern(Run& run, const TagValues& tag, eWvItemType theItemType,
                           bool theBlankLineFlag);

// How an option record of a fixed select list is named.
enum eItemIdentifierUse : unsigned char {
  eItemIdentifierUse_Declaration = 0,
  eItemIdentifierUse_Definition = 1,
  eItemIdentifierUse_Field = 2,
};

// The option record "<prefix>_<n>" of a fixed select list: its declaration,
// the head of its definition, or the next-option field that refers to it.
// theItemCount is the records of the select written so far; a definition
// names option theItemCount, a declaration or field the next one. The null
// flag marks the end of the list: no declaration, a null field.
void WriteOptionPtr(Run& run, Page& page, TagValues& tag, eItemIdentifierUse theUse,
                    bool theNullFlag, const std::string& theItemIdentifierPrefixToken,
                    int theItemCount, bool theMultipleSelectFlag);

// C type names of structure fields, to any file.
void WriteOneOfCTypeIdentifierList(OutputFile* file, eVarCType theCType, bool theArrayFlag);
void WriteOneOfCTypeTypeList(OutputFile* file, eVarCType theCType, bool theArrayFlag,
                             bool theTabsFlag);

// Adds a reset routine to the page's reset list; a full list is reported.
Result AddResetItem(Run& run, Page& page, eResetType theResetType, const std::string& theName);

// Writes one list entry, "\t{ <type>, &<name> }" and ", " when asked; an
// entry of type eWvItemType_LastItemInList writes nothing. With the release
// flag the entry's identifier is given up after it is written.
void WriteItem(Run& run, ItemInfo& theItemInfo, bool theReleaseFlag, bool theCommaFlag);

// WriteItem on the first theCount entries, each followed by ", ", each
// identifier released.
void WriteItemList(Run& run, int theCount, std::span<ItemInfo> theItems);

}  // namespace tagsmith
