// Display tags: live values and server-supplied texts in a page. Each tag
// becomes an item of the current item list whose record is written into the
// page file where the tag stands; a NAME also gives it a named indirect item
// by which run-time loaded pages find it.
#pragma once

#include <string>

#include "common/result.h"
#include "model/items.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

// The handlers are declared with all others in tags/handlers.h, and so are
// CreateNamedIndirect and CreateNamedIndirectAndId, which this family owns.

// TEXT as a text item of its own, named by the identifier, whose list entry
// carries theItemType; theTagNamePtr names the tag in messages.
Result ProcessHiddenStaticText(PageContext& cx, eWvItemType theItemType, const char* theTagNamePtr);

}  // namespace tagsmith
