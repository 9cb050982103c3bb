// The program: settings, the input name, its resolution into source files,
// the per-file loop and the closing work of a run.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "common/file_types.h"
#include "common/platform.h"
#include "common/run.h"
#include "driver/convert_ahead.h"
#include "text/flash_size.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// The flash a run's pages take: each page's counts in the order of the run,
// and the user dictionary's table.
struct FlashReport {
  std::vector<PageFlashSize> pages;
  DictionaryTableSize dictionary;
};

// How the program goes about its work, beyond what the settings say.
struct RunOptions {
  // Threads that convert the files of a list ahead of their turn; 0 or 1:
  // every file is converted in turn. The output is the same either way.
  int jobs = 1;
  MessageStyle messages;
  // Called by each thread about to convert files (the program's own and the
  // workers), to make its working memory ready; none: nothing is done.
  void (*prepareThread)() = nullptr;
  // When given, the run counts the flash its pages take and, when it
  // succeeds, leaves the counts here.
  FlashReport* flashReport = nullptr;
};

// The whole program over a platform; `args` excludes the program name.
// Returns the exit status.
int Main(Platform& platform, const std::vector<std::string>& args, const RunOptions& options = {});

class Driver {
 public:
  // With a ConvertAhead, the files of batch lists and directory scans are
  // converted ahead where the settings allow.
  explicit Driver(Run& run, ConvertAhead* ahead = nullptr);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Result ProcessFileName(std::string thePathNamePtr);
  // Closing work after the input has been processed: the final close and,
  // after a successful batch run, the master object list.
  Result FinishRun(bool failed);

  UserDictionary& Dictionary() { return userDictionary_; }

 private:
  Result FindFile(std::string& thePathNamePtr, std::unique_ptr<InputFile>& theBatchFilePtr);
  Result ScanDirectory(const std::string& pattern);
  Result TryMatchingFileTypes(const FileType* table, bool raw, const std::string& name,
                              const std::string& extension, const std::string& destination,
                              bool& found);
  Result TryOpeningFileTypes(const FileType* table, bool raw, const std::string& name,
                             const std::string& destination, bool& found);
  Result ConvertOpenedSource(const FileType& type, bool raw, const std::string& name,
                             const std::string& destination, const std::string& tableSuffix);
  void WritePathMessages(const std::string& name, bool box);
  // The smallest buffer size multiplier above the run's at which the source
  // `name` converts without running out of room, found by converting it
  // again where nothing is written; 0 when none up to the limit does.
  int SmallestMultiplierWithRoom(const std::string& name);

  // A list of names in hand (a batch file's lines, a directory's entries),
  // with the conversions queued ahead for the single source files among
  // them; ProcessListed takes the names in order.
  struct ListedNames {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<AheadJob>> jobs;
    std::size_t queued = 0;  // names considered for queueing so far
  };
  Result ProcessListed(ListedNames& list, std::size_t index);
  // Queues the source files among the names after `index`, as far as the
  // look-ahead reaches and the dictionary allows.
  void QueueAhead(ListedNames& list, std::size_t index);
  // A page converted in turn has looked for the dictionary: the files after
  // it in its list may be queued at once rather than when it is done.
  void DictionaryLookedFor();
  // Replays a conversion done ahead, unless it no longer fits the run; true
  // when it did.
  bool ReplayAhead(AheadJob& job);

  Run& run_;
  ConvertAhead* ahead_ = nullptr;
  int batchNestingLevel_ = 0;  // batch files open around the current name
  int scanNestingLevel_ = 0;   // directory scans around the current name
  // The directories the current scan has entered, by their identity.
  std::unordered_set<std::string> scannedDirectories_;
  // Read on the first page of the run and kept for all later pages.
  UserDictionary userDictionary_;
  // A copy of it for conversions ahead, made once it is loaded.
  std::shared_ptr<const UserDictionary> dictionaryForAhead_;
  // A page has been converted in turn, so the dictionary has been read if
  // there is one to keep: until then pages are not converted ahead, since
  // each would read the dictionary for itself and then not fit the run.
  bool dictionaryLookedForFlag_ = false;
  // The list whose name at inTurnIndex_ is being converted in turn.
  ListedNames* inTurnList_ = nullptr;
  std::size_t inTurnIndex_ = 0;
  // A driver that only tries whether a source fits a larger multiplier
  // names no multiplier itself.
  bool tryingMultiplierFlag_ = false;
  // Directory part, base name and extension of the name being resolved.
  std::string directoryPart_, baseName_, extensionAsWritten_;
};

}  // namespace tagsmith
