#include "tags/page_tags.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "common/output_files.h"
#include "common/text.h"
#include "cwriter/item_writers.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

namespace {

constexpr eWvItemType kFormTypes[] = {
    eWvItemType_FormAsciiText,
    eWvItemType_FormCheckbox,
    eWvItemType_FormCheckboxDyn,
    eWvItemType_FormFile,
    eWvItemType_FormFixedMultiSelect,
    eWvItemType_FormFixedSingleSelect,
    eWvItemType_FormHiddenText,
    eWvItemType_FormImage,
    eWvItemType_FormImageMap,
    eWvItemType_FormPasswordText,
    eWvItemType_FormRadioGroupDyn,
    eWvItemType_FormRadioButton,
    eWvItemType_FormReset,
    eWvItemType_FormSubmit,
    eWvItemType_FormTextArea,
    eWvItemType_FormVariableMultiSelect,
    eWvItemType_FormVariableSingleSelect,
};

// The page header's redirection keywords, checked in this order; the first
// rule broken names the keywords.
const char* BrokenRedirectionRule(const TagValues& tag) {
  // The refresh time counts as given unless it is the text "0".
  const bool refreshTimeSetFlag = !tag.wvRefreshTimeToken.empty() && tag.wvRefreshTimeToken != "0";
  if (tag.wvRedirectPageFlag) {
    if (tag.wvNextPagePtrToken.empty()) return "an \"WvRedirectPage\" keyword, but no \"WvNextPage";
    if (!tag.wvRefreshPageToken.empty())
      return "an \"WvRedirectPage\" keyword, but an \"WvRefreshPage";
    if (refreshTimeSetFlag) return "an \"WvRedirectPage\" keyword, but an \"WvRefreshTime";
    if (tag.wvServerPushFlag) return "an \"WvRedirectPage\" keyword, but an \"WvServerPush";
    return nullptr;
  }
  if (!tag.wvRefreshPageToken.empty() && !refreshTimeSetFlag) {
    return "an \"WvRefreshPage\" keyword, but no \"WvRefreshTime";
  }
  if (!tag.wvNextPagePtrToken.empty()) return "no \"WvRedirectPage\" keyword, but an \"WvNextPage";
  return nullptr;
}

// INCLUDE names header files separated by blanks, tabs or commas.
void WriteIncludeLines(Run& run, std::string_view theIncludeToken) {
  OutputFile* out = run.PageFile();
  constexpr std::string_view kSeparators = " \t,";
  std::size_t start = 0;
  while ((start = theIncludeToken.find_first_not_of(kSeparators, start)) !=
         std::string_view::npos) {
    std::size_t end = theIncludeToken.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = theIncludeToken.size();
    const std::string_view name = theIncludeToken.substr(start, end - start);
    Fprintf(out, "#include %.*s\n", static_cast<int>(name.size()), name.data());
    start = end;
  }
  Fputc('\n', out);
}

bool HasExternDeclaration(eWvItemType theItemType) {
  for (const OneOfEntry* entry = kWvItemTypeExternWriteOneList; entry->fStringPtr != nullptr;
       ++entry) {
    if (entry->fCode == theItemType) return true;
  }
  return false;
}

// The ITEMTYPE value that names an item type, as a page writes it.
std::string ItemTypeValueName(eWvItemType theItemType) {
  for (const OneOfEntry* entry = kWvItemTypeWriteOneList; entry->fStringPtr != nullptr; ++entry) {
    if (entry->fCode == theItemType)
      return UpperCased(entry->fStringPtr + std::strlen("eWvItemType_"));
  }
  return std::to_string(theItemType);
}

// The header's identifier names the page's object from here on: in the
// run's object name list (in the place the page's name took), in a
// declaration for the uses written before the object (form and image map
// defaults), and in the object description itself.
Result NamePageObject(PageContext& cx, const std::string& theIdentifier) {
  Run& run = cx.run;
  Page& page = cx.page;
  const std::string defaultName = "Pg" + run.source.pageNameBuffer;
  if (theIdentifier.empty() || theIdentifier == defaultName) return Result::Ok;
  // What was written cannot be renamed; the firmware would not link.
  if (page.defaultObjectNameUsedFlag) {
    PrintLineErr(run, 1,
                 "the \"<!-- WvPageHeader -->\" tag names the page \"%s\" after an image map "
                 "named it \"%s\" -- move the tag above the image map\n",
                 theIdentifier.c_str(), defaultName.c_str());
    return Result::Failed;
  }
  if (page.objectNameIndex)
    RETURN_IF_FAILED(RenameObjectName(run, *page.objectNameIndex, theIdentifier));
  Fprintf(run.PageFile(), "extern %swvObjectDescription %s;\n\n",
          run.settings.leadInObjectStringPtr.c_str(), theIdentifier.c_str());
  return Result::Ok;
}

}  // namespace

bool IsFormItemType(eWvItemType theItemType) {
  for (eWvItemType type : kFormTypes) {
    if (type == theItemType) return true;
  }
  return false;
}

Result ProcessWvPageHeader(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  const TagValues& tag = cx.tag;
  if (page.header.pageHeaderDetectedFlag) {
    PrintLineErr(run, 1, "more than one \"<!-- WvPageHeader -->\" tag was detected\n");
    return Result::Failed;
  }
  if (const char* rule = BrokenRedirectionRule(tag)) {
    PrintLineErr(run, 1, "%s", rule);
    PrintErr(run, "\" keyword was found for \"<!-- WvPageHeader -->\" tag\n");
    return Result::Failed;
  }
  // A structured access page gets a generated process function.
  if (tag.wvStructuredAccessFlag && !tag.wvFunctionPtrToken.empty()) {
    PrintLineErr(run, 1,
                 "both \"WvFunctionPtr\" and \"WvStructuredAccess\" keywords detected in a \"<!-- "
                 "WvPageHeader "
                 "-->\" tag\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(NamePageObject(cx, tag.wvIdentifierToken));

  page.header.pageHeaderDetectedFlag = true;
  page.header.pageNextPagePtrToken = tag.wvNextPagePtrToken;
  page.header.pageRefreshPageToken = tag.wvRefreshPageToken;
  page.header.pageFunctionPtrToken = tag.wvFunctionPtrToken;
  page.header.pageIdentifierToken = tag.wvIdentifierToken;
  if (!tag.wvUrlToken.empty()) page.header.pageFullUrlToken = tag.wvUrlToken;
  page.header.pageAccess = tag.wvAccess;
  page.header.pageAggregateFlag = tag.wvAggregateFlag;
  page.header.pageDebugFlowFlag = tag.wvDebugFlowFlag;
  page.header.pageDispositionFlag = tag.wvDispositionFlag;
  page.header.pageObjectType = static_cast<eWvObjectType>(tag.wvObjectType);
  page.header.pageRedirectPageFlag = tag.wvRedirectPageFlag;
  page.header.pageServerPushFlag = tag.wvServerPushFlag;
  page.header.pageSoftPageFlag = tag.wvSoftPageFlag;
  page.header.pageStructuredAccessFlag = tag.wvStructuredAccessFlag;
  if (!tag.wvIncludeToken.empty()) WriteIncludeLines(run, tag.wvIncludeToken);
  if (page.header.pageStructuredAccessFlag) {
    // The page's variables live in a structure, opened here, instead of
    // behind access functions.
    page.writeStubsFlag = false;
    Fputs("typedef struct {\n", run.VarFile());
  }
  page.header.pageRefreshTimeToken = tag.wvRefreshTimeToken;
  return Result::Ok;
}

Result ProcessWvEnd(PageContext& cx) {
  Page& page = cx.page;
  page.wvParseLevel = 1;
  if (page.currentParseMode == eParseMode_Raw) page.currentParseMode = eParseMode_NormalHtml;
  page.ignoreHtmlFlag = false;
  return Result::Ok;
}

Result ProcessWvSample(PageContext& cx) {
  cx.page.ignoreHtmlFlag = true;
  return Result::Ok;
}

Result ProcessWvFile(PageContext& cx) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  if (tag.wvFileNameToken.empty()) {
    PrintLineErr(run, 1, "no \"WvFileName\" keyword for \"<!-- WvFile -->\" tag\n");
    return Result::Failed;
  }
  // The item holds the file's name; the server inserts the file here.
  StartItem(run, cx.page, tag, "char", tag.wvIdentifierToken, true);
  Fprintf(run.PageFile(), "\n\t\"%s\";\n\n", CStringValue(tag.wvFileNameToken).c_str());
  return CreateNamedIndirectAndId(cx, eWvItemType_File);
}

Result ProcessWvUseIdentifier(PageContext& cx) {
  Run& run = cx.run;
  const TagValues& tag = cx.tag;
  const char* missing = tag.wvIdentifierToken.empty() ? "no \"WvIdentifier"
                        : tag.wvItemType == 0         ? "no \"WvItemType"
                                                      : nullptr;
  if (missing != nullptr) {
    PrintLineErr(run, 1, "%s", missing);
    PrintErr(run, "\" keyword for \"<!-- WvUseIdentifier -->\" tag\n");
    return Result::Failed;
  }
  const auto itemType = static_cast<eWvItemType>(tag.wvItemType);
  // An SNMP display and a host name have no record type of their own to
  // declare the item with.
  if (!HasExternDeclaration(itemType)) {
    PrintLineErr(
        run, 1,
        "an item of type \"%s\" cannot be used by identifier in \"<!-- WvUseIdentifier -->\" tag\n",
        ItemTypeValueName(itemType).c_str());
    return Result::Failed;
  }
  WriteWvItemTypeExtern(run, tag, itemType, true);
  cx.page.CurrentEntry().fItemType = itemType;
  if (IsFormItemType(itemType)) return AddItemToFormList(cx, itemType);
  return Result::Ok;
}

Result ProcessWvUseId(PageContext& cx) { return ProcessWvUseIdentifier(cx); }

}  // namespace tagsmith
