#include "tags/group_tags.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "cwriter/group_writers.h"
#include "cwriter/item_writers.h"
#include "cwriter/structured_access.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

namespace {

// What follows each message of a group tag: the tag, as the page writes it.
constexpr const char* kItemGroupTag = " \"<!-- WvItemGroup -- >\" tag\n";
constexpr const char* kRepeatGroupTag = " \"<!-- WvRepeatGroup -- >\" tag\n";
constexpr const char* kRepeatGroupDynamicTag = " \"<!-- WvRepeatGroupDynamic -->\" tag\n";
constexpr const char* kRepeatGroupWhileTag = " \"<!-- WvRepeatGroupWhile -->\" tag\n";
constexpr const char* kRepeatGroupStructuredTag = " \"<!-- WvRepeatGroupStructured -->\" tag\n";
constexpr const char* kDynamicDisplayTag = " \"<!-- WvDynamicDisplay -->\" tag\n";

Result Refuse(Run& run, const char* theOpeningPtr, const char* theContinuationPtr) {
  PrintLineErr(run, 1, "%s", theOpeningPtr);
  PrintErr(run, "%s", theContinuationPtr);
  return Result::Failed;
}

// PushItemList, with the tag's continuation after any of its messages.
Result OpenGroupLevel(PageContext& cx, bool theStructuredFlag, const char* theContinuationPtr) {
  if (!Failed(PushItemList(cx, theStructuredFlag))) return Result::Ok;
  PrintErr(cx.run, "%s", theContinuationPtr);
  return Result::Failed;
}

// The record of the group whose level is current, and the named indirect
// item that gives it its NAME; see note [group numbering].
Result WriteGroupRecord(PageContext& cx, eItemListType theItemListType) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const ItemListInfo& level = page.CurrentItemList();
  eWvItemType itemType = eWvItemType_ItemGroup;
  switch (theItemListType) {
    case eItemListType_Group:
      // The items array is the group item itself.
      return CreateNamedIndirect(cx, eWvItemType_ItemGroup, level.fIdentifierToken, false, true);
    case eItemListType_RepeatGroup:
      WriteWvRepeatGroupItem(run, page, tag);
      itemType = eWvItemType_RepeatGroup;
      break;
    case eItemListType_RepeatGroupDynamic:
    case eItemListType_RepeatGroupStructured:
    case eItemListType_RepeatGroupWhile:
      RETURN_IF_FAILED(WriteDynamicRepeatGroupItem(run, page, tag, theItemListType));
      itemType = eWvItemType_RepeatGroupDynamic;
      break;
    case eItemListType_DynamicDisplay:
      RETURN_IF_FAILED(WriteWvDynamicDisplayItem(run, page, tag));
      itemType = eWvItemType_DynamicDisplay;
      break;
    case eItemListType_Page: TAGSMITH_INTERNAL_ERROR("a group record for the page's own list");
  }
  const std::string identifier = level.fIdentifierToken.empty()
                                     ? BuildDefaultItemIdentifier(run, page.currentItemNumber + 1)
                                     : level.fIdentifierToken;
  return CreateNamedIndirect(cx, itemType, identifier, !tag.wvGroupPtrToken.empty(), true);
}

// After the group's level is open: a group with a body takes the items that
// follow; a group that names its array elsewhere is written at once and its
// level closed again.
Result FinishGroupOpening(PageContext& cx, eItemListType theItemListType) {
  if (cx.tag.wvGroupPtrToken.empty()) {
    cx.page.currentItemListType = theItemListType;
    return Result::Ok;
  }
  WriteItemsIdentifierTokenExtern(cx.run, cx.page);
  RETURN_IF_FAILED(WriteGroupRecord(cx, theItemListType));
  PopItemList(cx);
  return Result::Ok;
}

// The dynamic and while repeat groups differ only in their list type.
Result ProcessFunctionRepeatGroup(PageContext& cx, eItemListType theItemListType,
                                  const char* theContinuationPtr) {
  TagValues& tag = cx.tag;
  const char* opening = cx.page.header.pageStructuredAccessFlag
                            ? "Structured Access not allowed for"
                        : tag.wvFunctionPtrToken.empty() ? "no \"WvFunctionPtr\" keyword for"
                                                         : nullptr;
  if (opening != nullptr) return Refuse(cx.run, opening, theContinuationPtr);
  RETURN_IF_FAILED(OpenGroupLevel(cx, false, theContinuationPtr));
  cx.page.CurrentItemList().fSavedItems.fFunctionPtrToken = tag.wvFunctionPtrToken;
  return FinishGroupOpening(cx, theItemListType);
}

}  // namespace

Result PushItemList(PageContext& cx, bool theStructuredFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  page.atTopItemListFlag = false;
  if (page.currentItemListIndex == kItemListLevelCount - 1) {
    PrintLineErr(run, 1, "too many grouping levels at");
    return Result::Failed;
  }
  // Every group takes a record, closed or not, for the rest of the page.
  const int record = page.currentRepeatGroupIndex + 1;
  if (record >= kRepeatGroupsPerUnit * run.settings.bufferSizeMultiplier) {
    run.roomRanOutFlag = true;
    PrintLineErr(run, 1, "too many repeat groups at");
    return Result::Failed;
  }
  page.currentRepeatGroupIndex = record;
  if (page.repeatGroupInfoPtr.size() <= static_cast<std::size_t>(record))
    page.repeatGroupInfoPtr.resize(static_cast<std::size_t>(record) + 1);
  RepeatGroupInfo& info = page.repeatGroupInfoPtr[static_cast<std::size_t>(record)];
  info = RepeatGroupInfo{};
  info.fSavedNameToken = tag.nameToken;
  info.fLineNumber = run.source.sourceLineNumber;
  ItemListInfo& level = page.itemListInfo[page.currentItemListIndex + 1];
  level.fRepeatGroupInfoIndex = record;

  const bool bodyFlag = tag.wvGroupPtrToken.empty();
  // The group's own entry in the enclosing list.
  if (bodyFlag) RETURN_IF_FAILED(FinishItem(run, page, tag, true, true));
  tag.wvIndependentFlag = false;
  ItemListInfo& enclosing = page.CurrentItemList();
  enclosing.fItemListType = page.currentItemListType;
  enclosing.fItemNumber = page.currentListItemNumber;
  info.fMaxItemsToken = tag.wvMaxItemsToken;
  info.fRepeatGroupStructuredFlag = theStructuredFlag;

  ++page.currentItemListIndex;
  level.fForceStaticFlag = false;
  level.fSavedItems = SavedItems{};
  if (bodyFlag) {
    if (!tag.wvIdentifierToken.empty()) {
      level.fIdentifierToken = tag.wvIdentifierToken;
    } else {
      // The number was raised above: this is the name of the group's own.
      level.fIdentifierToken = BuildDefaultItemIdentifier(run, page.currentItemNumber);
      page.forceStaticFlag = true;
      level.fForceStaticFlag = true;
    }
    level.fItemsIdentifierToken = level.fIdentifierToken + "_Group";
    // The tag parser's accounting of the group tag then leaves the new level
    // empty and the page-wide number one above the group's.
    page.currentListItemNumber = -1;
    --page.currentItemNumber;
  } else {
    level.fItemsIdentifierToken = tag.wvGroupPtrToken;
    level.fIdentifierToken = tag.wvIdentifierToken;
    page.currentListItemNumber = 0;
  }
  return Result::Ok;
}

void PopItemList(PageContext& cx) {
  Page& page = cx.page;
  --page.currentItemListIndex;
  if (page.currentItemListIndex == 0) page.atTopItemListFlag = true;
  const ItemListInfo& level = page.CurrentItemList();
  page.currentItemListType = level.fItemListType;
  page.currentListItemNumber = level.fItemNumber;
}

Result ProcessWvItemGroup(PageContext& cx) {
  RETURN_IF_FAILED(OpenGroupLevel(cx, false, kItemGroupTag));
  return FinishGroupOpening(cx, eItemListType_Group);
}

Result ProcessWvRepeatGroup(PageContext& cx) {
  TagValues& tag = cx.tag;
  const char* opening = cx.page.header.pageStructuredAccessFlag
                            ? "Structured Access not allowed for"
                        : tag.wvStartToken.empty() ? "no \"WvStart\" keyword for"
                        : tag.wvLimitToken.empty() ? "no \"WvLimit\" keyword for"
                                                   : nullptr;
  if (opening != nullptr) return Refuse(cx.run, opening, kRepeatGroupTag);
  RETURN_IF_FAILED(OpenGroupLevel(cx, false, kRepeatGroupTag));
  SavedItems& saved = cx.page.CurrentItemList().fSavedItems;
  saved.fStartToken = tag.wvStartToken;
  saved.fLimitToken = tag.wvLimitToken;
  saved.fIncrementToken = tag.wvIncrementToken;
  return FinishGroupOpening(cx, eItemListType_RepeatGroup);
}

Result ProcessWvRepeatGroupDynamic(PageContext& cx) {
  return ProcessFunctionRepeatGroup(cx, eItemListType_RepeatGroupDynamic, kRepeatGroupDynamicTag);
}

Result ProcessWvRepeatGroupWhile(PageContext& cx) {
  return ProcessFunctionRepeatGroup(cx, eItemListType_RepeatGroupWhile, kRepeatGroupWhileTag);
}

Result ProcessWvRepeatGroupStructured(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const char* opening = !page.header.pageStructuredAccessFlag ? "Must be Structured Access for"
                        : tag.nameToken.empty()               ? "no \"NAME\" keyword for"
                        : tag.wvMaxItemsToken.empty()         ? "no \"WvMaxItems\" keyword for"
                                                              : nullptr;
  if (opening != nullptr) return Refuse(run, opening, kRepeatGroupStructuredTag);
  // NAME names the group's count field and its repeat function, so it must
  // be a C name, as the names of the page's other fields are made.
  const std::string written = tag.nameToken;
  RETURN_IF_FAILED(CreateVariableName(run, written, tag.nameToken));
  RETURN_IF_FAILED(OpenGroupLevel(cx, true, kRepeatGroupStructuredTag));
  ItemListInfo& level = page.CurrentItemList();
  RepeatGroupInfo& group =
      page.repeatGroupInfoPtr[static_cast<std::size_t>(level.fRepeatGroupInfoIndex)];
  const std::string& name = group.fSavedNameToken;
  level.fSavedItems.fFunctionPtrToken = "WvRepeatGroup_" + name;
  // Groups of one NAME share its count field and repeat function, which are
  // written for the first of them; they must then agree on the count's limit.
  for (int i = 0; i < level.fRepeatGroupInfoIndex; ++i) {
    const RepeatGroupInfo& earlier = page.repeatGroupInfoPtr[static_cast<std::size_t>(i)];
    if (!earlier.fRepeatGroupStructuredFlag || earlier.fSavedNameToken != name) continue;
    if (earlier.fMaxItemsToken != group.fMaxItemsToken) {
      PrintLineErr(run, 1,
                   "the repeat group \"%s\" was opened on line %d with another \"WvMaxItems\"\n",
                   name.c_str(), earlier.fLineNumber);
      return Result::Failed;
    }
    group.fRepeatGroupStructuredFlag = false;
    return FinishGroupOpening(cx, eItemListType_RepeatGroupStructured);
  }
  // The count of repetitions, set by the page's fetch routine; the group's
  // repeat function reads it.
  OutputFile* var = run.VarFile();
  Fputc('\t', var);
  WriteOneOfCTypeTypeList(var, eVarCType_Signed16, false, true);
  Fprintf(var, "f%s;\n", name.c_str());
  return FinishGroupOpening(cx, eItemListType_RepeatGroupStructured);
}

Result ProcessWvDynamicDisplay(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const bool structuredFlag = page.header.pageStructuredAccessFlag;
  const char* opening = tag.wvGetPtrToken.empty() && !structuredFlag ? "no \"WvGetPtr"
                        : tag.wvItemCountToken.empty()               ? "no \"WvItemCount"
                                                                     : nullptr;
  if (opening != nullptr)
    return Refuse(run, opening, "\" keyword for \"<!-- WvDynamicDisplay -->\" tag\n");
  if (structuredFlag) {
    // The value is a field of the page's structure, read through its
    // generated get function; it belongs to the levels around the display.
    ++page.dynamicDisplayItemCount;
    if (tag.nameToken.empty())
      tag.nameToken = "Dynamic_" + std::to_string(page.dynamicDisplayItemCount);
    tag.getType = eVarWvType_Complex;
    RETURN_IF_FAILED(AddItemToVarsLists(run, page, tag, eWvItemType_LastItemInList, kPageListBit));
  }
  RETURN_IF_FAILED(OpenGroupLevel(cx, false, kDynamicDisplayTag));
  SavedItems& saved = page.CurrentItemList().fSavedItems;
  saved.fGetType = tag.getType;
  saved.fGetPtrToken = tag.wvGetPtrToken;
  saved.fItemCountToken = tag.wvItemCountToken;
  return FinishGroupOpening(cx, eItemListType_DynamicDisplay);
}

Result ProcessWvLastItemInGroup(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const eItemListType listType = page.currentItemListType;
  if (listType == eItemListType_Page) {
    PrintLineErr(run, 1, "not in a group at \"<!-- WvLastItemInGroup -- >\" tag\n");
    return Result::Failed;
  }
  ItemListInfo& level = page.CurrentItemList();
  OutputFile* out = run.PageFile();
  // The forms' objects are defined only at the page's end, after this array.
  for (int i = 0; i < page.currentListItemNumber; ++i) {
    const ItemInfo& entry = level.fItemInfoPtr[static_cast<std::size_t>(i)];
    if (entry.fItemType != eWvItemType_FormHeader) continue;
    Fputs("extern wvObjectDescription ", out);
    WriteFormIdentifier(run, entry);
    Fputs(";\n", out);
  }
  page.forceStaticFlag = level.fForceStaticFlag;
  // An item group's items array is the group item itself.
  const std::string& arrayName =
      listType == eItemListType_Group ? level.fIdentifierToken : level.fItemsIdentifierToken;
  Fprintf(out, "%swvItem %s[] = { \n", page.forceStaticFlag ? "static " : "", arrayName.c_str());
  WriteItemList(run, page.currentListItemNumber, level.fItemInfoPtr);
  Fputs("\t{ eWvItemType_LastItemInList } \n};\n\n", out);
  // The group's own NAME is in force for its record and named indirect item.
  tag.nameToken = page.repeatGroupInfoPtr[static_cast<std::size_t>(level.fRepeatGroupInfoIndex)]
                      .fSavedNameToken;
  // A group closed at level 1 stands in the page's own list.
  if (page.currentItemListIndex == 1) page.atTopItemListFlag = true;
  RETURN_IF_FAILED(WriteGroupRecord(cx, listType));
  PopItemList(cx);
  return Result::Ok;
}

}  // namespace tagsmith
