/*
 * Writes the C tables of a page and its forms from the state gathered while the page was read.
 * ConvertHtmlFile has the tables of each form written first and those of the page last. Within
 * both routines the order is items, extern declarations, extension, object description, so that
 * each table refers only to names already declared. Both also fill in defaults in the form or page
 * header on the way, and later steps rely on these.
 */
#include "html/page_tables.h"

#include "common/c_escape.h"
#include "common/output_files.h"
#include "cwriter/item_writers.h"
#include "cwriter/process_function.h"
#include "cwriter/structured_access.h"
#include "model/items.h"

namespace tagsmith {

namespace {

// With a lead-in text the object types carry a qualifier, so references to
// items and extensions are cast to the plain pointer types.
const char* ItemCast(const Run& run) {
  return run.settings.leadInObjectStringPtr.empty() ? "" : "(wvItemPtr) ";
}

const char* ExtensionCast(const Run& run) {
  return run.settings.leadInObjectStringPtr.empty() ? "" : "(wvObjectExtensionPtr) ";
}

// The pointer returned for a name points into the string passed in, so it is valid only while that
// string lives unchanged.
const char* FunctionOrNull(const std::string& theFunctionPtrToken) {
  return theFunctionPtrToken.empty() ? "(wvProcessDataFuncPtr) 0" : theFunctionPtrToken.c_str();
}

// Tells whether any extension field would differ from its default; if none does, the object
// description gets a null pointer instead. A refresh time of "0" counts as no refresh time.
bool PageHasExtension(const Page& page) {
  return !page.header.pageFunctionPtrToken.empty() || !page.header.pageNextPagePtrToken.empty() ||
         !page.header.pageRefreshPageToken.empty() ||
         (!page.header.pageRefreshTimeToken.empty() && page.header.pageRefreshTimeToken != "0") ||
         page.header.pageAggregateFlag || page.header.pageDebugFlowFlag ||
         page.header.pageDispositionFlag || page.header.pageServerPushFlag;
}

// Joins the set flags into a C expression: server push and aggregate together give
// "kWvObjFlag_ServerPush | kWvObjFlag_Aggregate". With no flag set, the name for none stands in,
// so the field is never left empty.
std::string PageObjectFlags(const Page& page) {
  std::string flags;
  auto add = [&flags](bool set, const char* flag) {
    if (!set) return;
    if (!flags.empty()) flags += " | ";
    flags += flag;
  };
  add(page.header.pageServerPushFlag, "kWvObjFlag_ServerPush");
  add(page.header.pageDispositionFlag, "kWvObjFlag_Disposition");
  add(page.header.pageDebugFlowFlag, "kWvObjFlag_DebugFlow");
  add(page.header.pageAggregateFlag, "kWvObjFlag_Aggregate");
  return flags.empty() ? "kWvObjFlags_None" : flags;
}

}  // namespace

Result WriteFormTables(Run& run, Page& page, int theFormIndex) {
  OutputFile* out = run.PageFile();
  const char* leadIn = run.settings.leadInObjectStringPtr.c_str();
  const char* pageName = run.source.pageNameBuffer.c_str();
  const int n = theFormIndex + 1;
  FormInfo& form = page.formsInfo[theFormIndex];

  // The array's name is spelled out here, but the object description refers to it as the object
  // name plus "_Items". CreateFormObjectIdentifier must therefore yield the same "Pg", page name,
  // "_Form_" and number.
  Fcat(out, "\n\nstatic ", leadIn, "wvItem Pg", pageName, "_Form_", n, "_Items[] = { \n");
  // The first form of a page named Index gets the default URL "/Forms/Index_1".
  if (form.fActionToken.empty())
    form.fActionToken = "/Forms/" + run.source.pageNameBuffer + "_" + std::to_string(n);
  const std::string objectName = CreateFormObjectIdentifier(run, n);
  RETURN_IF_FAILED(StoreObjectName(run, objectName));
  // The store routine of a structured access page's form becomes its process
  // function.
  if (page.access.writeStructuredAccessFlag) WriteFormVarStoreFunction(run, page, form, objectName);
  // The count covers only the form's real items, not the unused rest of the preallocated list; the
  // end marker is written separately.
  WriteItemList(run, form.fItemsInForm, form.fFormItemsPtr);
  Fputs("\t{ eWvItemType_LastItemInList } \n};\n\n", out);

  RETURN_IF_FAILED(WriteProcessFunctionExtern(run, page, form.fFunctionPtrToken));
  // Only pages named by the form itself are declared here. The default next page is filled in
  // further down and so gets no declaration at this point.
  WritePageExtern(run, form.fNextPageToken);
  WritePageExtern(run, form.fRefreshPageToken);
  // A script collected from the form tag's own attributes is a text item of
  // this page and needs no declaration.
  page.javaScriptPtrProvidedFlag = !form.fJavaScriptPtrProvidedFlag;
  WriteGivenJavaScriptPtrTokenExtern(run, page, form.fJavaScriptPtrToken);
  // After a submission the server shows the form's own page again.
  if (form.fNextPageToken.empty()) form.fNextPageToken = PageObjectName(run, page);

  const std::string extensionName = objectName + "_ObjectExtension";
  Fcat(out, "static ", leadIn, "wvObjectExtension ", extensionName, " = {\n\t",
       FunctionOrNull(form.fFunctionPtrToken), ",\n");
  WritePageField(run, form.fNextPageToken);
  WritePageField(run, form.fRefreshPageToken);
  // The two halves join into either kWvObjFlag_Direct or kWvObjFlags_None. The comma appears only
  // when the JavaScript field follows.
  Fcat(out, "\t", form.fRefreshTimeToken, ",\n\tkWvObjFlag",
       form.fDirectFlag ? "_Direct" : "s_None", run.settings.useJavaScriptFlag ? "," : "", "\n");
  WriteGivenJavaScriptPtrToken(run, form.fJavaScriptPtrToken);
  // Unlike the items and the extension, the description is not static, so other generated C files
  // can refer to it by name.
  Fcat(out, "};\n\n", leadIn, "wvObjectDescription ", objectName, " = {\n\t\"",
       CStringValue(form.fActionToken), "\",\n\t", ItemCast(run), objectName, "_Items,\n\t",
       ExtensionCast(run), "&", extensionName, ",\n\t(Unsigned32) 0,\n");
  WriteAccess(run, form.fAccess);
  WriteWvDataType(run, form.fWvDataType);
  Fputs("\teWvObjectTypeDynamic\n};\n", out);
  return Result::Ok;
}

Result WritePageTables(Run& run, Page& page, const std::string& theWvDataTypePtr) {
  OutputFile* out = run.PageFile();
  const char* leadIn = run.settings.leadInObjectStringPtr.c_str();
  const std::string& pageName = run.source.pageNameBuffer;

  // The fetch routine of a structured access page becomes its process
  // function, so such a page always has an extension.
  if (page.access.writeStructuredAccessFlag) WriteStructuredAccessPageRoutines(run, page);

  // A redirect page has no content of its own.
  std::string itemsReference = "(wvItemPtr) 0";
  if (!page.header.pageRedirectPageFlag) {
    itemsReference = "Pg" + pageName + "_Items";
    Fcat(out, "\nstatic ", leadIn, "wvItem ", itemsReference, "[] = { \n");
    // At the end of a page level 0 is the current level; its entry count is
    // saved in the level only while a group is open.
    const int count = page.currentItemListIndex == 0 ? page.currentListItemNumber
                                                     : page.itemListInfo[0].fItemNumber;
    // Level 0 holds the items that stand outside any group, and its list is the one the page
    // object points to.
    WriteItemList(run, count, page.itemListInfo[0].fItemInfoPtr);
    Fputs("\t{ eWvItemType_LastItemInList } \n};\n\n\n", out);
  }

  if (page.header.pageFullUrlToken.empty())
    page.header.pageFullUrlToken = CStringText(run.source.pageUrlBuffer);

  // The address sign is kept apart from the name because the default, a null pointer constant,
  // must not have one.
  std::string extensionAddress;
  std::string extensionReference = "(wvObjectExtensionPtr) 0";
  // Tested only after the structured access routines have been written, since they can give the
  // page its process function.
  if (PageHasExtension(page)) {
    RETURN_IF_FAILED(WriteProcessFunctionExtern(run, page, page.header.pageFunctionPtrToken));
    WritePageExtern(run, page.header.pageRefreshPageToken);
    WritePageExtern(run, page.header.pageNextPagePtrToken);
    extensionReference = "Pg" + pageName + "_ObjectExtension";
    extensionAddress = "&";
    Fcat(out, "static ", leadIn, "wvObjectExtension ", extensionReference, " = {\n\t",
         FunctionOrNull(page.header.pageFunctionPtrToken), ",\n");
    WritePageField(run, page.header.pageNextPagePtrToken);
    WritePageField(run, page.header.pageRefreshPageToken);
    Fcat(out, "\t", page.header.pageRefreshTimeToken, ",\n\t", PageObjectFlags(page),
         run.settings.useJavaScriptFlag ? "," : "", "\n");
    // A page has no script of its own in this field, but the extension's layout includes it
    // whenever JavaScript is in use, so a null pointer fills the place.
    if (run.settings.useJavaScriptFlag) Fputs("\t(char *) 0\n", out);
    Fputs("};\n\n", out);
  }

  // Must be set before the description is written, which takes its name from this token.
  page.header.pageIdentifierToken = PageObjectName(run, page);
  Fcat(out, leadIn, "wvObjectDescription ", page.header.pageIdentifierToken, " = {\n\t\"",
       CStringValue(page.header.pageFullUrlToken), "\",\n\t", ItemCast(run), itemsReference,
       ",\n\t", ExtensionCast(run), extensionAddress, extensionReference, ",\n\t(Unsigned32) 0,\n");
  WriteAccess(run, page.header.pageAccess);
  // A redirect page is marked by its own data type, which overrides the one passed in for the
  // file's type.
  Fcat(out, "\t",
       page.header.pageRedirectPageFlag ? "eWvDataTypePageRedirect" : theWvDataTypePtr.c_str(),
       ",\n\teWvObjectType",
       page.header.pageObjectType == eWvObjectTypeStatic ? "Static" : "Dynamic", "\n};\n");
  return Result::Ok;
}

}  // namespace tagsmith
