// Forms and form elements: the form header and end, the input elements, text
// areas, radio buttons and groups, and the steps that the selection lists and
// image maps share with them: counting forms, naming access functions and
// entering items in the current form's list.
#pragma once

#include "common/result.h"
#include "model/items.h"
#include "model/page.h"
#include "tags/page_context.h"

namespace tagsmith {

// Opens one more form (or server-side image map): refuses the 20th on a page.
Result BumpFormCount(PageContext& cx);
// The new form's record from the values of the tag that opened it.
void FillInFormInfo(PageContext& cx, FormInfo& theFormInfo);

// GETPTR and SETPTR of a form element: on a structured access page fields of
// the page's structure, otherwise made from NAME when not given. An item type
// of 0 (eWvItemType_LastItemInList) stands for the current entry's type.
Result CreateWvGetPtrAndWvSetPtr(PageContext& cx, eWvItemType theItemType);

// The reset routine named by RESETPTR of a list whose choices the device
// clears: declared in the page file and, the first time the page names it,
// listed for the page's end and, with stubs, sampled in the variables file.
// A name declared in another way before is refused.
Result AddResetRoutine(PageContext& cx, eResetType theResetType);

// Declares the script text named by JAVASCRIPTPTR when it is defined outside
// the page, that is when the tag's own attributes did not collect one.
void DeclareWvJavaScriptPtr(PageContext& cx);

}  // namespace tagsmith
