// The tables through which the server finds a page and its forms, written to
// the page file when the page has been read to its end: for each form an
// items array, an object extension and an object description; for the page
// an items array, an optional object extension and its object description.
#pragma once

#include <string>

#include "common/run.h"
#include "model/page.h"

namespace tagsmith {

// The tables of form formsInfo[theFormIndex], named with its number
// theFormIndex + 1. Fills in the form's default URL and next page. Fails only
// when the form's object name cannot be recorded.
Result WriteFormTables(Run& run, Page& page, int theFormIndex);

// The page's tables; theWvDataTypePtr is the data type's C name, for example
// "eWvDataTypeHtml". Fills in the page's default URL and identifier. Fails
// when the page's process function was declared in another way before.
Result WritePageTables(Run& run, Page& page, const std::string& theWvDataTypePtr);

}  // namespace tagsmith
