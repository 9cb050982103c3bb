// Names and lifecycle of the output files of one source file, and the run's
// master object list.
#pragma once

#include <string>

#include "common/run.h"

namespace tagsmith {

// The page URL and page name from the directory part (begins and ends with
// "/"), base name and extension of a source name.
void FormPageUrlAndName(Run& run, const std::string& directoryPart, const std::string& baseName,
                        const std::string& extension);
// For a source found by trying the table suffixes: the suffix joins the URL
// and the name as an extension written in the source name would.
void CompletePageUrlAndName(Run& run, const std::string& suffix);
// Replaces every character outside the generated-name set by "_".
void CreatePageNameBuffer(Run& run);
// The source name, or the destination path and the source's final component,
// with ".c" in place of the source's extension.
std::string FormDestinationFileName(const Settings& settings, const std::string& sourceName, bool hasExtension);

Result OpenDestinationFiles(Run& run, bool variablesFileFlag, bool headerFlag,
                            const std::string& theDestinationFileNamePtr);
void CloseDestinationFiles(Run& run, bool finalFlag);
void WriteBox(Run& run, const std::string& theMessagePtr);
// "WvPages.c"; fails when it cannot be created.
Result WriteMasterObjectList(Run& run);

}  // namespace tagsmith
