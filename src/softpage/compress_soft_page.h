// Soft pages: a page compressed into a run-time loaded ".htc" file.
#pragma once

#include <string>

#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {

[[nodiscard]] bool CompressSoftPageFile(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr);

}  // namespace tagsmith
