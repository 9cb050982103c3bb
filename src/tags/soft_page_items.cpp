#include "tags/soft_page_items.h"

#include "common/diagnostics.h"

namespace tagsmith {

Result AddItemToSoftPageList(PageContext& cx, const ItemInfo& /*theItemInfo*/) {
  const Page& page = cx.page;
  if (!page.variableAccessStructuresFlag &&
      (!page.header.pageSoftPageFlag || cx.tag.nameToken.empty()))
    return Result::Ok;
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"NAME\" keyword for tag\n");
    return Result::Failed;
  }
  // The list is written into the soft page form file, which this version
  // does not write yet: refuse rather than lose the item.
  PrintLineErr(cx.run, 1, "items found by name (\"%s\") are not handled by this version\n",
               cx.tag.nameToken.c_str());
  return Result::Failed;
}

}  // namespace tagsmith
