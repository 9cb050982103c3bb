// Tags that act on the page as a whole or on how the source around them is
// read: the page header, sample regions, files and items used by identifier.
// Their handlers are declared with all others in tags/handlers.h.
#pragma once

#include "model/items.h"

namespace tagsmith {

// The item types of form elements: an item used by identifier with one of
// them also joins the current form.
bool IsFormItemType(eWvItemType theItemType);

}  // namespace tagsmith
