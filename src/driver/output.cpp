/*
 * Names, claims, opens and closes the output files of each source, and writes the run's master
 * object list. A source's ".c" name comes from FormDestinationFileName, and ReplaceExtension
 * derives the "_v.c" and ".err" names from it. SourceOutputFiles must list the files before
 * OpenDestinationFiles runs, because an open page file drops the ".c" and "_v.c" names from the
 * list; ClaimOutputFiles checks that list in between. All state lives in the Run: URL and page
 * name in run.source, open files in run.dest, claims in run.collected.
 */
#include "driver/output.h"

#include "common/c_escape.h"
#include "common/output_files.h"
#include "common/text.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// With both path flags set, "/docs/", "index" and ".html" give the URL "/docs/index" and the name
// "docs/index"; CompletePageUrlAndName then adds ".html" to both if useFileNameForUrlFlag is set.
// Without the path flag the URL is "/index" and the name "index".
void FormPageUrlAndName(Run& run, const std::string& directoryPart, const std::string& baseName,
                        const std::string& extension) {
  const Settings& s = run.settings;
  SourceFile& src = run.source;
  src.pageUrlBuffer = (s.useFilePathForUrlFlag ? directoryPart : std::string("/")) + baseName;
  if (s.useFilePathForUrlFlag && s.internalNamesUseNameOrPathFlag) {
    // Drops the leading "/", so directoryPart must not be empty; a bare "/" adds nothing to the
    // name.
    src.pageNameBuffer = directoryPart.substr(1) + baseName;
  } else {
    src.pageNameBuffer = baseName;
  }
  CompletePageUrlAndName(run, extension);
}

// The name takes the suffix only when the URL does, since the first test returns before either is
// touched.
void CompletePageUrlAndName(Run& run, const std::string& suffix) {
  if (!run.settings.useFileNameForUrlFlag) return;
  run.source.pageUrlBuffer += suffix;
  if (run.settings.internalNamesUseNameOrPathFlag) run.source.pageNameBuffer += suffix;
}

void CreatePageNameBuffer(Run& run) {
  for (char& c : run.source.pageNameBuffer) {
    // The cast keeps bytes above 127 from reaching the test as negative values where char is
    // signed.
    if (!IsOKNameChar(static_cast<unsigned char>(c))) c = '_';
  }
}

// With destination "out", "web/page.html" becomes "out/page.html" and then "out/page.c". With no
// destination it becomes "web/page.c", beside the source.
std::string FormDestinationFileName(const Settings& settings, const std::string& sourceName,
                                    bool hasExtension) {
  std::string name = sourceName;
  if (!settings.destinationPathStringPtr.empty()) {
    name = settings.destinationPathStringPtr;
    if (name.back() != '/') name += '/';
    std::size_t slash = sourceName.rfind('/');
    name += slash == std::string::npos ? sourceName : sourceName.substr(slash + 1);
  }
  // Cuts at the last dot of the whole path, so hasExtension may be true only when the final
  // component has one; otherwise a dot in a directory name would be taken.
  if (hasExtension) name.erase(name.rfind('.'));
  return name + ".c";
}

namespace {

// Appends the ending when there is no dot. "out/a.b.c" with "_v.c" gives "out/a.b_v.c", as only
// the last dot counts.
std::string ReplaceExtension(const std::string& name, const char* extension) {
  std::size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

}  // namespace

// The conditions here must match those in OpenDestinationFiles, or a file could be opened that was
// never claimed.
std::vector<std::string> SourceOutputFiles(const Run& run, bool variablesFileFlag,
                                           const std::string& theDestinationFileNamePtr) {
  std::vector<std::string> files;
  // In single-source-file mode the first source's files take in the later ones.
  if (!run.settings.justGenerateObjectListFlag && !run.dest.destPageFilePtr) {
    files.push_back(theDestinationFileNamePtr);
    if (variablesFileFlag && !run.settings.dontCreateVariablesFileFlag) {
      files.push_back(ReplaceExtension(theDestinationFileNamePtr, "_v.c"));
    }
  }
  files.push_back(ReplaceExtension(theDestinationFileNamePtr, ".err"));
  return files;
}

std::string OutputFileWriter(const Run& run, const std::string& path) {
  const std::string key = LexicallyNormalPath(path);
  // The dictionary's files are written again for every page while the
  // dictionary is empty, and the master object list at the end of a batch.
  if (key == kUserDictionaryDefinesFileName || key == kUserDictionaryTableFileName)
    return "the user dictionary";
  if (key == kMasterObjectListFileName && run.batchFileEncounteredFlag)
    return "the master object list";
  auto it = run.collected.outputFileSources.find(key);
  // Only the source is quoted, because the caller puts the returned text straight after "is also
  // written by".
  if (it != run.collected.outputFileSources.end()) return "\"" + it->second + "\"";
  // Written at the end of a run that collected named items of soft pages.
  if (key == kSoftPageFormFileName && !run.collected.softPageItemsPtr.empty())
    return "the soft page form file";
  return std::string();
}

// Checks every path before claiming one, so a refused source leaves no claims behind. Paths alone
// are compared: a source given twice conflicts with its own earlier claim.
Result ClaimOutputFiles(Run& run, const std::vector<std::string>& paths,
                        const std::string& source) {
  for (const std::string& path : paths) {
    const std::string writer = OutputFileWriter(run, path);
    if (writer.empty()) continue;
    ConsolePrintf(run, "Can't convert \"%s\": its output file %s is also written by %s\n",
                  source.c_str(), path.c_str(), writer.c_str());
    return Result::Failed;
  }
  for (const std::string& path : paths)
    run.collected.outputFileSources.emplace(LexicallyNormalPath(path), source);
  return Result::Ok;
}

Result OpenDestinationFiles(Run& run, bool variablesFileFlag, bool headerFlag,
                            const std::string& theDestinationFileNamePtr) {
  DestinationFiles& d = run.dest;
  // Set ahead of the early returns, so that the error file is named after the current source even
  // when no page file is opened for it.
  d.errFileNameBuffer = ReplaceExtension(theDestinationFileNamePtr, ".err");
  if (run.settings.justGenerateObjectListFlag) return Result::Ok;
  if (d.destPageFilePtr) return Result::Ok;  // single-source-file mode: keep appending
  // Kept for CloseDestinationFiles, which has no headerFlag of its own and must close the page
  // file as it was opened.
  d.destPageIncludeFlag = headerFlag;
  d.destPageFilePtr = OpenOutputFile(run, theDestinationFileNamePtr, headerFlag, headerFlag);
  if (!d.destPageFilePtr) return Result::Failed;
  if (variablesFileFlag && !run.settings.dontCreateVariablesFileFlag) {
    d.destVarFileNameBuffer = ReplaceExtension(theDestinationFileNamePtr, "_v.c");
    d.destVarFilePtr = OpenOutputFile(run, d.destVarFileNameBuffer, true, true);
    if (!d.destVarFilePtr) return Result::Failed;
  }
  return Result::Ok;
}

void CloseDestinationFiles(Run& run, bool finalFlag) {
  // The error file stays open as well until the final call.
  if (run.settings.createSingleSourceFileFlag && !finalFlag) return;
  DestinationFiles& d = run.dest;
  CloseDestinationFile(run, d.destPageFilePtr, d.destPageIncludeFlag);
  CloseDestinationFile(run, d.destVarFilePtr, true);
  CloseDestinationFile(run, d.errFilePtr, false);
}

void WriteBox(Run& run, const std::string& theMessagePtr) {
  // The message may quote a file name.
  const std::string message = CCommentText(theMessagePtr);
  // Counted on the converted text, which is what gets printed. Each line of the box is ten
  // characters wider than the message inside its comment marks: five stars on each side, or a star
  // and four spaces.
  std::string stars(message.size(), '*');
  for (OutputFile* file : {run.PageFile(), run.VarFile()}) {
    Fprintf(file, "\n\n/* *****%s***** */\n/* *    %s    * */\n/* *****%s***** */\n\n",
            stars.c_str(), message.c_str(), stars.c_str());
  }
}

// Writes two arrays, each ended by a null pointer: gWvObjectList points to the objects, and
// gWvMasterObjectList points to that list and, if there are soft page items, to theirs. The extern
// lines come first because the arrays take the addresses of what they declare.
Result WriteMasterObjectList(Run& run) {
  auto file = OpenOutputFile(run, kMasterObjectListFileName, true, true);
  if (!file) return Result::Failed;
  OutputFile* f = file.get();
  const char* leadIn = run.settings.leadInObjectStringPtr.c_str();
  for (const std::string& name : run.collected.objectNames) {
    if (!name.empty()) Fprintf(f, "extern wvObjectDescription %s;\n", name.c_str());
  }
  // The lead-in is printed directly against the type name, so the setting has to bring its own
  // trailing space.
  Fprintf(f, "\n%swvObjectDescriptionPtr gWvObjectList[] = {\n", leadIn);
  for (const std::string& name : run.collected.objectNames) Fprintf(f, "\t&%s,\n", name.c_str());
  Fputs("\t(wvObjectDescriptionPtr) 0\n};\n\n", f);
  bool softPages = !run.collected.softPageItemsPtr.empty();
  // Defined in the soft page form file: declared here, not defined again.
  if (softPages) Fputs("extern wvObjectDescriptionPtr gWvSoftPageObjectList[];\n\n", f);
  Fprintf(f,
          "%swvObjectDescPtrPtr gWvMasterObjectList[] = {\n\t(wvObjectDescriptionPtr *) "
          "gWvObjectList,\n",
          leadIn);
  if (softPages) Fputs("\tgWvSoftPageObjectList,\n", f);
  Fputs("\t(wvObjectDescPtrPtr) 0\n};\n\n", f);
  CloseDestinationFile(run, file, true);
  return Result::Ok;
}

}  // namespace tagsmith
