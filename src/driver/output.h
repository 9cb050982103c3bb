// Names and lifecycle of the output files of one source file, and the run's
// master object list.
#pragma once

#include <string>
#include <vector>

#include "common/run.h"

namespace tagsmith {

inline constexpr const char* kMasterObjectListFileName = "WvPages.c";
inline constexpr const char* kSoftPageFormFileName = "WvSpForm.c";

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
std::string FormDestinationFileName(const Settings& settings, const std::string& sourceName,
                                    bool hasExtension);

// The files that OpenDestinationFiles would create for a source, as things
// stand, followed by the source's error file, which it may create.
std::vector<std::string> SourceOutputFiles(const Run& run, bool variablesFileFlag,
                                           const std::string& theDestinationFileNamePtr);
// Who writes the file (by its lexically normal path) in this run: the source it was claimed for,
// the user dictionary or the master object list; empty when no one does.
std::string OutputFileWriter(const Run& run, const std::string& path);
// Claims a source's output files before any of them is opened; fails with a
// message naming both when one of them belongs to an earlier source of the
// run, or to the run's own files.
Result ClaimOutputFiles(Run& run, const std::vector<std::string>& paths, const std::string& source);

Result OpenDestinationFiles(Run& run, bool variablesFileFlag, bool headerFlag,
                            const std::string& theDestinationFileNamePtr);
void CloseDestinationFiles(Run& run, bool finalFlag);
void WriteBox(Run& run, const std::string& theMessagePtr);
// "WvPages.c"; fails when it cannot be created.
Result WriteMasterObjectList(Run& run);

}  // namespace tagsmith
