// Selection lists. A fixed list (the HTML "<SELECT" tag and the single and
// multi select tags) is written as a chain of records: the select record,
// which points to its first option, then one record per option, each
// pointing to the next and the last to nothing. Its options come from HTML
// "<OPTION" tags or from the option tags, and the list ends at "</SELECT>",
// at WvEndSelect, or at any token that cannot stand inside a list. A
// variable list (the variable and var-value select tags) is one record whose
// options the device supplies at run time.
#pragma once

#include "common/result.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

// The handlers are declared with all others in tags/handlers.h.

// Writes the record that waits for what follows it: the select record when
// no record of the list is written yet, else the pending option's record,
// pointing to the option just read, or to nothing when theEndFlag says the
// list ends here. theHasQuotesFlag tells whether the option just read brings
// its value text in quotes. The page driver calls it with theEndFlag set
// when a token ends the list.
Result ProcessPreviousSelectItem(PageContext& cx, bool theEndFlag, bool theHasQuotesFlag);

}  // namespace tagsmith
