// The processing function of a form or page: the declaration that its object
// extension needs, and a sample definition in the variables file.
#pragma once

#include <string>

#include "common/result.h"
#include "common/run.h"
#include "model/page.h"

namespace tagsmith {

// Nothing for an empty name. Otherwise the page file gets the prototype; when
// stubs are written the variables file gets the prototype and a sample
// definition, which on a structured access page stops after the line that
// declares the data pointer (the structured access writer adds the body).
void WriteProcessFunctionExtern(Run& run, const std::string& theFunctionNamePtr,
                                bool theWriteStubsFlag, bool theStructuredFlag);
// The same with the page's output situation; a function that the page
// declared before is defined only once, and one declared in another way is
// refused (see note [declared once]).
Result WriteProcessFunctionExtern(Run& run, Page& page, const std::string& theFunctionNamePtr);

}  // namespace tagsmith
