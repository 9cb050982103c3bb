// Opening generated files with their header comment and closing them with
// their trailer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "common/io.h"
#include "common/run.h"

namespace tagsmith {

// Creates or truncates the file; a text file gets the header comment (and the
// include block when asked). Reports "Can't open %s for writing." and returns
// none on failure.
std::unique_ptr<OutputFile> OpenOutputFile(Run& run, const std::string& theDestinationFileNamePtr,
                                           bool theTextFileFlag, bool includeFlag);
void WriteFileHeader(Run& run, OutputFile* file, bool includeFlag);
// Writes the trailer when asked and closes. A file whose bytes could not all
// be written is reported, and the run is marked as failed.
void CloseDestinationFile(Run& run, std::unique_ptr<OutputFile>& theFilePtr, bool trailerFlag);

}  // namespace tagsmith

namespace tagsmith {

// Adds the name of an object description to the run's list; refuses, with a
// line message, a name beyond the list's 500 for each unit of the buffer
// size multiplier, and a name that an earlier source was given.
Result StoreObjectName(Run& run, const std::string& name);
// Gives the list's entry at the index, which the current source stored,
// another name in the same place; refuses a name that is taken as
// StoreObjectName does.
Result RenameObjectName(Run& run, std::size_t theIndex, const std::string& name);

}  // namespace tagsmith
