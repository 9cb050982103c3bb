// A whole run over in-memory files. The input is split at NUL bytes: the
// first piece is the batch file, each further piece the contents of the next
// source file (names cycle through raw and page extensions, some in folders).
// The run is made twice, converting in turn and converting ahead on three
// threads, which must leave the same files, console text and status.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"a.gif", "p/b.htm", "c.txt", "p/q/d.class",
                                       "e.css", "f.jar",   "g.var"};
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(static_cast<char>(data[i]));
    }
  }
  tagsmith::MemoryPlatform inTurn;
  inTurn.files["WvUsrDct.txt"] = "";
  inTurn.files["list.bat"] = pieces[0];
  for (size_t i = 1; i < pieces.size() && i <= 7; ++i) inTurn.files[kNames[i - 1]] = pieces[i];
  tagsmith::MemoryPlatform ahead;
  ahead.files = inTurn.files;
  const int inTurnStatus = tagsmith::Main(inTurn, {"list.bat"});
  tagsmith::RunOptions options;
  options.jobs = 3;
  const int aheadStatus = tagsmith::Main(ahead, {"list.bat"}, options);
  if (aheadStatus != inTurnStatus || ahead.stdoutText != inTurn.stdoutText ||
      ahead.files != inTurn.files) {
    __builtin_trap();
  }
  return 0;
}
