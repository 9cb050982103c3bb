// What this version does not convert yet: tags whose handlers are missing
// refuse the page clearly instead of passing into the page text, and the
// shared steps of the tag families do what needs no missing part and refuse
// the rest.
#include <string>

#include "common/diagnostics.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

Result ProcessTagNotHandled(PageContext& cx) {
  PrintLineErr(cx.run, 1, "tag <!-- %s --> is not handled by this version\n",
               std::string(cx.tokenizer.StringBuffer()).c_str());
  return Result::Failed;
}

Result ProcessHtmlFormTagNotHandled(PageContext& cx) {
  PrintLineErr(cx.run, 1, "the HTML form tag %s is not handled by this version\n",
               std::string(cx.tokenizer.StringBuffer()).c_str());
  return Result::Failed;
}

Result AddItemToFormList(PageContext& cx, eWvItemType theItemType) {
  const Page& page = cx.page;
  const bool formListFlag = !cx.tag.wvIndependentFlag && !(page.variableAccessStructuresFlag &&
                                                           theItemType != eWvItemType_FormImageMap);
  if (formListFlag && !page.inFormFlag) {
    PrintLineErr(cx.run, 1, "a form element was detected, but not within a Form\n");
    return Result::Failed;
  }
  if (formListFlag) {
    PrintLineErr(cx.run, 1, "form items are not handled by this version\n");
    return Result::Failed;
  }
  if (theItemType == eWvItemType_FormImageMap) return Result::Ok;
  // The soft page item list: only named items of soft pages, and every item
  // of a variable access file, which then needs a name.
  if (!page.variableAccessStructuresFlag &&
      !(page.header.pageSoftPageFlag && !cx.tag.nameToken.empty())) {
    return Result::Ok;
  }
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"NAME\" keyword for tag\n");
    return Result::Failed;
  }
  PrintLineErr(cx.run, 1, "items found by name (\"%s\") are not handled by this version\n",
               cx.tag.nameToken.c_str());
  return Result::Failed;
}

}  // namespace tagsmith
