#include "common/diagnostics.h"

#include <cstdarg>

#include "common/output_files.h"

namespace tagsmith {

namespace {

// The error file is created with the first message of a source; when it
// cannot be, messages reach the console only and the next one tries again.
OutputFile* ErrFile(Run& run) {
  if (!run.dest.errFilePtr) run.dest.errFilePtr = OpenOutputFile(run, run.dest.errFileNameBuffer, true, false);
  return run.dest.errFilePtr.get();
}

int Both(Run& run, OutputFile* errFile, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  run.console.Printf(format, copy);
  va_end(copy);
  return errFile != nullptr ? errFile->Printf(format, args) : 0;
}

}  // namespace

int PrintErr(Run& run, const char* format, ...) {
  OutputFile* errFile = ErrFile(run);
  va_list args;
  va_start(args, format);
  int n = Both(run, errFile, format, args);
  va_end(args);
  return n;
}

int PrintLineErr(Run& run, unsigned char theErrorFlag, const char* format, ...) {
  OutputFile* errFile = ErrFile(run);
  const char* kind = theErrorFlag ? "Error" : "Warning";
  ConsolePrintf(run, "%s on line %d:  ", kind, run.source.sourceLineNumber);
  Fprintf(errFile, "%s in %s on line %d:  ", kind, run.source.sourceFileNameBuffer.c_str(),
          run.source.sourceLineNumber);
  va_list args;
  va_start(args, format);
  int n = Both(run, errFile, format, args);
  va_end(args);
  return n;
}

}  // namespace tagsmith

namespace tagsmith {

Result CheckBufferSizeMultiplier(Run& run) {
  int m = run.settings.bufferSizeMultiplier;
  if (m >= 1 && m <= kMaxBufferSizeMultiplier) return Result::Ok;
  PrintErr(run, "the buffer size multiplier (\"BufferSizeMultiplier\") must be from 1 to %d, not %d\n",
           kMaxBufferSizeMultiplier, m);
  return Result::Failed;
}

}  // namespace tagsmith
