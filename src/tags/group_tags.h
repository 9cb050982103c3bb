// Groups: the items between a group tag and WvLastItemInGroup gather in a
// list of their own, one nesting level deeper, and the group takes a single
// place in the enclosing list. The handlers are declared in tags/handlers.h.
//
// note [group numbering]: a group with a body is item n (n being the
// page-wide item number when its tag is read), so its default name is that of
// number n + 1 and its first inner item is n + 1; its record is written at
// WvLastItemInGroup, after the inner items, and its named indirect item takes
// the number current then. A group that names an array elsewhere (GROUPPTR)
// has no body: its record is written with its tag, as item n, and its named
// indirect item is n + 1.
#pragma once

#include "common/result.h"

namespace tagsmith {

struct PageContext;

// Opens a level below the current one for the group whose tag is being
// handled, taking the page's next repeat group record; theStructuredFlag
// marks a structured repeat group. The group's own entry in the enclosing
// list is accounted for here, unless it has no body. Reports too deep a
// nesting, too many groups on the page and a full enclosing list.
Result PushItemList(PageContext& cx, bool theStructuredFlag);

// Closes the current level: the enclosing list continues after the group's
// entry.
void PopItemList(PageContext& cx);

}  // namespace tagsmith
