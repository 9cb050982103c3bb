// Raw objects (images, applets, sounds, other bytes): the file's bytes as
// data-length-encoded byte arrays, an items table and an object description.
#pragma once

#include "common/file_types.h"
#include "common/run.h"

namespace tagsmith {

// Converts run.source.sourceFilePtr into the page file.
Result ConvertRawFile(Run& run, const FileType& type);

}  // namespace tagsmith
