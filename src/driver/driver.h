// The program: settings, the input name, its resolution into source files,
// the per-file loop and the closing work of a run.
#pragma once

#include <string>
#include <vector>

#include "common/file_types.h"
#include "common/platform.h"
#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// The whole program over a platform; `args` excludes the program name.
// Returns the exit status.
int Main(Platform& platform, const std::vector<std::string>& args);

class Driver {
 public:
  explicit Driver(Run& run) : run_(run) {}

  [[nodiscard]] bool ProcessFileName(std::string thePathNamePtr);
  // Closing work after the input has been processed: the final close and,
  // after a successful batch run, the master object list. True on failure.
  [[nodiscard]] bool FinishRun(bool failed);

 private:
  [[nodiscard]] bool FindFile(std::string& thePathNamePtr, std::unique_ptr<InputFile>& theBatchFilePtr);
  [[nodiscard]] bool ScanDirectory(const std::string& pattern);
  [[nodiscard]] bool TryMatchingFileTypes(const FileType* table, bool raw, const std::string& name,
                                          const std::string& extension, const std::string& destination,
                                          bool& found);
  [[nodiscard]] bool TryOpeningFileTypes(const FileType* table, bool raw, const std::string& name,
                                         const std::string& destination, bool& found);
  [[nodiscard]] bool ConvertOpenedSource(const FileType& type, bool raw, const std::string& name,
                                         const std::string& destination, const std::string& tableSuffix);
  void WritePathMessages(const std::string& name, bool box);

  Run& run_;
  int batchNestingLevel_ = 0;  // batch files open around the current name
  // Read on the first page of the run and kept for all later pages.
  UserDictionary userDictionary_;
  // Directory part, base name and extension of the name being resolved.
  std::string directoryPart_, baseName_, extensionAsWritten_;
};

}  // namespace tagsmith
