// Soft pages: a page compressed into a run-time loaded ".htc" file.
#pragma once

#include <string>

#include "common/run.h"

namespace tagsmith {

[[nodiscard]] bool CompressSoftPageFile(Run& run, const std::string& theSourceFilePathPtr);

}  // namespace tagsmith
