// The named items of soft pages and variable-access files: a page loaded at
// run time cannot be searched through compiled item lists, so the server
// finds such items by NAME in one list of the run.
#pragma once

#include "common/result.h"
#include "model/items.h"
#include "tags/page_context.h"

namespace tagsmith {

// Enters a named item of a soft page or of a variable-access file (where
// every item at page level needs a NAME) in the run's soft page item list.
// Nothing for other pages or for items without NAME on soft pages.
Result AddItemToSoftPageList(PageContext& cx, const ItemInfo& theItemInfo);

}  // namespace tagsmith
