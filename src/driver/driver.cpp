#include "driver/driver.h"

#include "common/diagnostics.h"
#include "common/lines.h"
#include "common/output_files.h"
#include "common/text.h"
#include "driver/output.h"
#include "driver/recording_platform.h"
#include "driver/setup_file.h"
#include "driver/soft_page_form.h"
#include "html/convert_html.h"
#include "raw/convert_raw.h"
#include "softpage/compress_soft_page.h"
#include "softpage/decode_soft_page.h"

namespace tagsmith {

namespace {

constexpr const char* kUsage =
    "Usage: tagsmith [--list-outputs] [--depfile FILE] [--diagnostics=gnu] [switches] [input]\n"
    "       tagsmith --size-report [--format=text|json] [--diagnostics=gnu] [switches] [input]\n"
    "\n"
    "Converts web pages and their files into C tables for the embedded web server.\n"
    "\n"
    "Input:\n"
    "  file.ext       one source file: a page (.htm .html .css .js .txt .xml .xsl .wml .pdf .var)\n"
    "                 or a raw object (.gif .jpg .jpeg .png .tif .tiff .tff .pct .pict .xbm\n"
    "                 .au .wav .swf .class .cla .cls .bin .jar .zip)\n"
    "  name           a name without extension: name.bat, .tsb, .kbf, then each raw and page\n"
    "                 extension is tried, and the first file found is used\n"
    "  dir/*.*        every raw and page file in dir and its subdirectories (not TsSetUp.txt\n"
    "                 and WvUsrDct.txt, nor pipes, devices or a directory entered already)\n"
    "  list.bat       a batch file (.bat .tsb .kbf) naming one input per line; a batch run\n"
    "                 also writes the master object list WvPages.c\n"
    "  (none)         TSmith.bat, TSmith.tsb or TSmith.kbf, else the name is asked for\n"
    "\n"
    "Switches (also accepted as KEYWORD value lines in TsSetUp.txt; '-' or '/' first,\n"
    "keywords in any case; a flag can only be switched on):\n"
    "  -ALLOWEDCHARACTERSPERLINE n   width of generated text lines (80)\n"
    "  -ALLOWMACRONAMEFORNUMBERS     names allowed where numbers are expected (off)\n"
    "  -BUFFERSIZEMULTIPLIER n       factor for the list sizes, 500 objects a unit (1)\n"
    "  -CREATESINGLESOURCEFILE       write every source into the first one's files (off)\n"
    "  -DESTINATIONPATH dir          directory for the page files (beside the sources)\n"
    "  -DONTCREATEVARIABLESFILE      no _v.c files (off)\n"
    "  -DOSOFTPAGECOMPRESSION        compress pages into .htc soft page files (off)\n"
    "  -EXTENDEDASCIIESCAPECHAR n    escape character for bytes 128 to 255 (-5)\n"
    "  -EXTENDEDASCIIGROUPSIZE n     distance for grouping extended characters (10)\n"
    "  -EXPLICITVOIDPOINTERS text    cast written before item pointers (empty)\n"
    "  -IGNOREWHITESPACEAFTEREOL     drop page white space after line ends (off)\n"
    "  -INTERNALNAMESUSENAMEPATH     page names follow the URL's path and extension (off)\n"
    "  -JUSTGENERATEOBJECTLIST       write only the object list (off)\n"
    "  -LEADINCHAR text              element type of text arrays (char)\n"
    "  -LEADINOBJECT text            text before object and table types (empty); with\n"
    "                                \"const \" also set -EXPLICITVOIDPOINTERS \"(void *) \"\n"
    "  -LEADINUNSIGNEDCHAR text      element type of byte arrays (unsigned char)\n"
    "  -MACINTOSHCREATOR text        accepted and ignored (CWIE)\n"
    "  -MAXBYTESINITEM n             largest item in bytes (498)\n"
    "  -MAXBYTESPERLINE n            data bytes per line of byte arrays (16)\n"
    "  -MINIMIZEWHITESPACE           reduce runs of page white space (off)\n"
    "  -TABLENGTH n                  tab width for measuring lines (4)\n"
    "  -USEFILENAMEFORURL            URLs keep the source's extension (off)\n"
    "  -USEFILEPATHFORURL            URLs carry the source's directory (off)\n"
    "  -USEJAVASCRIPT                script fields in forms and objects (off)\n"
    "\n"
    "The files of a batch or scan are converted on one thread per processor and\n"
    "written in order; the environment variable TAGSMITH_JOBS=n sets the number.\n"
    "\n"
    "Reads TsSetUp.txt from the current directory, and WvUsrDct.txt from the current\n"
    "directory or else beside the page. Writes name.c (and name_v.c for pages) beside\n"
    "each source or in the destination path, name.err when there are messages (an old\n"
    "one is removed first), and WvPages.c, WvUsrDct.h and WvUsrDct.c in the current\n"
    "directory, with WvSpForm.c when soft pages hold named form elements. A page's\n"
    "URL is its name without the extension. Two sources that would write one file\n"
    "or give one object name fail the run. Exit status 0 on success, 1 on failure.\n"
    "\n"
    "Options for build systems, before the switches:\n"
    "  --list-outputs       a dry run: prints every file the run would write, one per\n"
    "                       line, and writes nothing; the run's report goes to stderr\n"
    "  --depfile FILE       after a successful run, also writes FILE, a make-style rule\n"
    "                       naming the files written and every file read\n"
    "  --diagnostics=gnu    also prints each message about a page on stderr as\n"
    "                       path:line: error: text\n"
    "\n"
    "  tagsmith --help      this text\n"
    "  tagsmith --version   the version line\n"
    "  tagsmith --decode-soft-page page.htc\n"
    "                       the soft page as text, with each phrase code as its {macro name}\n";

constexpr int kMaxBatchNestingLevel = 32;

bool EndsWith(const std::string& s, const char* tail) {
  std::string_view t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

const FileType* FindType(const FileType* table, const std::string& extension) {
  for (; table->fSuffixPtr != nullptr; ++table) {
    if (extension == table->fSuffixPtr) return table;
  }
  return nullptr;
}

bool IsBatchExtension(const std::string& extension) {
  for (const char* const* e = gBatchFileTypes; *e != nullptr; ++e) {
    if (extension == *e) return true;
  }
  return false;
}

// Wildcard match of one name against one pattern component: "*" any run,
// "?" one character; a trailing ".*" also matches a name without a dot, so
// that "*.*" matches every entry.
bool WildcardMatch(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (pattern[0] == '.' && pattern[1] == '*' && pattern[2] == '\0' && *name == '\0') return true;
  if (*pattern == '*') {
    for (const char* n = name;; ++n) {
      if (WildcardMatch(pattern + 1, n)) return true;
      if (*n == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pattern == '?' || *pattern == *name) return WildcardMatch(pattern + 1, name + 1);
  return false;
}

// Path names are limited as the batch and prompt lines are; a longer name is
// refused rather than cut.
Result PathTooLong(Run& run, const std::string& name) {
  if (name.size() <= kPathNameLimit) return Result::Ok;
  ConsolePrintf(run, "Path name \"%s\" too long\n", name.c_str());
  return Result::Failed;
}

}  // namespace

Result Driver::ProcessFileName(std::string thePathNamePtr) {
  RETURN_IF_FAILED(PathTooLong(run_, thePathNamePtr));
  if (thePathNamePtr.size() >= 3 && EndsWith(thePathNamePtr, "*.*"))
    return ScanDirectory(thePathNamePtr);

  std::unique_ptr<InputFile> batch;
  RETURN_IF_FAILED(FindFile(thePathNamePtr, batch));
  if (!batch) return Result::Ok;

  run_.batchFileEncounteredFlag = true;
  // A batch file that names itself, directly or through others, would be
  // opened again and again; no real list nests this deep.
  if (batchNestingLevel_ >= kMaxBatchNestingLevel) {
    ConsolePrintf(run_, "Batch files are nested more than %d deep at \"%s\"\n",
                  kMaxBatchNestingLevel, thePathNamePtr.c_str());
    return Result::Failed;
  }
  ++batchNestingLevel_;
  // The lines are read first, so that the files they name can be converted
  // ahead; a line that ends the reading is reported in its turn.
  ListedNames lines;
  ReadResult result;
  while ((result = ReadLine(*batch, thePathNamePtr, kPathNameLimit + 1)) == ReadResult_MoreToRead) {
    thePathNamePtr.pop_back();
    lines.names.push_back(thePathNamePtr);
  }
  batch.reset();
  bool failed = false;
  for (std::size_t i = 0; i < lines.names.size() && !failed; ++i) {
    if (!lines.names[i].empty()) failed = Failed(ProcessListed(lines, i));
  }
  if (!failed && result == ReadResult_NoEndOfLine) {
    ConsolePrintf(
        run_, "A line is too long or there is a missing end of line character in the batch file\n");
    failed = true;
  } else if (!failed && result == ReadResult_IOError) {
    ConsolePrintf(run_, "An error occurred when reading the batch file\n");
    failed = true;
  }
  --batchNestingLevel_;
  return FailedIf(failed);
}

namespace {

// The extension of a name's last component, from its dot, in lower case;
// empty when the component has no dot.
std::string LowerCasedExtension(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return LowerCased(name.substr(dot));
}

// Whether a name stands for one source file, which is all that can be
// converted ahead: it has a raw or page extension, so it is neither a batch
// file nor a scan, nor a name whose extension is still to be found.
enum class SourceKind { None, Raw, Page };
SourceKind NamedSourceKind(const std::string& name) {
  if (name.empty() || name.size() > kPathNameLimit || EndsWith(name, "*.*"))
    return SourceKind::None;
  const std::string extension = LowerCasedExtension(name);
  if (extension.empty()) return SourceKind::None;
  if (FindType(gRawFileTypes, extension) != nullptr) return SourceKind::Raw;
  if (FindType(gHtmlFileTypes, extension) != nullptr) return SourceKind::Page;
  return SourceKind::None;
}

// Whether a name is a batch file's or a directory scan's.
bool NamesAList(const std::string& name) {
  return EndsWith(name, "*.*") || IsBatchExtension(LowerCasedExtension(name));
}

// Whether a name after the one at `index` stands for a source file.
bool SourceFollows(const std::vector<std::string>& names, std::size_t index) {
  for (std::size_t i = index + 1; i < names.size(); ++i) {
    if (NamedSourceKind(names[i]) != SourceKind::None) return true;
  }
  return false;
}

}  // namespace

Driver::Driver(Run& run, ConvertAhead* ahead) : run_(run), ahead_(ahead) {
  if (ahead_ != nullptr) run_.dictionaryLookedFor = [this] { DictionaryLookedFor(); };
}

Driver::~Driver() {
  if (ahead_ != nullptr) run_.dictionaryLookedFor = nullptr;
}

void Driver::QueueAhead(ListedNames& list, std::size_t index) {
  list.jobs.resize(list.names.size());
  const std::size_t end = std::min(list.names.size(), index + 1 + ahead_->Lookahead());
  for (; list.queued < end; ++list.queued) {
    const std::string& name = list.names[list.queued];
    if (list.queued <= index) continue;
    const SourceKind kind = NamedSourceKind(name);
    if (kind == SourceKind::None) continue;
    // Names are queued in list order, so a page waits, and all after it.
    if (kind == SourceKind::Page && !dictionaryLookedForFlag_) break;
    if (userDictionary_.loaded &&
        (!dictionaryForAhead_ || dictionaryForAhead_->filesRead != userDictionary_.filesRead)) {
      dictionaryForAhead_ = std::make_shared<const UserDictionary>(userDictionary_);
    }
    list.jobs[list.queued] = ahead_->Submit(name, kind == SourceKind::Page,
                                            userDictionary_.loaded ? dictionaryForAhead_ : nullptr);
  }
}

void Driver::DictionaryLookedFor() {
  if (dictionaryLookedForFlag_) return;
  dictionaryLookedForFlag_ = true;
  if (inTurnList_ != nullptr) QueueAhead(*inTurnList_, inTurnIndex_);
}

Result Driver::ProcessListed(ListedNames& list, std::size_t index) {
  if (ahead_ != nullptr) {
    // The workers start while the first file is converted in turn; a run of
    // one file needs none.
    if (list.queued == 0 && SourceFollows(list.names, index)) ahead_->Start();
    QueueAhead(list, index);
    if (std::shared_ptr<AheadJob> job = std::move(list.jobs[index])) {
      if (AheadResult* result = ahead_->Take(*job); result != nullptr && ReplayAhead(*job)) {
        ahead_->Recycle(*job);
        return FailedIf(result->failed || run_.writeFailedFlag);
      }
    }
  }
  ListedNames* const outerList = inTurnList_;
  const std::size_t outerIndex = inTurnIndex_;
  inTurnList_ = &list;
  inTurnIndex_ = index;
  const Result result = ProcessFileName(list.names[index]);
  inTurnList_ = outerList;
  inTurnIndex_ = outerIndex;
  return result;
}

bool Driver::ReplayAhead(AheadJob& job) {
  AheadResult& result = job.result;
  // A page found the dictionary as it was when it was queued (it changes
  // only by reading another file); every file collected from nothing.
  if (job.pageFlag &&
      userDictionary_.filesRead != (job.dictionary != nullptr ? job.dictionary->filesRead : 0))
    return false;
  // A name or an output file that an earlier source, or the run itself,
  // has taken fails the file: converting it in turn reports that.
  if (!run_.collected.Fits(result.collected, MaxObjectNames(run_.settings),
                           MaxSoftPageItems(run_.settings)))
    return false;
  for (const auto& entry : result.collected.outputFileSources) {
    if (!OutputFileWriter(run_, entry.first).empty()) return false;
  }
  if (Replay(run_, result.recording) == ReplayResult::NotReplayable) return false;

  run_.collected.Merge(std::move(result.collected));
  SourceFile& source = run_.source;
  source.sourceFileNameBuffer = std::move(result.sourceFileNameBuffer);
  source.pageNameBuffer = std::move(result.pageNameBuffer);
  source.pageUrlBuffer = std::move(result.pageUrlBuffer);
  source.sourceLineNumber = result.sourceLineNumber;
  if (!result.destVarFileNameBuffer.empty())
    run_.dest.destVarFileNameBuffer = std::move(result.destVarFileNameBuffer);
  run_.dest.errFileNameBuffer = std::move(result.errFileNameBuffer);
  if (result.loadedDictionary) userDictionary_ = std::move(*result.loadedDictionary);
  return true;
}

Result Driver::FindFile(std::string& name, std::unique_ptr<InputFile>& theBatchFilePtr) {
  std::size_t slash = name.rfind('/');
  std::string directoryPart;
  if (slash == std::string::npos || slash == 0) {
    directoryPart = "/";
  } else if (name[0] == '/') {
    directoryPart = name.substr(0, slash + 1);
  } else {
    directoryPart = "/";
    directoryPart.append(name, 0, slash + 1);
  }
  std::string finalComponent = slash == std::string::npos ? name : name.substr(slash + 1);
  std::size_t dot = finalComponent.rfind('.');
  std::string baseName = finalComponent.substr(0, dot);
  std::string extension = dot == std::string::npos ? std::string() : finalComponent.substr(dot);

  FormPageUrlAndName(run_, directoryPart, baseName, extension);
  std::string lowered = LowerCased(extension);
  const std::string destination = FormDestinationFileName(run_.settings, name, !extension.empty());
  // Names use "/" throughout, which is also this platform's separator.
  bool found = false;
  // Pages compressed as soft pages go to ".htc" files; raw objects stay ".c".
  const std::string pageDestination = run_.settings.doSoftPageCompressionFlag
                                          ? destination.substr(0, destination.size() - 2) + ".htc"
                                          : destination;

  if (extension.empty()) {
    for (const char* const* e = gBatchFileTypes; *e != nullptr; ++e) {
      if (auto source = run_.platform.OpenRead(name + *e)) {
        theBatchFilePtr = std::make_unique<InputFile>(std::move(source), true);
        return Result::Ok;
      }
    }
    RETURN_IF_FAILED(TryOpeningFileTypes(gRawFileTypes, true, name, destination, found));
    if (found) return Result::Ok;
    RETURN_IF_FAILED(TryOpeningFileTypes(gHtmlFileTypes, false, name, pageDestination, found));
    if (found) return Result::Ok;
    ConsolePrintf(run_, "Can't find source file (%s.?) for reading.\n", name.c_str());
    return Result::Failed;
  }

  if (IsBatchExtension(lowered)) {
    auto source = run_.platform.OpenRead(name);
    if (!source) {
      ConsolePrintf(run_, "Can't open batch file \"%s\"\n", name.c_str());
      return Result::Failed;
    }
    theBatchFilePtr = std::make_unique<InputFile>(std::move(source), true);
    return Result::Ok;
  }
  RETURN_IF_FAILED(TryMatchingFileTypes(gRawFileTypes, true, name, lowered, destination, found));
  if (found) return Result::Ok;
  RETURN_IF_FAILED(
      TryMatchingFileTypes(gHtmlFileTypes, false, name, lowered, pageDestination, found));
  if (found) return Result::Ok;
  ConsolePrintf(run_, "Don't recognize extension for file \"%s\".\n", name.c_str());
  return Result::Failed;
}

Result Driver::TryMatchingFileTypes(const FileType* table, bool raw, const std::string& name,
                                    const std::string& extension, const std::string& destination,
                                    bool& found) {
  found = false;
  const FileType* type = FindType(table, extension);
  if (type == nullptr) return Result::Ok;
  found = true;
  auto source = run_.platform.OpenRead(name);
  if (!source) {
    ConsolePrintf(run_, "Can't find source file \"%s\" for reading.\n", name.c_str());
    return Result::Failed;
  }
  run_.source.sourceFilePtr = std::make_unique<InputFile>(std::move(source), false);
  return ConvertOpenedSource(*type, raw, name, destination, "");
}

Result Driver::TryOpeningFileTypes(const FileType* table, bool raw, const std::string& name,
                                   const std::string& destination, bool& found) {
  found = false;
  for (const FileType* type = table; type->fSuffixPtr != nullptr; ++type) {
    std::string opened = name + type->fSuffixPtr;
    if (auto source = run_.platform.OpenRead(opened)) {
      found = true;
      run_.source.sourceFilePtr = std::make_unique<InputFile>(std::move(source), false);
      return ConvertOpenedSource(*type, raw, opened, destination, type->fSuffixPtr);
    }
  }
  return Result::Ok;
}

Result Driver::ConvertOpenedSource(const FileType& type, bool raw, const std::string& name,
                                   const std::string& destination, const std::string& tableSuffix) {
  const bool hardPage = !run_.settings.doSoftPageCompressionFlag;
  const bool variablesFileFlag = raw ? false : hardPage;
  const bool headerFlag = raw ? true : hardPage;
  const std::vector<std::string> outputs = SourceOutputFiles(run_, variablesFileFlag, destination);
  bool failed = Failed(ClaimOutputFiles(run_, outputs, name));
  if (!failed) {
    // An error file left by an earlier run would tell of errors that are
    // gone; it is written again only when this conversion has messages.
    (void)run_.platform.Remove(outputs.back());
    failed = Failed(OpenDestinationFiles(run_, variablesFileFlag, headerFlag, destination));
  }
  if (!failed) {
    if (!tableSuffix.empty()) CompletePageUrlAndName(run_, tableSuffix);
    CreatePageNameBuffer(run_);
    WritePathMessages(name, raw ? true : hardPage);
    run_.source.sourceLineNumber = 1;
    run_.roomRanOutFlag = false;
    if (raw) {
      failed = Failed(ConvertRawFile(run_, type));
    } else if (hardPage) {
      failed = Failed(ConvertHtmlFile(run_, userDictionary_, name, type));
    } else {
      failed = Failed(CompressSoftPageFile(run_, userDictionary_, name));
    }
    if (!raw) dictionaryLookedForFlag_ = true;
    // Rather than leave the user to guess how far to raise the multiplier.
    if (failed && run_.roomRanOutFlag && !tryingMultiplierFlag_) {
      if (const int multiplier = SmallestMultiplierWithRoom(name); multiplier != 0) {
        PrintErr(run_, "a buffer size multiplier of %d makes room for this page\n", multiplier);
      }
    }
  }
  FlushGnuMessage(run_);
  run_.source.sourceFilePtr.reset();
  CloseDestinationFiles(run_, false);
  return FailedIf(failed || run_.writeFailedFlag);
}

int Driver::SmallestMultiplierWithRoom(const std::string& name) {
  const auto fits = [&](int multiplier) {
    Settings settings = run_.settings;
    settings.bufferSizeMultiplier = multiplier;
    RecordingPlatform platform(run_.platform);
    Recording discarded;
    platform.SetRecording(&discarded);
    Run trial(platform, settings);
    platform.SetConsole(&trial.console);
    Driver driver(trial);
    driver.tryingMultiplierFlag_ = true;
    if (userDictionary_.loaded) driver.userDictionary_ = userDictionary_;
    (void)driver.ProcessFileName(name);
    trial.console.Flush();
    return !trial.roomRanOutFlag;
  };
  // Doubling finds a multiplier that fits; halving the gap below it then
  // finds the smallest.
  int tooSmall = std::max(1, run_.settings.bufferSizeMultiplier);
  int enough = 0;
  while (enough == 0) {
    if (tooSmall >= kMaxBufferSizeMultiplier) return 0;
    const int next = std::min(kMaxBufferSizeMultiplier, 2 * tooSmall);
    if (fits(next)) {
      enough = next;
    } else {
      tooSmall = next;
    }
  }
  while (enough - tooSmall > 1) {
    const int middle = tooSmall + (enough - tooSmall) / 2;
    if (fits(middle)) {
      enough = middle;
    } else {
      tooSmall = middle;
    }
  }
  return enough;
}

Result Driver::ScanDirectory(const std::string& pattern) {
  RETURN_IF_FAILED(PathTooLong(run_, pattern));
  std::size_t slash = pattern.rfind('/');
  std::string directoryPart =
      slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
  std::string component = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  // A directory reached again, through a link that loops or a second link
  // to it, is not scanned again: its files would only be converted twice.
  if (scanNestingLevel_ == 0) scannedDirectories_.clear();
  if (const std::string identity = run_.platform.DirectoryIdentity(directoryPart);
      !identity.empty()) {
    if (!scannedDirectories_.insert(identity).second) return Result::Ok;
  }
  std::vector<DirEntry> entries;
  // A directory that cannot be listed matches nothing, as one that does not
  // exist: a wildcard names what may be there, and nothing there is no fault.
  if (Failed(run_.platform.ListDirectory(directoryPart, entries))) return Result::Ok;
  // Subdirectories are scanned in their turn among the files.
  ListedNames names;
  for (const DirEntry& entry : entries) {
    if (!WildcardMatch(component.c_str(), entry.name.c_str())) continue;
    std::string entryName = directoryPart + entry.name;
    if (entry.isDirectory) {
      names.names.push_back(entryName + "/*.*");
      continue;
    }
    // A pipe or a device is never opened; the settings and the dictionary
    // are read as what they are, not converted as pages.
    if (entry.isOther || entry.name == kReplacementFileName ||
        entry.name == kUserDictionaryFileName)
      continue;
    std::size_t dot = entry.name.rfind('.');
    if (dot == std::string::npos) continue;
    std::string extension = LowerCased(entry.name.substr(dot));
    if (FindType(gRawFileTypes, extension) != nullptr ||
        FindType(gHtmlFileTypes, extension) != nullptr) {
      names.names.push_back(std::move(entryName));
    }
  }
  bool failed = false;
  ++scanNestingLevel_;
  for (std::size_t i = 0; i < names.names.size() && !failed; ++i)
    failed = Failed(ProcessListed(names, i));
  --scanNestingLevel_;
  return FailedIf(failed);
}

void Driver::WritePathMessages(const std::string& name, bool box) {
  run_.source.sourceFileNameBuffer = name;
  ConsolePrintf(run_, "Converting %s\n", name.c_str());
  if (box) WriteBox(run_, "Built from \"" + name + "\"");
}

Result Driver::FinishRun(bool failed) {
  CloseDestinationFiles(run_, true);
  failed = failed || run_.writeFailedFlag;
  if (!failed && run_.batchFileEncounteredFlag)
    failed = Failed(WriteMasterObjectList(run_)) || run_.writeFailedFlag;
  if (!failed && !run_.collected.softPageItemsPtr.empty())
    failed = Failed(WriteSoftPageFormFile(run_)) || run_.writeFailedFlag;
  // The variables file of a failed page goes; where there is none, fine.
  if (failed && !run_.dest.destVarFileNameBuffer.empty())
    (void)run_.platform.Remove(run_.dest.destVarFileNameBuffer);
  return FailedIf(failed);
}

namespace {

// The name typed at the prompt: one line of at most 214 characters with its
// line feed. A last line that ends without a line feed is taken as it is.
Result ReadNameFromStdin(Run& run, std::string& name) {
  ConsolePrintf(run, "\nFile name: ");
  run.console.Flush();
  name.clear();
  for (;;) {
    int c = run.platform.ReadStdinChar();
    if (c < 0) {
      if (name.empty()) {
        ConsolePrintf(run, "Can't read a file name from stdin\n");
        return Result::Failed;
      }
      break;
    }
    if (c == '\n') break;
    name.push_back(static_cast<char>(c));
    if (name.size() >= kPathNameLimit) {
      ConsolePrintf(run, "Path name \"%s\" too long\n", name.c_str());
      return Result::Failed;
    }
  }
  if (!name.empty() && name.back() == '\r') name.pop_back();
  return Result::Ok;
}

}  // namespace

int Main(Platform& platform, const std::vector<std::string>& args, const RunOptions& options) {
  if (args.size() == 2 && args[0] == "--decode-soft-page")
    return DecodeSoftPageFile(platform, args[1]);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "--version")) {
    std::string text =
        args[0] == "--help" ? kUsage : std::string("Tagsmith version ") + kVersionString + "\n";
    Say(platform.Stdout(), text);
    return 0;
  }

  Settings settings;
  Run run(platform, settings);
  run.messageStyle = options.messages;
  run.countFlashSizesFlag = options.flashReport != nullptr;
  ConsolePrintf(run, "Tagsmith version %s\n\n", kVersionString);
  SettingsReader reader(platform, settings, run.console);
  bool failed = Failed(reader.ReadReplacementFile());

  // The last argument is the input name unless a switch takes it as its value.
  std::size_t n = args.size() + 1;
  std::size_t index = 0;
  while (!failed && n > 2) {
    std::size_t used = 1;
    failed = Failed(reader.ProcessSwitch(args, index, used));
    index += used;
    n -= used;
  }

  std::string inputName;
  if (!failed) {
    if (n == 2) {
      inputName = args[index];
    } else {
      bool foundDefault = false;
      for (const char* const* e = gBatchFileTypes; *e != nullptr && !foundDefault; ++e) {
        std::string candidate = std::string("TSmith") + *e;
        if (platform.OpenRead(candidate)) {
          inputName = candidate;
          foundDefault = true;
        }
      }
      if (!foundDefault) failed = Failed(ReadNameFromStdin(run, inputName));
    }
  }

  // Converting ahead needs each file to stand on its own: not when the files
  // share one output or produce none.
  std::unique_ptr<ConvertAhead> ahead;
  if (!failed && options.jobs > 1 && !settings.createSingleSourceFileFlag &&
      !settings.justGenerateObjectListFlag) {
    ahead = std::make_unique<ConvertAhead>(platform, settings, options.jobs, options.messages,
                                           options.prepareThread, run.countFlashSizesFlag);
  }
  Driver driver(run, ahead.get());
  if (!failed) {
    // A list to convert: the workers start while the run gets ready.
    if (ahead != nullptr && NamesAList(inputName)) ahead->Start();
    if (options.prepareThread != nullptr) options.prepareThread();
    failed = Failed(driver.ProcessFileName(inputName));
  }
  // Nothing more is converted ahead: the workers end while the run closes.
  if (ahead != nullptr) ahead->Stop();
  failed = Failed(driver.FinishRun(failed));
  if (!failed && options.flashReport != nullptr) {
    options.flashReport->pages = std::move(run.collected.pageSizes);
    options.flashReport->dictionary = CountDictionaryTable(driver.Dictionary());
  }

  if (failed && n < 2) {
    ConsolePrintf(run, "\n\nPress enter to quit.\n");
    run.console.Flush();
    (void)platform.ReadStdinChar();
  }
  run.console.Flush();
  return failed ? 1 : 0;
}

}  // namespace tagsmith
