/*
 * Builds up the run-wide list of items that the server looks up by name, entering at most one item
 * per call.
 */
#include "tags/soft_page_items.h"

#include "common/diagnostics.h"

namespace tagsmith {

Result AddItemToSoftPageList(PageContext& cx, const ItemInfo& theItemInfo) {
  Run& run = cx.run;
  const Page& page = cx.page;
  if (!page.variableAccessStructuresFlag &&
      (!page.header.pageSoftPageFlag || cx.tag.nameToken.empty()))
    return Result::Ok;
  std::vector<SoftPageItem>& items = run.collected.softPageItemsPtr;
  if (items.size() >= MaxSoftPageItems(run.settings)) {
    PrintLineErr(run, 1,
                 "too many items in soft pages  -- try increasing the buffer size multiplier "
                 "(\"BufferSizeMultiplier\")\n");
    return Result::Failed;
  }
  // Only variable-access files get here without a name; soft pages have returned Ok above.
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword for tag\n");
    return Result::Failed;
  }
  // An item with number 4 and no identifier of its own gets the default one built from 5.
  items.push_back({theItemInfo.fIdentifierPtr.empty()
                       ? BuildDefaultItemIdentifier(run, theItemInfo.fItemNumber + 1)
                       : theItemInfo.fIdentifierPtr,
                   static_cast<unsigned char>(theItemInfo.fItemType)});
  return Result::Ok;
}

}  // namespace tagsmith
