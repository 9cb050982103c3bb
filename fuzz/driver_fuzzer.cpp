// A whole run over in-memory files. The input is split at NUL bytes: the
// first piece is the batch file, each further piece the contents of the next
// source file (names cycle through raw and page extensions, some in folders).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"a.gif", "p/b.htm", "c.txt", "p/q/d.class", "e.css", "f.jar", "g.var"};
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(static_cast<char>(data[i]));
    }
  }
  tagsmith::MemoryPlatform platform;
  platform.files["WvUsrDct.txt"] = "";
  platform.files["list.bat"] = pieces[0];
  for (size_t i = 1; i < pieces.size() && i <= 7; ++i) platform.files[kNames[i - 1]] = pieces[i];
  (void)tagsmith::Main(platform, {"list.bat"});
  return 0;
}
