// The state of one run of the converter, grouped by lifetime. Nothing here is
// process-wide: a test can build a Run over a MemoryPlatform and drive a whole
// conversion in-process.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/chars.h"
#include "common/flash_size.h"
#include "common/io.h"
#include "common/platform.h"
#include "common/result.h"
#include "common/settings.h"

namespace tagsmith {

inline constexpr const char* kVersionString = "4.04";
inline constexpr std::size_t kPathNameLimit = 214;  // characters in a path name
// Object descriptions in one run for each unit of BUFFERSIZEMULTIPLIER.
inline constexpr std::size_t kObjectNamesPerMultiplier = 500;
// Named items of soft pages in one run for each unit of BUFFERSIZEMULTIPLIER.
inline constexpr std::size_t kSoftPageItemsPerMultiplier = 200;

// A named item of a soft page or variable access file, which the server
// finds through the soft page form file: its C name and its item type (an
// eWvItemType). Its number is its place in the run's list.
struct SoftPageItem {
  std::string fIdentifierPtr;
  unsigned char fItemType = 0;
};

// The file being converted; replaced for every source file.
struct SourceFile {
  std::unique_ptr<InputFile> sourceFilePtr;
  std::string sourceFileNameBuffer;  // as announced by "Converting %s"
  std::string pageNameBuffer;        // stem of every generated identifier
  std::string pageUrlBuffer;
  int sourceLineNumber = 1;
};

// The generated files of the current source. In single-source-file mode the
// page and variables files of the first source stay open for the whole run.
struct DestinationFiles {
  std::unique_ptr<OutputFile> destPageFilePtr;
  bool destPageIncludeFlag = false;
  std::unique_ptr<OutputFile> destVarFilePtr;
  std::string destVarFileNameBuffer;  // formed last; removed when the run fails
  std::unique_ptr<OutputFile> errFilePtr;
  std::string errFileNameBuffer;
};

// Room that the converters reuse from one source file to the next: a page
// borrows it for its time and gives it back, so that its large buffers are
// allocated once per run rather than once per page. What it holds between
// pages means nothing.
struct ReusableStorage {
  std::vector<CharEntry> collected;          // page text as collected
  std::vector<CharEntry> compressed;         // page text after compression
  std::string line;                          // a generated line
  std::string bytes;                         // a soft page's bytes
  std::vector<std::size_t> phrasePositions;  // where the phrase matcher left macro names
  // Buffers of closed output files, for the next ones.
  std::vector<std::unique_ptr<char[]>> outputBuffers;
};

// What converting source files adds to the run as a whole. A file converted
// ahead of its turn collects its own, and the driver merges it into the
// run's when the file's turn comes (driver/convert_ahead.h).
struct RunCollection {
  std::vector<std::string> objectNames;        // object descriptions written, in order
  std::vector<SoftPageItem> softPageItemsPtr;  // named items of soft pages, in order
  // The source each object name was written for: the firmware links only
  // when every name is given once.
  std::unordered_map<std::string, std::string> objectNameSources;
  // The source each output file was written for, by the file's lexically
  // normal path: no source may write another's file.
  std::unordered_map<std::string, std::string> outputFileSources;
  // The flash sizes of the pages converted, in order, when the run counts
  // them (Run::countFlashSizesFlag).
  std::vector<PageFlashSize> pageSizes;

  // Whether so many more object names fit a master object list of `limit`.
  bool HasRoomForObjectNames(std::size_t more, std::size_t limit) const {
    return objectNames.size() + more <= limit;
  }
  // Room for the names and soft page items, and none of the names or output
  // files taken already.
  bool Fits(const RunCollection& more, std::size_t limit, std::size_t softPageLimit) const {
    if (!HasRoomForObjectNames(more.objectNames.size(), limit)) return false;
    if (softPageItemsPtr.size() + more.softPageItemsPtr.size() > softPageLimit) return false;
    for (const auto& entry : more.objectNameSources) {
      if (objectNameSources.count(entry.first) != 0) return false;
    }
    for (const auto& entry : more.outputFileSources) {
      if (outputFileSources.count(entry.first) != 0) return false;
    }
    return true;
  }
  void Merge(RunCollection&& more) {
    objectNames.insert(objectNames.end(), std::make_move_iterator(more.objectNames.begin()),
                       std::make_move_iterator(more.objectNames.end()));
    softPageItemsPtr.insert(softPageItemsPtr.end(),
                            std::make_move_iterator(more.softPageItemsPtr.begin()),
                            std::make_move_iterator(more.softPageItemsPtr.end()));
    objectNameSources.merge(more.objectNameSources);
    outputFileSources.merge(more.outputFileSources);
    pageSizes.insert(pageSizes.end(), std::make_move_iterator(more.pageSizes.begin()),
                     std::make_move_iterator(more.pageSizes.end()));
    more = RunCollection{};
  }
};

// Besides the console and the error file, messages about a source can also
// go to standard error in the form editors and build logs link to:
// "path:line: error: text" (--diagnostics=gnu).
struct MessageStyle {
  bool gnu = false;
  // Relative source names are taken from this directory; empty: as named.
  std::string directory;
};

class Run {
 public:
  Run(Platform& platform, const Settings& settings);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Platform& platform;
  const Settings& settings;
  OutputFile console;  // standard output

  RunCollection collected;

  bool batchFileEncounteredFlag = false;
  bool writeFailedFlag = false;  // a generated file could not be written completely
  // A list or buffer of the current source that BUFFERSIZEMULTIPLIER sizes
  // was full: the driver then names the multiplier that makes room.
  bool roomRanOutFlag = false;

  MessageStyle messageStyle;

  // A size report is made: each page converted adds its flash sizes to
  // collected.pageSizes, counted into pageFlashSize while it converts (none
  // between pages and when nothing is counted).
  bool countFlashSizesFlag = false;
  PageFlashSize* pageFlashSize = nullptr;
  // The gnu-form message being put together: where it points ("path:line:
  // error: ") and its text so far; written out at its line feed.
  std::string gnuLocation, gnuText;

  SourceFile source;
  DestinationFiles dest;
  ReusableStorage storage;

  // Told when a page has looked for the user dictionary and, if there is
  // one, read it: from then on the page's conversion no longer changes which
  // dictionary the pages after it meet. Empty when no one listens.
  std::function<void()> dictionaryLookedFor;

  OutputFile* PageFile() { return dest.destPageFilePtr.get(); }
  OutputFile* VarFile() { return dest.destVarFilePtr.get(); }
};

// How many object names the run's list holds.
std::size_t MaxObjectNames(const Settings& settings);
// How many items the run's soft page item list holds.
std::size_t MaxSoftPageItems(const Settings& settings);

// Console output, formatted; nothing reaches any file.
int ConsolePrintf(Run& run, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace tagsmith
