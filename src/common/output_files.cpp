#include "common/output_files.h"

namespace tagsmith {

std::unique_ptr<OutputFile> OpenOutputFile(Run& run, const std::string& theDestinationFileNamePtr,
                                           bool theTextFileFlag, bool includeFlag) {
  auto sink = run.platform.OpenWrite(theDestinationFileNamePtr);
  if (!sink) {
    ConsolePrintf(run, "Can't open %s for writing.\n", theDestinationFileNamePtr.c_str());
    return nullptr;
  }
  // A closed file's buffer serves again: allocating one per file would make
  // the heap grow and shrink for every page.
  std::unique_ptr<char[]> buffer;
  if (!run.storage.outputBuffers.empty()) {
    buffer = std::move(run.storage.outputBuffers.back());
    run.storage.outputBuffers.pop_back();
  }
  auto file =
      std::make_unique<OutputFile>(std::move(sink), theDestinationFileNamePtr, std::move(buffer));
  if (theTextFileFlag) WriteFileHeader(run, file.get(), includeFlag);
  return file;
}

void WriteFileHeader(Run& run, OutputFile* file, bool includeFlag) {
  std::string now = run.platform.HeaderTimeText();
  Fprintf(file, "/* Created with Tagsmith version %s on %s */\n\n", kVersionString, now.c_str());
  if (includeFlag) Fputs("#include \"KtExtern.h\"\n\n#if WebvaneServer\n\n", file);
}

void CloseDestinationFile(Run& run, std::unique_ptr<OutputFile>& theFilePtr, bool trailerFlag) {
  if (!theFilePtr) return;
  if (trailerFlag) Fputs("\n#endif\t/* WebvaneServer */\n", theFilePtr.get());
  if (Failed(theFilePtr->Close())) {
    // A silently truncated table would only show up in the firmware build.
    ConsolePrintf(run, "Can't write %s completely.\n", theFilePtr->Name().c_str());
    run.writeFailedFlag = true;
  }
  if (std::unique_ptr<char[]> buffer = theFilePtr->TakeBuffer())
    run.storage.outputBuffers.push_back(std::move(buffer));
  theFilePtr.reset();
}

}  // namespace tagsmith

#include "common/diagnostics.h"

namespace tagsmith {

namespace {

// Claims the name for the current source; a name an earlier source (or this
// one) has is refused with a line message naming both.
Result ClaimObjectName(Run& run, const std::string& name) {
  const std::string& source = run.source.sourceFileNameBuffer;
  if (auto [it, added] = run.collected.objectNameSources.try_emplace(name, source); !added) {
    PrintLineErr(
        run, 1,
        "the object name \"%s\" of \"%s\" is already taken by \"%s\" -- rename one of them\n",
        name.c_str(), source.c_str(), it->second.c_str());
    return Result::Failed;
  }
  return Result::Ok;
}

}  // namespace

Result StoreObjectName(Run& run, const std::string& name) {
  if (!run.collected.HasRoomForObjectNames(1, MaxObjectNames(run.settings))) {
    PrintLineErr(run, 1, "too many objects in batch job\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(ClaimObjectName(run, name));
  run.collected.objectNames.push_back(name);
  return Result::Ok;
}

Result RenameObjectName(Run& run, std::size_t theIndex, const std::string& name) {
  std::string& entry = run.collected.objectNames.at(theIndex);
  if (entry == name) return Result::Ok;
  RETURN_IF_FAILED(ClaimObjectName(run, name));
  run.collected.objectNameSources.erase(entry);
  entry = name;
  return Result::Ok;
}

}  // namespace tagsmith
