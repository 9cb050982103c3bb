// The soft page form file: the named items that the run's soft pages and
// variable access files collected, in one item list of one form object that
// the server searches when a soft page is submitted.
#pragma once

#include "common/result.h"
#include "common/run.h"

namespace tagsmith {

// Writes "WvSpForm.c" in the current directory from the run's soft page item
// list, then empties the list. Fails when the file cannot be created or a
// source of the run wrote a file of that name.
Result WriteSoftPageFormFile(Run& run);

}  // namespace tagsmith
