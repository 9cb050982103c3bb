#include "common/diagnostics.h"

#include <cstdarg>
#include <cstdio>

#include "common/output_files.h"

namespace tagsmith {

namespace {

// The error file is created with the first message of a source; when it
// cannot be, messages reach the console only and the next one tries again.
OutputFile* ErrFile(Run& run) {
  if (!run.dest.errFilePtr)
    run.dest.errFilePtr = OpenOutputFile(run, run.dest.errFileNameBuffer, true, false);
  return run.dest.errFilePtr.get();
}

int Both(Run& run, OutputFile* errFile, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  run.console.Printf(format, copy);
  va_end(copy);
  return errFile != nullptr ? errFile->Printf(format, args) : 0;
}

// note [gnu messages]
// A message reaches the console in pieces: PrintLineErr opens it with its
// kind and line, PrintErr continues it, and the piece that ends in a line
// feed ends it. In the gnu form each line of it is written to standard error
// with the place in front, "path:line: error: "; a PrintErr with no message
// open begins one of its own, an error about the source as a whole
// ("path: error: ").
void BeginGnuMessage(Run& run, const char* kind, int line) {
  FlushGnuMessage(run);
  const std::string& name = run.source.sourceFileNameBuffer;
  std::string& location = run.gnuLocation;
  location.clear();
  if (name.empty()) {
    location = "tagsmith";
  } else {
    if (name[0] != '/' && !run.messageStyle.directory.empty()) {
      location = run.messageStyle.directory;
      if (location.back() != '/') location += '/';
    }
    location += name;
  }
  if (line > 0) location += ":" + std::to_string(line);
  location += ": ";
  location += kind;
  location += ": ";
}

void WriteGnuLines(Run& run, bool all) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t end; (end = run.gnuText.find('\n', start)) != std::string::npos;
       start = end + 1) {
    out += run.gnuLocation;
    out.append(run.gnuText, start, end + 1 - start);
  }
  if (all && start < run.gnuText.size()) {
    out += run.gnuLocation;
    out.append(run.gnuText, start);
    out += '\n';
    start = run.gnuText.size();
  }
  run.gnuText.erase(0, start);
  if (out.empty()) return;
  run.console.Flush();  // the two streams keep their order where they meet
  // Standard error is a courtesy copy: the console and the error file tell
  // the same, so a failed write there changes nothing.
  (void)run.platform.Stderr().Write(out.data(), out.size());
}

void AddGnuText(Run& run, const char* format, va_list args) {
  char small[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    run.gnuText.append(small, static_cast<std::size_t>(n));
  } else {
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    run.gnuText += text;
  }
  WriteGnuLines(run, false);
  // A message ends with its line feed; what follows begins another.
  if (run.gnuText.empty()) run.gnuLocation.clear();
}

}  // namespace

void FlushGnuMessage(Run& run) {
  if (!run.gnuText.empty()) WriteGnuLines(run, true);
  run.gnuLocation.clear();
}

int PrintErr(Run& run, const char* format, ...) {
  OutputFile* errFile = ErrFile(run);
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = Both(run, errFile, format, args);
  if (run.messageStyle.gnu) {
    if (run.gnuLocation.empty()) BeginGnuMessage(run, "error", 0);
    AddGnuText(run, format, copy);
  }
  va_end(copy);
  va_end(args);
  return n;
}

int PrintLineErr(Run& run, unsigned char theErrorFlag, const char* format, ...) {
  OutputFile* errFile = ErrFile(run);
  // An unfinished gnu message ends where the next message begins.
  if (run.messageStyle.gnu)
    BeginGnuMessage(run, theErrorFlag ? "error" : "warning", run.source.sourceLineNumber);
  const char* kind = theErrorFlag ? "Error" : "Warning";
  ConsolePrintf(run, "%s on line %d:  ", kind, run.source.sourceLineNumber);
  Fprintf(errFile, "%s in %s on line %d:  ", kind, run.source.sourceFileNameBuffer.c_str(),
          run.source.sourceLineNumber);
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = Both(run, errFile, format, args);
  if (run.messageStyle.gnu) AddGnuText(run, format, copy);
  va_end(copy);
  va_end(args);
  return n;
}

}  // namespace tagsmith

namespace tagsmith {

Result CheckBufferSizeMultiplier(Run& run) {
  int m = run.settings.bufferSizeMultiplier;
  if (m >= 1 && m <= kMaxBufferSizeMultiplier) return Result::Ok;
  PrintErr(run,
           "the buffer size multiplier (\"BufferSizeMultiplier\") must be from 1 to %d, not %d\n",
           kMaxBufferSizeMultiplier, m);
  return Result::Failed;
}

}  // namespace tagsmith
