/*
 * Writes the pieces of the page's C records: single fields, extern declarations, option records
 * and the entries of item lists. Text is appended in the order of the calls, so a caller must
 * follow the order of the struct's members and ask for no comma after the last one. Enumerated
 * codes are turned into C names through the write lists, and a code without an entry is an
 * internal error. Text displays and item entries also have fast paths that build their text in the
 * output buffer; these must give the same characters as the single writers.
 */
#include "cwriter/item_writers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "common/text.h"

namespace tagsmith {

namespace {

// The cast is needed only with a lead-in text: the address of an object defined as const, say,
// does not fit a pointer to a plain object without it.
const char* LeadInCast(const Run& run, const char* cast) {
  return run.settings.leadInObjectStringPtr.empty() ? "" : cast;
}

const char* Comma(bool theCommaFlag) { return theCommaFlag ? "," : ""; }

// The number a token starts with, as the C library reads a decimal integer;
// false when it does not start with one.
bool LeadingNumber(const std::string& token, int& value) {
  // from_chars accepts a minus sign but no plus, so a plus is stepped over first. Text after the
  // digits is ignored: "12abc" gives 12. A token such as "kFirst", or a number too large for an
  // int, gives false and leaves value as it was.
  const char* begin = token.data();
  const char* end = begin + token.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr != begin;
}

// Direct and SNMP accesses go through the address of a variable or record;
// functions are named as they are.
const char* AddressOf(eVarWvType theType) {
  return theType == eVarWvType_Direct || theType == eVarWvType_Snmp ? "&" : "";
}

}  // namespace

// Decides between "[];" and ";" in WriteWvItemTypeNamedExtern. A type that is defined as an array
// must be listed here, because the default declares a single object.
bool IsWvItemTypeArray(eWvItemType theItemType) {
  switch (theItemType) {
    case eWvItemType_DataZeroTerminated:
    case eWvItemType_ItemGroup:
    case eWvItemType_HtmlReferer:
    case eWvItemType_IndexDisplay_0:
    case eWvItemType_IndexDisplay_1:
    case eWvItemType_IndexDisplay_2:
    case eWvItemType_IndexDisplay_3:
    case eWvItemType_IndexDisplay_4:
    case eWvItemType_IndexDisplay_5:
    case eWvItemType_QueryDisplay:
    // The text items of server-supplied texts are character arrays too; a
    // declaration without brackets would clash with their definitions.
    case eWvItemType_UrlState:
    case eWvItemType_SlaveIdentity:
    case eWvItemType_HostName: return true;
    default: return false;
  }
}

// Tells whether WriteWvItemTypeNamedExtern can be called for the type: it looks in the same list,
// where a missing entry is an internal error.
bool HasWvItemTypeExtern(eWvItemType theItemType) {
  for (const OneOfEntry* entry = kWvItemTypeExternWriteOneList; entry->fStringPtr != nullptr;
       ++entry) {
    if (entry->fCode == theItemType) return true;
  }
  return false;
}

// A type without an entry gives an empty text, not null and not an error, so the result can be
// printed as it is.
const char* WvItemTypeName(eWvItemType theItemType) {
  for (const OneOfEntry* entry = kWvItemTypeWriteOneList; entry->fStringPtr != nullptr; ++entry) {
    if (entry->fCode == theItemType) return entry->fStringPtr;
  }
  return "";
}

// The caller's file and line are handed on so that the error names the place that passed the code,
// not this loop. The list must end with an entry whose text is null, which is what stops the
// search.
void WriteKnownOneOf(OutputFile* file, int code, const OneOfEntry* list, const char* theListNamePtr,
                     const char* theCallerFile, int theCallerLine) {
  for (const OneOfEntry* entry = list; entry->fStringPtr != nullptr; ++entry) {
    if (entry->fCode == code) {
      Fputs(entry->fStringPtr, file);
      return;
    }
  }
  InternalError(theCallerFile, theCallerLine, "code %d has no entry in %s", code, theListNamePtr);
}

// Begins with a blank because it continues the line on which the record was named.
void WriteItemStartStruct(Run& run) { Fputs(" {\n", run.PageFile()); }

void WriteItemEndStruct(Run& run) { Fputs("};\n\n", run.PageFile()); }

void WriteItemsIdentifierToken(Run& run, const Page& page) {
  Fcat(run.PageFile(), "\t", page.CurrentItemList().fItemsIdentifierToken, "\n");
}

// The empty brackets leave the length open, so the declaration agrees with an array of any number
// of items.
void WriteItemsIdentifierTokenExtern(Run& run, const Page& page) {
  Fcat(run.PageFile(), "extern wvItem ", page.CurrentItemList().fItemsIdentifierToken, "[];\n");
}

void WriteNameToken(Run& run, const TagValues& tag) {
  Fcat(run.PageFile(), "\t\"", CStringValue(tag.nameToken), "\",\n");
}

void WriteObjectPtrToken(Run& run, const TagValues& tag) {
  Fcat(run.PageFile(), "\t&", tag.wvObjectPtrToken, ",\n");
}

void WriteValueToken(Run& run, const TagValues& tag, bool theQuoteFlag, bool theCommaFlag) {
  // A quoted value is the keyword's text in a C string; unquoted, it is
  // already C (a compressed text or a number).
  if (theQuoteFlag) {
    Fcat(run.PageFile(), "\t\"", CStringValue(tag.valueToken), "\"", Comma(theCommaFlag), "\n");
  } else {
    Fcat(run.PageFile(), "\t", tag.valueToken, Comma(theCommaFlag), "\n");
  }
}

// The tag's wvSizeToken goes before its sizeToken, which is used only when the first is empty.
// WriteTextDisplayFields makes the same choice and must change with this one.
void WriteWvSize(Run& run, const TagValues& tag) {
  const std::string& size = tag.wvSizeToken.empty() ? tag.sizeToken : tag.wvSizeToken;
  Fcat(run.PageFile(), "\t", size, "\n");
}

void WriteListLength(Run& run, const TagValues& tag, bool theCommaFlag) {
  Fcat(run.PageFile(), "\t", tag.size_ListLengthToken, Comma(theCommaFlag), "\n");
}

void WriteWvTextType(Run& run, const TagValues& tag) {
  WriteKnownOneOf<kWvTextTypeWriteOneList>(run.PageFile(), tag.wvTextType,
                                           "kWvTextTypeWriteOneList");
  Fputs(",\n", run.PageFile());
}

// Leaves the line open; WriteWvGetType and WriteWvSetType end it. No tab is added either, so the
// text of the list is written just as it stands there.
void WriteWvType(Run& run, eVarWvType theType, bool theCommaFlag) {
  WriteKnownOneOf<kVarTypeWriteOneList>(run.PageFile(), theType, "kVarTypeWriteOneList");
  Fputs(Comma(theCommaFlag), run.PageFile());
}

void WriteWvGetType(Run& run, const TagValues& tag, bool theCommaFlag) {
  WriteWvType(run, tag.getType, theCommaFlag);
  Fputc('\n', run.PageFile());
}

void WriteWvSetType(Run& run, const TagValues& tag, bool theCommaFlag) {
  WriteWvType(run, tag.setType, theCommaFlag);
  Fputc('\n', run.PageFile());
}

// The get type takes its comma whatever the flag says, since the set type follows it; the flag
// concerns the set type alone.
void WriteWvTypes(Run& run, const TagValues& tag, bool theCommaFlag) {
  WriteWvGetType(run, tag, true);
  WriteWvSetType(run, tag, theCommaFlag);
}

// A null access is written as 0 and a custom one as 1 in place of a pointer, and the token is then
// ignored. Otherwise a direct access to "count" gives "&count" and a function "GetCount" gives
// "GetCount", each after the cast text from the settings.
void WriteWvGetPtrToken(Run& run, const TagValues& tag) {
  OutputFile* out = run.PageFile();
  Fcat(out, "\t", run.settings.explicitVoidPointersStringPtr);
  if (tag.getType == eVarWvType_Null) {
    Fputs("0,\n", out);
  } else if (tag.getType == eVarWvType_Custom) {
    Fputs("1,\n", out);
  } else {
    Fcat(out, AddressOf(tag.getType), tag.wvGetPtrToken, ",\n");
  }
}

// The get type is tested first, so a custom access writes 1 even when a set token is present. For
// the other types an empty token means no set access and gives 0.
void WriteWvSetPtrToken(Run& run, const TagValues& tag) {
  OutputFile* out = run.PageFile();
  Fcat(out, "\t", run.settings.explicitVoidPointersStringPtr);
  // A custom access is custom in both directions.
  if (tag.getType == eVarWvType_Custom) {
    Fputs("1,\n", out);
  } else if (!tag.wvSetPtrToken.empty()) {
    Fcat(out, AddressOf(tag.setType), tag.wvSetPtrToken, ",\n");
  } else {
    Fputs("0,\n", out);
  }
}

// No address sign is added here, unlike for the get and set pointers, so the token must already be
// the whole initializer of the field.
void WriteWvResetPtrToken(Run& run, const TagValues& tag, bool theCommaFlag, bool theCastFlag) {
  OutputFile* out = run.PageFile();
  Fputc('\t', out);
  if (theCastFlag) Fcat(out, run.settings.explicitVoidPointersStringPtr);
  Fcat(out, tag.wvResetPtrToken, Comma(theCommaFlag), "\n");
}

void WriteTextDisplayFields(Run& run, const TagValues& tag) {
  OutputFile* out = run.PageFile();
  const std::string_view varType =
      kOneOfTexts<kVarTypeWriteOneList>[static_cast<std::size_t>(tag.getType)];
  const std::string_view textType =
      kOneOfTexts<kWvTextTypeWriteOneList>[static_cast<std::size_t>(tag.wvTextType)];
  // Without a page file there is no buffer to build the text in, and a code without a text has to
  // reach WriteKnownOneOf to be reported. Both cases take the single writers, whose output the
  // code below must match.
  if (out == nullptr || varType.empty() || textType.empty()) {
    WriteWvGetPtrToken(run, tag);
    WriteWvGetType(run, tag, true);
    WriteWvTextType(run, tag);
    WriteWvSize(run, tag);
    return;
  }
  // The four fields in one piece, each text up to a zero character as the
  // single writers write it: a value shown takes these for every tag.
  const std::string& voidText = run.settings.explicitVoidPointersStringPtr;
  const std::string_view voidPointer = voidText.empty() ? std::string_view() : UpToZero(voidText);
  std::string_view address;
  std::string_view pointer;
  if (tag.getType == eVarWvType_Null) {
    pointer = "0";
  } else if (tag.getType == eVarWvType_Custom) {
    pointer = "1";
  } else {
    address = AddressOf(tag.getType);
    pointer = UpToZero(tag.wvGetPtrToken);
  }
  const std::string_view size = UpToZero(tag.wvSizeToken.empty() ? tag.sizeToken : tag.wvSizeToken);
  // The fixed characters come to at most 10: the first tab, one "&", two times ",\n", one ",\n\t"
  // and the last line end. Append is given no end to check against, so a field added below must
  // also be added to this sum.
  char* const start = out->Reserve(voidPointer.size() + pointer.size() + varType.size() +
                                   textType.size() + size.size() + 16);
  char* to = Append(start, "\t");
  to = Append(to, voidPointer);
  to = Append(to, address);
  to = Append(to, pointer);
  to = Append(to, ",\n");
  to = Append(to, varType);
  to = Append(to, ",\n");
  to = Append(to, textType);
  to = Append(to, ",\n\t");
  to = Append(to, size);
  *to++ = '\n';
  out->Commit(static_cast<std::size_t>(to - start));
}

// Returns the number from which the next item counts on. With 4 as the current number, an empty
// token becomes "5" and 5 is returned; "10" is written and returned; "0" or a macro name is
// written as it stands, but 5 is returned. The number made for an empty token stays in the tag.
int WriteWvItemNumber(Run& run, TagValues& tag, int theCurrentNumber, bool theCommaFlag) {
  int number = theCurrentNumber + 1;
  if (tag.wvItemNumberToken.empty()) {
    tag.wvItemNumberToken = std::to_string(number);
  } else {
    // A macro name (allowed for numbers by a setting) or 0 continues the count.
    int given = 0;
    if (LeadingNumber(tag.wvItemNumberToken, given) && given != 0) number = given;
  }
  Fcat(run.PageFile(), "\t", tag.wvItemNumberToken, Comma(theCommaFlag), "\n");
  return number;
}

void WriteWvUrlScheme(Run& run, eWvUrlScheme theScheme) {
  WriteKnownOneOf<kUrlSchemeWriteOneList>(run.PageFile(), theScheme, "kUrlSchemeWriteOneList");
}

// The list holds only the end of the enumerator's name, which the fixed start "eWvDataType"
// completes.
void WriteWvDataType(Run& run, unsigned char theWvDataType) {
  OutputFile* out = run.PageFile();
  Fputs("\teWvDataType", out);
  WriteKnownOneOf<kWvDataTypeWriteOneList>(out, theWvDataType, "kWvDataTypeWriteOneList");
  Fputs(",\n", out);
}

// Each bit of theAccess stands for one realm, the lowest for realm 1: a value of 5 gives
// "kWvPageAccess_Realm1 | kWvPageAccess_Realm3". Zero has a name of its own, since no bit would be
// found and the field would stay empty.
void WriteAccess(Run& run, unsigned char theAccess) {
  OutputFile* out = run.PageFile();
  Fputc('\t', out);
  if (theAccess == 0) {
    Fputs("kWvPageAccess_Unprotected", out);
  } else {
    const char* separator = "";
    for (int bit = 0; bit < 8; ++bit) {
      if (theAccess & (1u << bit)) {
        Fprintf(out, "%skWvPageAccess_Realm%d", separator, bit + 1);
        separator = " | ";
      }
    }
  }
  Fputs(",\n", out);
}

// A given page is referred to by address, so WritePageExtern must have declared it earlier in the
// page file. The null pointer for an empty token needs no declaration.
void WritePageField(Run& run, const std::string& thePageToken) {
  if (thePageToken.empty()) {
    Fputs("\t(wvObjectDescriptionPtr) 0,\n", run.PageFile());
  } else {
    Fcat(run.PageFile(), "\t", LeadInCast(run, "(wvObjectDescriptionPtr) "), "&", thePageToken,
         ",\n");
  }
}

// The number is passed on unchanged, whereas the default names of other items use the number plus
// one. The two kinds of name must not be exchanged, or an entry would point to a record that does
// not exist.
void WriteFormIdentifier(Run& run, const ItemInfo& theItemInfo) {
  if (!theItemInfo.fIdentifierPtr.empty()) {
    Fputs(theItemInfo.fIdentifierPtr, run.PageFile());
  } else {
    Fputs(CreateFormObjectIdentifier(run, theItemInfo.fItemNumber), run.PageFile());
  }
}

void WriteGivenJavaScriptPtrToken(Run& run, const std::string& theToken) {
  // With JavaScript switched off the field is left out altogether, not written as 0, so the record
  // has one field fewer. With it switched on, an empty token gives a null pointer.
  if (!run.settings.useJavaScriptFlag) return;
  Fcat(run.PageFile(), "\t(char *) ", theToken.empty() ? "0" : theToken.c_str(), "\n");
}

void WriteWvJavaScriptPtrToken(Run& run, const TagValues& tag) {
  WriteGivenJavaScriptPtrToken(run, tag.wvJavaScriptPtrToken);
}

void WritePageExtern(Run& run, const std::string& thePageToken) {
  if (thePageToken.empty()) return;
  // Every object description is defined with the lead-in text; a declaration
  // without it would clash with the definition (or with the page's own
  // declaration when a page names itself).
  Fcat(run.PageFile(), "extern ", run.settings.leadInObjectStringPtr, "wvObjectDescription ",
       thePageToken, ";\n");
}

// An empty token is written as 0 by WriteGivenJavaScriptPtrToken and so needs no declaration. The
// brackets declare a character array, whose name serves as a pointer in that field.
void WriteGivenJavaScriptPtrTokenExtern(Run& run, const Page& page, const std::string& theToken) {
  if (!run.settings.useJavaScriptFlag || !page.javaScriptPtrProvidedFlag || theToken.empty())
    return;
  Fcat(run.PageFile(), "extern ", run.settings.leadInCharStringPtr, " ", theToken, "[];\n");
}

void WriteWvJavaScriptPtrTokenExtern(Run& run, const Page& page, const TagValues& tag) {
  WriteGivenJavaScriptPtrTokenExtern(run, page, tag.wvJavaScriptPtrToken);
}

void WriteWvItemTypeNamedExtern(Run& run, eWvItemType theItemType, const std::string& theName,
                                bool theBlankLineFlag) {
  OutputFile* out = run.PageFile();
  // The item was defined with the lead-in (const, say): its declaration
  // must say the same, or C refuses the two as conflicting.
  Fcat(out, "extern ", run.settings.leadInObjectStringPtr);
  WriteKnownOneOf<kWvItemTypeExternWriteOneList>(out, theItemType, "kWvItemTypeExternWriteOneList");
  Fcat(out, " ", theName, IsWvItemTypeArray(theItemType) ? "[];\n" : ";\n");
  if (theBlankLineFlag) Fputc('\n', out);
}

void WriteWvItemTypeExtern(Run& run, const TagValues& tag, eWvItemType theItemType,
                           bool theBlankLineFlag) {
  WriteWvItemTypeNamedExtern(run, theItemType, tag.wvIdentifierToken, theBlankLineFlag);
}

// Writes one link in a chain of option records. Before an option is defined, the next one is
// declared, so that the pointer field in the record can name it. theNullFlag ends the chain:
// nothing is declared, and the field becomes a null pointer of the option's type. A definition
// ignores the flag.
void WriteOptionPtr(Run& run, Page& page, TagValues& tag, eItemIdentifierUse theUse,
                    bool theNullFlag, const std::string& theItemIdentifierPrefixToken,
                    int theItemCount, bool theMultipleSelectFlag) {
  // A definition takes the count itself, while a declaration or a field means the option after it.
  // With prefix "Sel" and count 2, the record is "Sel_2" and both the declaration and the field
  // name "Sel_3", which the definition with count 3 then provides.
  const int number = theUse == eItemIdentifierUse_Definition ? theItemCount : theItemCount + 1;
  // "<prefix>_<number>", put together without a string of its own unless
  // the prefix is too long for the room here. Written, like a %s, up to a
  // zero character.
  char room[kTokenLimit + 16];
  std::string longName;
  std::string_view name;
  // Beyond the prefix the room has 16 characters; the underscore and the longest 32-bit number,
  // with its sign, take 12 of them. A longer prefix would run over the array, so it goes through a
  // string.
  if (theItemIdentifierPrefixToken.size() <= kTokenLimit) {
    char* to = Append(room, theItemIdentifierPrefixToken);
    *to++ = '_';
    to = std::to_chars(to, room + sizeof room, number).ptr;
    name = std::string_view(room, static_cast<std::size_t>(to - room));
  } else {
    longName = theItemIdentifierPrefixToken + "_" + std::to_string(number);
    name = longName;
  }
  const std::string_view printedName = name.substr(0, name.find('\0'));
  const char* typeWord = theMultipleSelectFlag ? "Multi" : "One";
  OutputFile* out = run.PageFile();
  // The declaration carries the lead-in of the definition (a "const " there
  // must be here too), and the reference to a constant record takes the
  // pointer cast that the other item pointers take.
  switch (theUse) {
    case eItemIdentifierUse_Declaration:
      if (!theNullFlag) {
        Fcat(out, "extern ", run.settings.leadInObjectStringPtr, "wvOption_", typeWord, "Select ");
        Fputs(printedName, out);
        Fputs(";\n", out);
      }
      break;
    case eItemIdentifierUse_Definition:
      StartItem(run, page, tag,
                theMultipleSelectFlag ? "wvOption_MultiSelect" : "wvOption_OneSelect", name, false);
      break;
    case eItemIdentifierUse_Field:
      if (theNullFlag) {
        Fcat(out, "\t(wvOption_", typeWord, "SelectPtr) 0,\n");
      } else {
        Fcat(out, "\t", run.settings.explicitVoidPointersStringPtr, "&");
        Fputs(printedName, out);
        Fputs(",\n", out);
      }
      break;
  }
}

void WriteOneOfCTypeIdentifierList(OutputFile* file, eVarCType theCType, bool theArrayFlag) {
  if (theArrayFlag) {
    WriteKnownOneOf<kVarCTypeArrayIdentifierWriteOneList>(file, theCType,
                                                          "kVarCTypeArrayIdentifierWriteOneList");
  } else {
    WriteKnownOneOf<kVarCTypePointerIdentifierWriteOneList>(
        file, theCType, "kVarCTypePointerIdentifierWriteOneList");
  }
}

// Array and pointer forms have a list each, and the tabs depend on the type as well. A new C type
// therefore needs an entry in both type lists and in the tabs list, besides the two identifier
// lists used above.
void WriteOneOfCTypeTypeList(OutputFile* file, eVarCType theCType, bool theArrayFlag,
                             bool theTabsFlag) {
  if (theArrayFlag) {
    WriteKnownOneOf<kVarCTypeArrayTypeWriteOneList>(file, theCType,
                                                    "kVarCTypeArrayTypeWriteOneList");
  } else {
    WriteKnownOneOf<kVarCTypePointerTypeWriteOneList>(file, theCType,
                                                      "kVarCTypePointerTypeWriteOneList");
  }
  if (theTabsFlag)
    WriteKnownOneOf<kVarCTypeTabsWriteOneList>(file, theCType, "kVarCTypeTabsWriteOneList");
}

Result AddResetItem(Run& run, Page& page, eResetType theResetType, const std::string& theName) {
  const int capacity = kResetItemsPerUnit * run.settings.bufferSizeMultiplier;
  // The limit grows with the buffer size multiplier. A refusal comes before the list or its count
  // is touched, so the entries made so far stay valid.
  if (page.currentResetItemNumber >= capacity) {
    run.roomRanOutFlag = true;
    PrintLineErr(run, 1,
                 "too many reset items on the page -- try increasing the buffer size multiplier "
                 "(\"BufferSizeMultiplier\")\n");
    return Result::Failed;
  }
  // The list grows as it is filled; see note [page lists grow].
  const auto index = static_cast<std::size_t>(page.currentResetItemNumber);
  // currentResetItemNumber is both the number of entries in use and the index of the next one. The
  // vector grows only when it is too short; a slot that is already there is overwritten.
  if (page.resetInfoPtr.size() <= index) page.resetInfoPtr.resize(index + 1);
  ResetInfo& entry = page.resetInfoPtr[index];
  entry.fResetType = theResetType;
  entry.fIdentifierPtr = theName;
  ++page.currentResetItemNumber;
  return Result::Ok;
}

// Writes one entry of an item array, a type and a pointer to the item's record. The type that
// marks the end of a list writes nothing. With theReleaseFlag the identifier is cleared after use,
// so writing the same item again would give its default name instead.
void WriteItem(Run& run, ItemInfo& theItemInfo, bool theReleaseFlag, bool theCommaFlag) {
  if (theItemInfo.fItemType == eWvItemType_LastItemInList) return;
  OutputFile* out = run.PageFile();
  static_assert(sizeof(eWvItemType) == 1, "item types index a table of 256");
  const std::string_view typeName =
      kOneOfTexts<kWvItemTypeWriteOneList>[static_cast<std::size_t>(theItemInfo.fItemType)];
  // Form headers and image sources are kept out of the fast path because their fallback name comes
  // from WriteFormIdentifier, not from the page's default item names.
  if (out != nullptr && !typeName.empty() && theItemInfo.fItemType != eWvItemType_FormHeader &&
      theItemInfo.fItemType != eWvItemType_ImageSource) {
    // The entry of nearly every item of the page, written in one piece.
    const std::string_view voidPointer(run.settings.explicitVoidPointersStringPtr.c_str());
    const std::string_view pageName(run.source.pageNameBuffer.c_str());
    const std::string_view identifier = theItemInfo.fIdentifierPtr;
    // The texts, and room for "\t{ ", ", ", "&", "Pg", "_Item_", the number
    // and " }, \n".
    char* const start = out->Reserve(typeName.size() + voidPointer.size() + identifier.size() +
                                     pageName.size() + 48);
    char* to = Append(start, "\t{ ");
    to = Append(to, typeName);
    to = Append(to, ", ");
    to = Append(to, voidPointer);
    *to++ = '&';
    if (!identifier.empty()) {
      to = Append(to, identifier);
    } else {
      // The default name takes the item's number plus one: number 0 on a page called Home gives
      // "PgHome_Item_1". The record must be defined with the same shift, and WriteItemList repeats
      // it.
      to = AppendDefaultItemIdentifier(to, pageName, theItemInfo.fItemNumber + 1);
    }
    to = Append(to, theCommaFlag ? " }, \n" : " }\n");
    out->Commit(static_cast<std::size_t>(to - start));
    if (theReleaseFlag) theItemInfo.fIdentifierPtr.clear();
    return;
  }
  // Reached without a page file, for a type without a text, which WriteKnownOneOf reports, and for
  // the two form types.
  Fputs("\t{ ", out);
  WriteKnownOneOf<kWvItemTypeWriteOneList>(out, theItemInfo.fItemType, "kWvItemTypeWriteOneList");
  Fputs(", ", out);
  Fputs(std::string_view(run.settings.explicitVoidPointersStringPtr.c_str()), out);
  Fputc('&', out);
  if (theItemInfo.fItemType == eWvItemType_FormHeader ||
      theItemInfo.fItemType == eWvItemType_ImageSource) {
    WriteFormIdentifier(run, theItemInfo);
  } else if (!theItemInfo.fIdentifierPtr.empty()) {
    Fputs(theItemInfo.fIdentifierPtr, out);
  } else {
    WriteDefaultItemIdentifier(out, run, theItemInfo.fItemNumber + 1);
  }
  Fputs(theCommaFlag ? " }, \n" : " }\n", out);
  if (theReleaseFlag) theItemInfo.fIdentifierPtr.clear();
}

namespace {

// A form's records stand in the form's list and in the page's: each record
// is counted once, by its type and its name (or number).
void CountRecords(PageFlashSize& theSize, std::span<const ItemInfo> theItems) {
  for (const ItemInfo& item : theItems) {
    // The key is the type, a blank and the name: type 7 named "Logo" gives "7 Logo", and without a
    // name but with number 3 it gives "7 #3". The "#" cannot begin a C identifier, so a number is
    // not mistaken for a name.
    std::string key = std::to_string(static_cast<int>(item.fItemType)) + " ";
    key +=
        item.fIdentifierPtr.empty() ? "#" + std::to_string(item.fItemNumber) : item.fIdentifierPtr;
    // insert reports true only for a key that was not there yet, so a record met again in another
    // list leaves the count alone. The remainder keeps the index inside the table.
    if (theSize.countedRecords.insert(std::move(key)).second)
      ++theSize.recordsByType[item.fItemType % theSize.recordsByType.size()];
  }
}

}  // namespace

// Writes the entries of a list and releases their identifiers on the way, so a list can be written
// under its given names only once.
void WriteItemList(Run& run, int theCount, std::span<ItemInfo> theItems) {
  // A negative count becomes 0, and a count beyond the span is cut to its size: 5 with three items
  // writes three.
  const std::size_t count =
      std::min(theCount > 0 ? static_cast<std::size_t>(theCount) : 0, theItems.size());
  // Counting has to come before writing, because the keys are made from the identifiers that
  // writing clears.
  if (run.pageFlashSize != nullptr) CountRecords(*run.pageFlashSize, theItems.first(count));
  OutputFile* out = run.PageFile();
  // Without a page file there is nothing to build in, but the items still pass through WriteItem
  // so that their identifiers are released as usual.
  if (out == nullptr) {
    for (std::size_t i = 0; i < count; ++i) WriteItem(run, theItems[i], true, true);
    return;
  }
  // The texts that every entry of the list shares, put together once:
  // ", <void pointer cast>&" and the default name's "Pg<page>_Item_", each
  // up to a zero character as WriteItem writes them.
  const std::string_view voidPointer(run.settings.explicitVoidPointersStringPtr.c_str());
  const std::string_view pageName(run.source.pageNameBuffer.c_str());
  std::string shared;
  // The 11 characters are ", " with 2, "&Pg" with 3 and "_Item_" with 6.
  shared.reserve(voidPointer.size() + pageName.size() + 11);
  shared.append(", ").append(voidPointer).append("&Pg").append(pageName).append("_Item_");
  // Takes ", ", the cast and "&", hence the 3, and stops before "Pg". With the cast "(void *) "
  // and the page Home, the shared text is ", (void *) &PgHome_Item_" and this part is ", (void *)
  // &", to which a given identifier is added.
  const std::string_view middle = std::string_view(shared).substr(0, voidPointer.size() + 3);
  const std::string_view middleAndStem = shared;
  for (std::size_t i = 0; i < count; ++i) {
    ItemInfo& item = theItems[i];
    const std::string_view typeName =
        kOneOfTexts<kWvItemTypeWriteOneList>[static_cast<std::size_t>(item.fItemType)];
    // WriteItem deals with the types that the shared texts do not fit: a type without a text, and
    // the two form types with their own fallback names.
    if (typeName.empty() || item.fItemType == eWvItemType_FormHeader ||
        item.fItemType == eWvItemType_ImageSource) {
      WriteItem(run, item, true, true);
      continue;
    }
    // The fast path of WriteItem, with the shared texts.
    const std::string_view identifier = item.fIdentifierPtr;
    // Besides the texts, 3 characters open the entry, 5 close it and a 32-bit number takes up to
    // 11, so 19 of the 32 are needed at most.
    char* const start =
        out->Reserve(typeName.size() + middleAndStem.size() + identifier.size() + 32);
    char* to = Append(start, "\t{ ");
    to = Append(to, typeName);
    if (!identifier.empty()) {
      to = Append(to, middle);
      to = Append(to, identifier);
    } else {
      to = Append(to, middleAndStem);
      to = std::to_chars(to, to + 16, item.fItemNumber + 1).ptr;
    }
    // The comma follows the last entry too; C allows it at the end of an initializer, and a
    // closing entry can be added after it.
    to = Append(to, " }, \n");
    out->Commit(static_cast<std::size_t>(to - start));
    // Does what the release flag does in WriteItem, so both paths leave the items in the same
    // state.
    item.fIdentifierPtr.clear();
  }
}

}  // namespace tagsmith
