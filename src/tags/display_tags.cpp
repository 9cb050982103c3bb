#include "tags/display_tags.h"

#include "common/diagnostics.h"
#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"
#include "cwriter/structured_access.h"
#include "tags/soft_page_items.h"
#include "text/phrase_matcher.h"
#include "text/text_item.h"

namespace tagsmith {

namespace {

// The identifier of a list entry: its own, or its default name.
std::string EntryIdentifier(const Run& run, const ItemInfo& theEntry) {
  return theEntry.fIdentifierPtr.empty() ? BuildDefaultItemIdentifier(run, theEntry.fItemNumber + 1)
                                         : theEntry.fIdentifierPtr;
}

// A message of an opening and a continuation; the handler then fails.
Result Refuse(Run& run, const char* theOpeningPtr, const char* theContinuationPtr) {
  PrintLineErr(run, 1, "%s", theOpeningPtr);
  PrintErr(run, "%s", theContinuationPtr);
  return Result::Failed;
}

// Adds TEXT to the pending text item character by character; a generated
// line may break at white space, after it, and at the last character.
Result AddTextToken(PageContext& cx) {
  const std::string& text = cx.tag.wvTextToken;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool breakFlag = IsDictWhiteSpace(c) ||
                           (i > 0 && IsDictWhiteSpace(static_cast<unsigned char>(text[i - 1]))) ||
                           i + 1 == text.size();
    RETURN_IF_FAILED(ProcessNullTerminatedItemCharacter(cx.text, c, breakFlag));
  }
  return Result::Ok;
}

}  // namespace

Result ProcessWvDisplayText(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.wvGetPtrToken.empty() && !page.header.pageStructuredAccessFlag) {
    PrintLineErr(run, 1, "no \"WvGetPtr\" keyword for \"<!-- WvDisplayText -->\" tag\n");
    return Result::Failed;
  }
  if (page.header.pageStructuredAccessFlag) {
    // The value is a field of the page's structure, named after the page.
    ++page.displayTextItemCount;
    tag.nameToken =
        run.source.pageNameBuffer + "_Display_" + std::to_string(page.displayTextItemCount);
    tag.getType = eVarWvType_Complex;
    RETURN_IF_FAILED(AddItemToVarsLists(run, page, tag, eWvItemType_DisplayText, kPageListBit));
  }
  RETURN_IF_FAILED(WriteWvTextTypeGetExtern(run, page, tag));
  StartItem(run, page, tag, "wvTextDisplayItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteTextDisplayFields(run, tag);
  WriteItemEndStruct(run);
  return CreateNamedIndirectAndId(cx, eWvItemType_DisplayText);
}

Result ProcessWvNamedDisplayText(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty() && tag.wvNameToken.empty()) {
    PrintLineErr(run, 1, "no \"Name\" keyword for \"<!-- WvNamedDisplayText -->\" tag\n");
    return Result::Failed;
  }
  if (tag.nameToken.empty()) tag.nameToken = tag.wvNameToken;
  if (tag.wvGetPtrToken.empty())
    RETURN_IF_FAILED(CreateVariableName(run, tag.nameToken, tag.wvGetPtrToken));
  if (page.header.pageStructuredAccessFlag) {
    tag.getType = eVarWvType_Complex;
    RETURN_IF_FAILED(AddItemToVarsLists(run, page, tag, eWvItemType_LastItemInList, kPageListBit));
  }
  RETURN_IF_FAILED(WriteWvTextTypeGetExtern(run, page, tag));
  StartItem(run, page, tag, "wvNamedTextDisplayItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  WriteTextDisplayFields(run, tag);
  WriteItemEndStruct(run);
  return AddItemToSoftPageList(cx, page.CurrentEntry());
}

Result ProcessWvBufferDisplay(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const char* opening = page.header.pageStructuredAccessFlag ? "Structured Access not allowed"
                        : tag.nameToken.empty()              ? "no \"NAME\" keyword for"
                        : tag.wvGetPtrToken.empty()          ? "no \"WvGetPtr\" keyword for"
                                                             : nullptr;
  if (opening != nullptr) return Refuse(run, opening, " \"<!-- WvBufferDisplay -->\" tag\n");
  // A buffer and its length come only from a complex access function.
  tag.getType = eVarWvType_Complex;
  RETURN_IF_FAILED(WriteMiscTypeGetExtern(run, page, tag, eExternType_BufferDisplay));
  StartItem(run, page, tag, "wvBufferDisplayItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  WriteWvGetPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvSnmpDisplay(PageContext& cx) {
  if (cx.tag.wvOidToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"WvOid\" keyword for \"<!-- WvSnmpDisplay -->\" tag\n");
    return Result::Failed;
  }
  // The item's list entry refers to the access record by its identifier.
  WriteSnmpAccessItem(cx.run, cx.page, cx.tag, cx.tag.wvOidToken, 0);
  return Result::Ok;
}

Result ProcessHiddenStaticText(PageContext& cx, eWvItemType theItemType,
                               const char* theTagNamePtr) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.wvTextToken.empty()) {
    PrintLineErr(run, 1, "no \"WvText\" keyword for \"<!-- %s -- >\" tag\n", theTagNamePtr);
    return Result::Failed;
  }
  // One text item, named by the identifier, in the entry the tag prepared.
  page.allowMultipleNtcLinesFlag = false;
  page.CurrentEntry().fItemType = theItemType;
  // Finishing the text item ends the tag's item, which forgets NAME; the
  // named indirect item still needs it.
  const std::string name = tag.nameToken;
  RETURN_IF_FAILED(AddTextToken(cx));
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
  tag.nameToken = name;
  // The entry just counted stands before the current position, unless the
  // item is independent and took no place.
  const int index = page.currentListItemNumber - (tag.wvIndependentFlag ? 0 : 1);
  tag.wvIdentifierToken =
      EntryIdentifier(run, page.CurrentItems()[static_cast<std::size_t>(index)]);
  return CreateNamedIndirect(cx, theItemType, tag.wvIdentifierToken, false, false);
}

Result ProcessWvHiddenDataZeroTerminated(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_DataZeroTerminated, "WvHiddenDataZeroTerminated");
}
Result ProcessWvHdzt(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_DataZeroTerminated, "WvHiddenDataZeroTerminated");
}
Result ProcessWvHostName(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_HostName, "WvHostName");
}
Result ProcessWvHtmlReferer(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_HtmlReferer, "WvHtmlReferer");
}
Result ProcessWvUrlState(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_UrlState, "WvUrlState");
}
Result ProcessWvSlaveIdentity(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_SlaveIdentity, "WvSlaveIdentity");
}
Result ProcessWvQueryDisplay(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_QueryDisplay, "WvQueryDisplay");
}
Result ProcessWvIndexDisplay_0(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_0, "WvIndexDisplay_0");
}
Result ProcessWvIndexDisplay_1(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_1, "WvIndexDisplay_1");
}
Result ProcessWvIndexDisplay_2(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_2, "WvIndexDisplay_2");
}
Result ProcessWvIndexDisplay_3(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_3, "WvIndexDisplay_3");
}
Result ProcessWvIndexDisplay_4(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_4, "WvIndexDisplay_4");
}
Result ProcessWvIndexDisplay_5(PageContext& cx) {
  return ProcessHiddenStaticText(cx, eWvItemType_IndexDisplay_5, "WvIndexDisplay_5");
}

Result ProcessWvFullUrl(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const char* opening = tag.wvTextToken.empty()        ? "no \"WvText\""
                        : tag.wvObjectPtrToken.empty() ? "no \"WvObjectPtr\""
                                                       : nullptr;
  if (opening != nullptr) return Refuse(run, opening, " keyword for \"<!-- WvFullUrl -- >\" tag\n");
  // The text is an item of its own that only the full URL item refers to:
  // it takes an item number but no place in the list.
  page.allowMultipleNtcLinesFlag = false;
  page.parsingJavaScript = true;
  const std::string identifier = page.CurrentEntry().fIdentifierPtr;
  tag.wvIdentifierToken = BuildDefaultItemIdentifier(run, page.currentItemNumber + 1);
  const std::string textIdentifier = tag.wvIdentifierToken;
  RETURN_IF_FAILED(AddTextToken(cx));
  const Result finished = FinishNullTerminatedItem(cx.text, false);
  page.parsingJavaScript = false;
  RETURN_IF_FAILED(finished);
  page.CurrentEntry().fItemNumber = page.currentItemNumber;

  WritePageExtern(run, tag.wvObjectPtrToken);
  StartItem(run, page, tag, "wvFullUrlItem", identifier, false);
  WriteItemStartStruct(run);
  WriteWvUrlScheme(run, tag.wvUrlScheme);
  Fcat(run.PageFile(), "\t", tag.wvPortToken, ",\n");
  WriteObjectPtrToken(run, tag);
  Fcat(run.PageFile(), "\t", textIdentifier, ",\n");
  WriteItemEndStruct(run);
  return CreateNamedIndirectAndId(cx, eWvItemType_FullUrl);
}

Result ProcessWvImageSource(PageContext& cx) {
  if (cx.tag.wvObjectPtrToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"WvObjectPtr\" keyword for \"<!-- WvImageSource -->\" tag\n");
    return Result::Failed;
  }
  // The list entry points straight at the object description it shows.
  cx.page.CurrentEntry().fIdentifierPtr = cx.tag.wvObjectPtrToken;
  WritePageExtern(cx.run, cx.tag.wvObjectPtrToken);
  Fputs("\n", cx.run.PageFile());
  return Result::Ok;
}

Result ProcessWvNamedIndirect(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const char* opening = tag.nameToken.empty()           ? "no \"Name"
                        : tag.wvIdentifierToken.empty() ? "no \"WvIdentifier"
                        : tag.wvItemType == 0           ? "no \"WvItemType"
                                                        : nullptr;
  if (opening != nullptr)
    return Refuse(run, opening, "\" keyword for \"<!-- WvNamedIndirect -->\" tag\n");
  const auto itemType = static_cast<eWvItemType>(tag.wvItemType);
  if (!HasWvItemTypeExtern(itemType)) {
    PrintLineErr(
        run, 1,
        "items of type \"%s\" cannot be referred to by name in \"<!-- WvNamedIndirect -->\" tag\n",
        WvItemTypeName(itemType));
    return Result::Failed;
  }
  WriteWvItemTypeNamedExtern(run, itemType, tag.wvIdentifierToken, false);
  StartItem(run, page, tag, "wvNamedIndirectItem", "", false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  ItemInfo reference{tag.wvIdentifierToken, 0, itemType};
  WriteItem(run, reference, false, false);
  WriteItemEndStruct(run);
  // The entry names the named indirect item by its default name.
  ItemInfo& entry = page.CurrentEntry();
  entry.fIdentifierPtr.clear();
  return AddItemToSoftPageList(cx, entry);
}

bool WantsNamedIndirect(const Page& page, const TagValues& tag, bool theLevelFlag) {
  if (page.header.pageStructuredAccessFlag) return false;
  // In a variable-access file every item at page level (or at the first
  // group level for a group's own item) is found by name.
  const bool wantedLevel = page.currentItemListIndex == (theLevelFlag ? 1 : 0);
  return !tag.nameToken.empty() || (page.variableAccessStructuresFlag && wantedLevel);
}

Result CreateNamedIndirectAndId(PageContext& cx, eWvItemType theItemType) {
  // Most items have no name: their identifier is not even formed.
  if (!WantsNamedIndirect(cx.page, cx.tag, false)) return Result::Ok;
  return CreateNamedIndirect(cx, theItemType, EntryIdentifier(cx.run, cx.page.CurrentEntry()), true,
                             false);
}

Result CreateNamedIndirect(PageContext& cx, eWvItemType theItemType,
                           const std::string& theIdentifier, bool theCountFlag, bool theLevelFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (!WantsNamedIndirect(page, tag, theLevelFlag)) return Result::Ok;
  tag.wvItemType = theItemType;
  const std::string identifier = theIdentifier;
  WriteWvItemTypeNamedExtern(run, theItemType, identifier, false);
  if (theCountFlag) ++page.currentItemNumber;
  // A soft page's named indirect items are listed in the soft page form
  // file, so they are visible to it at every level, inside groups too.
  const bool topFlag = page.atTopItemListFlag;
  page.atTopItemListFlag = topFlag || page.header.pageSoftPageFlag;
  StartItem(run, page, tag, "wvNamedIndirectItem", "", false);
  page.atTopItemListFlag = topFlag;
  if (!theCountFlag) ++page.currentItemNumber;
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  ItemInfo reference{identifier, 0, theItemType};
  WriteItem(run, reference, false, false);
  WriteItemEndStruct(run);
  const ItemInfo softPageEntry{"", page.currentItemNumber - (theCountFlag ? 0 : 1),
                               eWvItemType_NamedIndirect};
  return AddItemToSoftPageList(cx, softPageEntry);
}

}  // namespace tagsmith
